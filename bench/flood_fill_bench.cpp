// SPDX-License-Identifier: GPL-3.0-or-later
// The fill of a colouring plate's background at the largest surface: the
// plate (344 x 416) stretched six times (2064 x 2496, a 4K screen), against
// a plain std::fill of the same number of pixels.
#include <QString>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <vector>

#include "bench_application.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/flood_fill.h"

namespace {

// A line drawing like the plates: a big outlined body with a few inner areas.
Bitmap plate() {
    Bitmap b(344, 416);
    Canvas& c = b.GetCanvas();
    c.PenWidth = 3;
    c.Ellipse(30, 60, 314, 400);  // body
    c.Ellipse(90, 130, 150, 190); // eyes
    c.Ellipse(194, 130, 254, 190);
    c.Polygon({{172, 190}, {200, 250}, {144, 250}}); // nose
    c.Rectangle(110, 290, 234, 330);                 // mouth
    c.Polygon({{60, 120}, {100, 10}, {140, 90}});    // ears
    c.Polygon({{204, 90}, {244, 10}, {284, 120}});
    c.MoveTo(172, 330);
    c.LineTo(172, 399);
    return b;
}

struct Surface {
    Bitmap picture{2064, 2496};
    int background = 0; // pixels of the background area
    Surface() {
        picture.GetCanvas().StretchDraw(TRect{0, 0, 2064, 2496}, plate());
        picture.GetCanvas().BrushColor = clRed;
        picture.GetCanvas().FloodFill(0, 0, clBlack, FillStyle::Border);
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                background += picture.GetCanvas().Pixel(x, y) == clRed;
    }
};

Surface& surface() {
    EnsureBenchApplication();
    static Surface s;
    return s;
}

// Each round refills the background, red and yellow in turn, so the area is
// always already coloured (every pixel is replaced).
void BM_BorderFillBackground(benchmark::State& state) {
    Surface& s = surface();
    Canvas& c = s.picture.GetCanvas();
    bool red = false;
    for (auto _ : state) {
        c.BrushColor = red ? clRed : clYellow;
        red = !red;
        c.FloodFill(0, 0, clBlack, FillStyle::Border);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * s.background);
}
BENCHMARK(BM_BorderFillBackground)->Unit(benchmark::kMillisecond);

void BM_SurfaceFillBackground(benchmark::State& state) {
    Surface& s = surface();
    Canvas& c = s.picture.GetCanvas();
    for (auto _ : state) {
        const TColor now = c.Pixel(0, 0);
        c.BrushColor = now == clRed ? clYellow : clRed;
        c.FloodFill(0, 0, now, FillStyle::Surface);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * s.background);
}
BENCHMARK(BM_SurfaceFillBackground)->Unit(benchmark::kMillisecond);

void BM_StdFillSamePixels(benchmark::State& state) {
    std::vector<quint32> pixels(static_cast<std::size_t>(surface().background), 0xFFFFFFFFu);
    bool red = false;
    for (auto _ : state) {
        std::fill(pixels.begin(), pixels.end(), red ? ToQRgb(clRed) : ToQRgb(clYellow));
        red = !red;
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pixels.size()));
}
BENCHMARK(BM_StdFillSamePixels)->Unit(benchmark::kMillisecond);
// The same pixels written in place, row by row, run by run, with std::fill:
// what the picture's layout costs (the runs lie apart in a 20 MB image)
// whatever the fill does.
void BM_StdFillSameRunsInPlace(benchmark::State& state) {
    Surface& s = surface();
    QImage& image = s.picture.Image();
    struct Run {
        int y, from, to;
    };
    std::vector<Run> runs;
    const quint32 background = reinterpret_cast<const quint32*>(image.constScanLine(0))[0];
    for (int y = 0; y < image.height(); ++y) {
        const quint32* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            int end = x;
            while (end < image.width() && row[end] == background)
                ++end;
            if (end > x)
                runs.push_back({y, x, end});
            x = end + 1;
        }
    }
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    bool red = background != ToQRgb(clRed);
    for (auto _ : state) {
        const quint32 colour = red ? ToQRgb(clRed) : ToQRgb(clYellow);
        red = !red;
        for (const Run& r : runs) {
            quint32* row = reinterpret_cast<quint32*>(bits + r.y * stride);
            std::fill(row + r.from, row + r.to, colour);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * s.background);
}
BENCHMARK(BM_StdFillSameRunsInPlace)->Unit(benchmark::kMillisecond);

// The largest area of the real plates of activity 1, on the plate as the
// window shows it at a 4K screen: scaled 4.5 times (3840 x 2160 keeps the
// 640 x 480 layout whole at 4.5) and 6 times (the width ratio alone, the
// largest surface). The area is found once, over all ten plates.
struct RealPlateArea {
    Bitmap picture;
    QPoint seed;
    int pixels = 0;
    int plate = 0;
};

RealPlateArea largestRealArea(int scaleTenths) {
    RealPlateArea best;
    for (int n = 1; n <= 10; ++n) {
        Bitmap plate;
        plate.LoadFromFile(QStringLiteral(SMODDER_BIN_DIR "/../art/plates/1klplt%1.bmp").arg(n));
        const int w = plate.Width() * scaleTenths / 10, h = plate.Height() * scaleTenths / 10;
        Bitmap shown(w, h);
        shown.GetCanvas().StretchDraw(TRect{0, 0, w, h}, plate);
        // Every area gets a colour of its own; the most common one is the largest.
        Bitmap labels = shown;
        QImage& image = labels.Image();
        std::map<QRgb, QPoint> seeds;
        QRgb next = 0xFF000001u;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (image.pixel(x, y) == ToQRgb(clWhite)) {
                    seeds[next] = QPoint(x, y);
                    SurfaceFill(image, x, y, ToQRgb(clWhite), next++);
                }
        std::map<QRgb, int> sizes;
        for (int y = 0; y < h; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < w; ++x)
                ++sizes[row[x]];
        }
        sizes.erase(ToQRgb(clBlack));
        for (const auto& [label, size] : sizes)
            if (size > best.pixels)
                best = RealPlateArea{shown, seeds.at(label), size, n};
    }
    return best;
}

void BM_BorderFillLargestAreaOfARealPlate(benchmark::State& state) {
    surface(); // the application
    RealPlateArea area = largestRealArea(static_cast<int>(state.range(0)));
    Canvas& c = area.picture.GetCanvas();
    bool red = false;
    for (auto _ : state) {
        c.BrushColor = red ? clRed : clYellow;
        red = !red;
        c.FloodFill(area.seed.x(), area.seed.y(), clBlack, FillStyle::Border);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * area.pixels);
    state.SetLabel(QStringLiteral("plate %1, %2 x %3, %4 pixels")
                       .arg(area.plate)
                       .arg(area.picture.Width())
                       .arg(area.picture.Height())
                       .arg(area.pixels)
                       .toStdString());
}
BENCHMARK(BM_BorderFillLargestAreaOfARealPlate)->Arg(45)->Arg(60)->Unit(benchmark::kMillisecond);

} // namespace
