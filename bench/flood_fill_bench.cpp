// The fill of a colouring plate's background at the largest surface: the
// plate (344 x 416) stretched six times (2064 x 2496, a 4K screen), against
// a plain std::fill of the same number of pixels.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <algorithm>
#include <vector>

#include "platform/bitmap.h"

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
    static int argc = 1;
    static char name[] = "flood_fill_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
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

} // namespace
