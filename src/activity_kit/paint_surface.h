// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paint surface of the colouring activities: the bitmap of a picture
// control, on which the child fills the closed areas of a black line drawing,
// and the checks that judge it on a coarse grid of sample points.
//
// An area is a 4-connected set of non-black pixels; black bounds it. The
// current colour is the brush colour of the surface's canvas: choosing a pot
// sets it, and the operations that fill leave it at the last colour they used.
//
// The sample grid is the points (s + d*i, s + d*j) inside the surface, met
// x outer, y inner: x = s with every y from s upward, then x = s + d, and so
// on. The checks use s = 5 and d = 10 unless they say otherwise.
#include <QPoint>
#include <QSize>
#include <functional>
#include <optional>
#include <vector>

#include "activity_kit/colour_choice.h"
#include "platform/graphics/bitmap.h"
#include "services/feedback.h"

class ImageControl;
class ProgressBar3D;
class ProPanel;
class Timer;

// The sample grid the checks use.
inline constexpr int kGridStart = 5;
inline constexpr int kGridStep = 10;

// Fills the area around (x, y) with the current colour, whatever colour its
// pixels had; black pixels bound it and stay. Nothing changes on black or
// outside the surface.
void VulVlak(Bitmap& surface, int x, int y);

// The press on a colouring picture, any mouse button: on a black pixel or
// outside the surface nothing happens; otherwise the click beep sounds (when
// sound is on) through `feedback` and VulVlak fills the area. True when it
// filled.
bool FillAtClick(Bitmap& surface, int x, int y, const Feedback& feedback);

// True when some point of the sample grid is white.
bool ZoekWit(const Bitmap& surface);

// The areas of a drawing too small for a child to hit: fewer pixels than
// `smallest`. A grid point may still fall into one (a sliver of an eye, a
// gap where two outlines nearly meet); a check passes over it. Outlines
// never change as areas are filled, so the areas found on the drawing as
// shown hold for every colouring of it. Empty: no area is too small.
class SmallAreas {
  public:
    SmallAreas() = default;
    SmallAreas(const Bitmap& drawing, int smallest);
    bool Contains(int x, int y) const;

  private:
    int width_ = 0, height_ = 0;
    std::vector<bool> small_;
};

// The first point of the grid from `start` (step 10) where `copy` is wrong
// against `model`: the two pixels differ and neither is black, or, with
// `whiteCounts`, the copy's pixel is white. Points in `passed` areas do not
// count. None when every point is right.
std::optional<QPoint> ZoekVerschil(const Bitmap& copy, const Bitmap& model, int start,
                                   bool whiteCounts, const SmallAreas& passed = {});

// How Knipper waits between two flashes (a window waits on its clock);
// WaitMs when none is given.
using FlashWait = std::function<void(int ms)>;

// What a flashing area shows between two flashes of the right colour.
enum class FlashBetween { White, ChildsColour };

// Flashes the area at `p` of `copy`: five times the model's colour at `p`,
// then white (or the child's own colour), each held 0.2 s while the window
// stays responsive; then the child's colour comes back and the current
// colour is as it was. The window may be closed (and freed) during a wait:
// then Knipper stops at once and returns false. True when the flashing ran
// to its end.
bool Knipper(ImageControl* copy, const Bitmap& model, QPoint p, const FlashWait& wait = {},
             FlashBetween between = FlashBetween::White);

// Every coloured area that a point of the grid hits becomes white. The brush
// stays white once an area was wiped: the next click paints white until a pot
// is chosen. With nothing to wipe the brush is left as it was.
void MaakWit(Bitmap& surface);

// Fills every white area that a point of the grid from 5 with step `step`
// hits, the colours taken in turn from the pots k, k + 1, ... of `palette`
// with 1 after 8, starting at pot `k` (1 to 8). An area is filled at its first grid
// point; an area that no point hits stays white. The brush keeps the last
// colour used. Returns the pot that would come next.
//
// With the `design` the surface shows (the plate at its own size, stretched
// or drawn with the same areas over the surface) the grid lies on the
// design, and each of its points on a white design pixel is taken to the
// surface pixel that shows it (ShowingPixel): the same areas are coloured,
// in the same order, at every screen size. Without one the grid lies on the
// surface's own pixels.
int KleurRond(Bitmap& surface, const Palette& palette, int step, int k,
              const Bitmap* design = nullptr);

// One 100 ms tick of the level-3 clock: the gauge grows by one tenth of a
// second, `teller` shows the whole seconds, and when the gauge reaches its
// maximum the time is up: `timeUp` is set, the timer stops and `endOfTime`
// runs.
void KlokTik(ProgressBar3D& gauge, ProPanel& teller, Timer& timer, bool& timeUp,
             const std::function<void()>& endOfTime);
