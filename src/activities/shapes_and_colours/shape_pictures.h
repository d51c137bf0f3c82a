// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shape pictures of activity 7 drawn from the shape file (shape_file.h):
// the shapes, the colour slots and their legend samples, and the check of a
// coloured picture.
#include "activities/shapes_and_colours/shape_file.h"

#include <QChar>
#include <QPoint>
#include <QString>
#include <array>
#include <optional>

#include "platform/graphics/tcolor.h"

class Bitmap;

namespace shapes {

// The unit of the shapes on a 640-pixel screen: a small shape is one unit
// across, a big one two.
inline constexpr int kDesignUnit = 28;

// The shape unit for a window whose layout is scaled by `scale`: the design
// unit scaled the same way (rounded down), so a picture keeps its
// proportions and fills the play area as on the design screen.
int UnitForScale(double scale);

// The width of the shapes' outlines for a shape unit: one pixel on the
// design screen, growing with the unit as the layout does.
int OutlineForUnit(int unit);

// The top-left pixel of a shape at file coordinates (x, y): the file's grid
// of 12 steps from (8, 16), each step half a unit on the screen (divisions
// truncate toward zero).
QPoint PixelPosition(int x, int y, int unit);

// The colour slot of a kind of shape, 1..12 (big circle, square, right
// triangle, triangle, rectangle, ellipse, then the same small); 0 for a kind
// letter that has none.
int SlotOf(QChar kind, QChar size);

// The colours of the slots when the window is made: ten colours, red and
// yellow twice. The game shuffles them for every picture.
using SlotColours = std::array<TColor, 12>;
inline constexpr SlotColours kCreationColours = {clRed,   clYellow, clBlue, clFuchsia,
                                                 clLime,  clGray,   clAqua, clMaroon,
                                                 clGreen, clNavy,   clRed,  clYellow};

// Draws one shape filled with `colour` and outlined in black,
// OutlineForUnit(unit) pixels wide.
void DrawShape(Bitmap& surface, const Shape& shape, int unit, TColor colour);

// Clears a surface for a picture: white with a one-pixel black frame.
void ClearSurface(Bitmap& surface);

// Where outlines of overlapping shapes nearly meet, they may enclose an area
// of a pixel or two: too small to see, to click or to colour. Areas of fewer
// than this many pixels become part of the outline once a picture is drawn.
inline constexpr int kSmallestArea = 12;
void CloseSlivers(Bitmap& surface);

// What the check of a coloured picture against its answer finds on the
// sample grid, column by column: how many points lie in an area to colour
// (neither the picture's nor the answer's pixel is black, the picture's is
// not white), and the first such point whose colour differs from the
// answer's. A picture wins only when it has an area to colour and no wrong
// point: a play area with nothing to colour (all whitened, no picture) does not.
struct PictureCheck {
    int areaPoints = 0;
    std::optional<QPoint> wrong;
    bool Won() const { return areaPoints > 0 && !wrong; }
};
PictureCheck CheckPicture(const Bitmap& picture, const Bitmap& answer);

// Draws legend sample `slot` (1..12) in `colour` on `sample`, its figure
// scaled by `scale` from the design sizes (53 x 53, 53 x 26 or 26 x 26).
void DrawLegendSample(Bitmap& sample, int slot, TColor colour, double scale);

} // namespace shapes
