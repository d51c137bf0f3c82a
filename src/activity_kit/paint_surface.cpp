// SPDX-License-Identifier: GPL-3.0-or-later
#include "activity_kit/paint_surface.h"

#include <QPointer>

#include "platform/base/waits.h"
#include "platform/graphics/art/plate_areas.h"
#include "platform/graphics/flood_fill.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/pro_panel.h"
#include "platform/widgets/controls/progress_bar_3d.h"
#include "platform/widgets/controls/timer.h"

namespace {

// Black, or the invalid value of a point outside the surface: as a signed
// 32-bit number both are 0 or below, which no paintable pixel is.
bool BlackOrOutside(TColor pixel) {
    return static_cast<qint32>(pixel) <= 0;
}

// Calls f(x, y) at each point of the grid from `start` with `step`, x outer,
// y inner, until f returns true; returns that point.
template <class F>
std::optional<QPoint> FirstGridPoint(int width, int height, int start, int step, F&& f) {
    for (int x = start; x < width; x += step)
        for (int y = start; y < height; y += step)
            if (f(x, y))
                return QPoint(x, y);
    return std::nullopt;
}

template <class F> void EachGridPoint(int width, int height, int start, int step, F&& f) {
    FirstGridPoint(width, height, start, step, [&](int x, int y) {
        f(x, y);
        return false;
    });
}

void FillWith(Bitmap& surface, int x, int y, TColor colour) {
    surface.GetCanvas().BrushColor = colour;
    VulVlak(surface, x, y);
}

} // namespace

void VulVlak(Bitmap& surface, int x, int y) {
    Canvas& canvas = surface.GetCanvas();
    canvas.BrushClear = false;
    canvas.FloodFill(x, y, clBlack, FillStyle::Border);
}

bool FillAtClick(Bitmap& surface, int x, int y, const Feedback& feedback) {
    if (BlackOrOutside(surface.GetCanvas().Pixel(x, y)))
        return false;
    feedback.ClickBeep();
    VulVlak(surface, x, y);
    return true;
}

bool ZoekWit(const Bitmap& surface) {
    const Canvas& canvas = surface.GetCanvas();
    return FirstGridPoint(surface.Width(), surface.Height(), kGridStart, kGridStep,
                          [&](int x, int y) { return canvas.Pixel(x, y) == clWhite; })
        .has_value();
}

SmallAreas::SmallAreas(const Bitmap& drawing, int smallest)
    : width_(drawing.Width()), height_(drawing.Height()) {
    // The small areas are those that closing them turns black.
    const QRgb black = ToQRgb(clBlack);
    const QImage& shown = drawing.Image();
    QImage closed = shown.copy();
    if (CloseSmallAreas(closed, black, smallest) == 0)
        return;
    small_.assign(size_t(width_) * size_t(height_), false);
    for (int y = 0; y < height_; ++y) {
        const QRgb* before = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const QRgb* after = reinterpret_cast<const QRgb*>(closed.constScanLine(y));
        for (int x = 0; x < width_; ++x)
            if (before[x] != after[x])
                small_[size_t(y) * size_t(width_) + size_t(x)] = true;
    }
}

bool SmallAreas::Contains(int x, int y) const {
    if (small_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_)
        return false;
    return small_[size_t(y) * size_t(width_) + size_t(x)];
}

std::optional<QPoint> ZoekVerschil(const Bitmap& copy, const Bitmap& model, int start,
                                   bool whiteCounts, const SmallAreas& passed) {
    const Canvas& c = copy.GetCanvas();
    const Canvas& m = model.GetCanvas();
    return FirstGridPoint(copy.Width(), copy.Height(), start, kGridStep, [&](int x, int y) {
        if (passed.Contains(x, y))
            return false;
        const TColor mine = c.Pixel(x, y);
        const TColor right = m.Pixel(x, y);
        if (mine != right && mine != clBlack && right != clBlack)
            return true;
        return whiteCounts && mine == clWhite;
    });
}

bool Knipper(ImageControl* copy, const Bitmap& model, QPoint p, const FlashWait& wait,
             FlashBetween between) {
    if (!copy)
        return false;
    // The window (and this control with it) may be freed while a wait lets
    // its events run; nothing of it is touched after that.
    const QPointer<ImageControl> guard(copy);
    Bitmap& surface = copy->Picture();
    const TColor current = surface.GetCanvas().BrushColor;
    const TColor childs = surface.GetCanvas().Pixel(p.x(), p.y());
    const TColor right = model.GetCanvas().Pixel(p.x(), p.y());
    // A black fill could never be undone: the area would merge into its
    // outline. Only a paintable area with a paintable right colour flashes.
    if (BlackOrOutside(childs) || BlackOrOutside(right))
        return true;
    const auto hold = [&] {
        if (wait)
            wait(200);
        else
            WaitMs(200);
        return !guard.isNull();
    };
    for (int i = 0; i < 5; ++i) {
        FillWith(surface, p.x(), p.y(), right);
        if (!hold())
            return false;
        FillWith(surface, p.x(), p.y(), between == FlashBetween::White ? clWhite : childs);
        if (!hold())
            return false;
    }
    FillWith(surface, p.x(), p.y(), childs);
    surface.GetCanvas().BrushColor = current;
    return true;
}

void MaakWit(Bitmap& surface) {
    // Each wiped area takes the brush to white, and it stays so; a picture
    // with nothing coloured on the grid keeps the brush as it was.
    const Canvas& canvas = surface.GetCanvas();
    EachGridPoint(surface.Width(), surface.Height(), kGridStart, kGridStep, [&](int x, int y) {
        const TColor pixel = canvas.Pixel(x, y);
        if (pixel != clWhite && pixel != clBlack)
            FillWith(surface, x, y, clWhite);
    });
}

int KleurRond(Bitmap& surface, const Palette& palette, int step, int k, const Bitmap* design) {
    const Canvas& canvas = surface.GetCanvas();
    const auto fillAt = [&](int x, int y) {
        if (canvas.Pixel(x, y) != clWhite)
            return;
        FillWith(surface, x, y, palette.Colour(k));
        k = k % 8 + 1;
    };
    if (!design) {
        EachGridPoint(surface.Width(), surface.Height(), kGridStart, step, fillAt);
        return k;
    }
    // A grid point on a black design pixel colours nothing; one on a white
    // design pixel colours the area of the surface pixel that shows it.
    const Canvas& drawn = design->GetCanvas();
    const QSize designSize(design->Width(), design->Height());
    EachGridPoint(design->Width(), design->Height(), kGridStart, step, [&](int dx, int dy) {
        if (BlackOrOutside(drawn.Pixel(dx, dy)))
            return;
        const QPoint p = ShowingPixel(surface.Image(), QPoint(dx, dy), designSize);
        if (p.x() >= 0)
            fillAt(p.x(), p.y());
    });
    return k;
}

void KlokTik(ProgressBar3D& gauge, ProPanel& teller, Timer& timer, bool& timeUp,
             const std::function<void()>& endOfTime) {
    gauge.SetProgress(gauge.Progress() + 1);
    const int progress = gauge.Progress();
    if (progress % 10 == 0)
        teller.SetCaption(QString::number(progress / 10));
    if (progress == gauge.MaxValue()) {
        timeUp = true;
        timer.SetEnabled(false);
        if (endOfTime)
            endOfTime();
    }
}
