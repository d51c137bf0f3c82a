// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/art/plate_areas.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr QRgb kBlack = 0xFF000000u, kWhite = 0xFFFFFFFFu;

bool isWhite(QRgb c) {
    return (c & 0xFFFFFFu) != 0;
}

const QRgb* rowOf(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

// The 4-connected white areas of the plate at its own size.
class DesignAreas {
  public:
    explicit DesignAreas(const QImage& image)
        : width_(image.width()), height_(image.height()), labels_(size_t(width_) * height_, -1) {
        std::vector<int> pending;
        for (int start = 0; start < width_ * height_; ++start) {
            if (labels_[start] >= 0 || !isWhite(rowOf(image, start / width_)[start % width_]))
                continue;
            const int area = int(sizes_.size());
            int size = 0;
            labels_[start] = area;
            pending.push_back(start);
            while (!pending.empty()) {
                const int p = pending.back();
                pending.pop_back();
                ++size;
                const int x = p % width_, y = p / width_;
                const auto visit = [&](int nx, int ny) {
                    if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_)
                        return;
                    const int n = ny * width_ + nx;
                    if (labels_[n] < 0 && isWhite(rowOf(image, ny)[nx])) {
                        labels_[n] = area;
                        pending.push_back(n);
                    }
                };
                visit(x - 1, y);
                visit(x + 1, y);
                visit(x, y - 1);
                visit(x, y + 1);
            }
            sizes_.push_back(size);
        }
    }

    int count() const { return int(sizes_.size()); }
    int size(int area) const { return sizes_[area]; }
    // The area of a pixel; -1 for black. Outside the plate counts as the
    // pixel's own area, for nothing bounds an area there.
    int at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_)
            return -2;
        return labels_[size_t(y) * width_ + x];
    }

  private:
    int width_, height_;
    std::vector<int> labels_;
    std::vector<int> sizes_;
};

// Where each surface pixel lies on the design: its design pixel and how far
// into it (0 to 1) the surface pixel's centre is.
struct Axis {
    std::vector<int> pixel;
    std::vector<float> into;

    Axis(int designSize, int surfaceSize) {
        pixel.resize(size_t(surfaceSize));
        into.resize(size_t(surfaceSize));
        for (int s = 0; s < surfaceSize; ++s) {
            const double at = (s + 0.5) * designSize / surfaceSize;
            pixel[s] = DesignPixelOf(s, designSize, surfaceSize);
            into[s] = float(at - pixel[s]);
        }
    }
};

// Disjoint sets of the runs of white pixels.
class Runs {
  public:
    int add(int y, int x0, int x1, int area) {
        parent_.push_back(int(parent_.size()));
        runs_.push_back({y, x0, x1, area});
        return int(parent_.size()) - 1;
    }
    int root(int r) {
        while (parent_[r] != r)
            r = parent_[r] = parent_[parent_[r]];
        return r;
    }
    void join(int a, int b) {
        a = root(a);
        b = root(b);
        if (a != b)
            parent_[std::max(a, b)] = std::min(a, b);
    }
    struct Run {
        int y, x0, x1, area;
    };
    const std::vector<Run>& all() const { return runs_; }

  private:
    std::vector<int> parent_;
    std::vector<Run> runs_;
};

class AreaKeeper {
  public:
    AreaKeeper(QImage design, QImage fine)
        : design_(std::move(design)), fine_(std::move(fine)), areas_(design_),
          xs_(design_.width(), fine_.width()), ys_(design_.height(), fine_.height()),
          stretched_(size_t(areas_.count()), false),
          forced_(size_t(design_.width()) * design_.height(), false) {
        classify();
    }

    QImage draw() {
        // Each round stretches the areas the previous one could not keep,
        // and forces white the design pixels it showed nowhere; an area
        // stretched pixel by pixel is kept, so this ends.
        for (;;) {
            anyNewlyStretched_ = anyNewlyForced_ = false;
            QImage out = attempt();
            if (!anyNewlyStretched_ && !anyNewlyForced_)
                return out;
        }
    }

  private:
    // What a design pixel is, for the surface pixels that show it.
    enum Class : unsigned char {
        kBlackInside, // black, and so are its eight neighbours
        kBlackEdge,   // black beside a white pixel
        kWhiteEdge,   // white beside a black pixel
        kWhiteInside, // white, and so are its eight neighbours
    };

    void classify() {
        const int width = design_.width(), height = design_.height();
        classes_.resize(size_t(width) * height);
        for (int dy = 0; dy < height; ++dy)
            for (int dx = 0; dx < width; ++dx) {
                const bool white = areas_.at(dx, dy) >= 0;
                bool mixed = false;
                for (int oy = -1; oy <= 1; ++oy)
                    for (int ox = -1; ox <= 1; ++ox) {
                        const int area = areas_.at(dx + ox, dy + oy);
                        // Outside the plate nothing bounds an area.
                        if (area != -2 && (area >= 0) != white)
                            mixed = true;
                    }
                classes_[size_t(dy) * width + dx] = white ? (mixed ? kWhiteEdge : kWhiteInside)
                                                          : (mixed ? kBlackEdge : kBlackInside);
            }
        for (int dx = 0; dx < width; ++dx)
            centreX_.push_back(SurfacePixelOf(dx, width, fine_.width()));
        for (int dy = 0; dy < height; ++dy)
            centreY_.push_back(SurfacePixelOf(dy, height, fine_.height()));
    }

    // The area of the white design pixel nearest the centre of surface pixel
    // (x, y), which lies in black design pixel (dx, dy) beside one.
    int nearestArea(int x, int y, int dx, int dy) const {
        const float fx = xs_.into[x], fy = ys_.into[y];
        const auto gap = [](int offset, float into) {
            return offset < 0 ? into : offset > 0 ? 1.0f - into : 0.0f;
        };
        float best = 1e9f;
        int found = -1;
        for (int oy = -1; oy <= 1; ++oy)
            for (int ox = -1; ox <= 1; ++ox) {
                const int area = areas_.at(dx + ox, dy + oy);
                if (area < 0)
                    continue;
                const float ax = gap(ox, fx), ay = gap(oy, fy);
                const float d = ax * ax + ay * ay;
                if (d < best) {
                    best = d;
                    found = area;
                }
            }
        return found;
    }

    // The areas of one row before neighbours are looked at: the area of each
    // pixel that may be white, -1 for the others; the forced ones in `forced`.
    void candidates(int y, std::vector<int>& area, std::vector<char>& forced) const {
        const QRgb* fine = rowOf(fine_, y);
        const int dy = ys_.pixel[y];
        const size_t rowStart = size_t(dy) * design_.width();
        const bool centreRow = centreY_[dy] == y;
        for (int x = 0; x < int(area.size()); ++x) {
            const int dx = xs_.pixel[x];
            const size_t d = rowStart + dx;
            forced[x] = false;
            switch (classes_[d]) {
            case kBlackInside:
                area[x] = -1;
                break;
            case kBlackEdge:
                area[x] = isWhite(fine[x]) ? nearestArea(x, y, dx, dy) : -1;
                break;
            case kWhiteEdge: {
                const int own = areas_.at(dx, dy);
                forced[x] = static_cast<char>(stretched_[own] ||
                                              (forced_[d] && centreRow && centreX_[dx] == x));
                area[x] = forced[x] || isWhite(fine[x]) ? own : -1;
                break;
            }
            case kWhiteInside: {
                const int own = areas_.at(dx, dy);
                forced[x] = stretched_[own];
                area[x] = own;
                break;
            }
            }
        }
    }

    QImage attempt() {
        const int width = fine_.width(), height = fine_.height();
        QImage out(width, height, QImage::Format_RGB32);
        const size_t columns = size_t(width);
        std::vector<int> above(columns, -1), here(columns), below(columns, -1);
        std::vector<char> forcedHere(columns), forcedBelow(columns);
        candidates(0, here, forcedHere);
        Runs runs;
        int previousFirst = 0, previousCount = 0;
        std::vector<int> finalArea(columns);
        std::vector<int> rowRuns(size_t(height) + 1); // the first run of each row
        for (int y = 0; y < height; ++y) {
            if (y + 1 < height)
                candidates(y + 1, below, forcedBelow);
            else
                std::fill(below.begin(), below.end(), -1);
            QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const int area = here[x];
                bool white = area >= 0;
                if (white && !forcedHere[x]) {
                    const auto other = [&](int a) { return a >= 0 && a != area; };
                    white = !(other(above[x]) || other(below[x]) || (x > 0 && other(here[x - 1])) ||
                              (x + 1 < width && other(here[x + 1])));
                }
                finalArea[x] = white ? area : -1;
                line[x] = white ? kWhite : kBlack;
            }
            // The runs of this row, joined to those of the row above that
            // they touch.
            const int first = int(runs.all().size());
            rowRuns[y] = first;
            int up = previousFirst;
            const int upEnd = previousFirst + previousCount;
            for (int x = 0; x < width;) {
                if (finalArea[x] < 0) {
                    ++x;
                    continue;
                }
                const int x0 = x;
                while (x < width && finalArea[x] >= 0)
                    ++x;
                const int run = runs.add(y, x0, x, finalArea[x0]);
                // The runs above lie in order: those ending before this one
                // touch no later run either.
                while (up < upEnd && runs.all()[up].x1 <= x0)
                    ++up;
                for (int r = up; r < upEnd && runs.all()[r].x0 < x; ++r)
                    runs.join(run, r);
            }
            previousFirst = first;
            previousCount = int(runs.all().size()) - first;
            std::swap(above, here);
            std::swap(here, below);
            std::swap(forcedHere, forcedBelow);
        }
        rowRuns[height] = int(runs.all().size());
        judge(runs, shownRuns(runs, rowRuns, out), out);
        return out;
    }

    // The run that shows each white design pixel (ShowingPixel), by area.
    // A design pixel that nothing shows is forced white at its centre next
    // time.
    std::vector<std::pair<int, int>> shownRuns(const Runs& runs, const std::vector<int>& rowRuns,
                                               const QImage& out) {
        std::vector<std::pair<int, int>> shown;
        const auto& all = runs.all();
        for (int dy = 0; dy < design_.height(); ++dy)
            for (int dx = 0; dx < design_.width(); ++dx) {
                const int area = areas_.at(dx, dy);
                if (area < 0)
                    continue;
                const QPoint p = ShowingPixel(out, QPoint(dx, dy), design_.size());
                if (p.x() < 0) {
                    forced_[size_t(dy) * design_.width() + dx] = true;
                    anyNewlyForced_ = true;
                    continue;
                }
                const auto begin = all.begin() + rowRuns[p.y()];
                const auto end = all.begin() + rowRuns[p.y() + 1];
                const auto run = std::upper_bound(
                    begin, end, p.x(), [](int x, const Runs::Run& r) { return x < r.x1; });
                shown.emplace_back(area, int(run - all.begin()));
            }
        return shown;
    }

    // Marks the areas not kept whole for stretching; blackens the white bits
    // that belong to no area's part with its design pixels.
    void judge(Runs& runs, const std::vector<std::pair<int, int>>& forcedRuns, QImage& out) {
        const auto& all = runs.all();
        std::vector<qint64> pixels(all.size(), 0);
        for (int r = 0; r < int(all.size()); ++r)
            pixels[runs.root(r)] += all[r].x1 - all[r].x0;
        std::vector<int> home(size_t(areas_.count()), -1);
        std::vector<bool> kept(all.size(), false);
        const auto stretch = [&](int area) {
            if (!stretched_[area]) {
                stretched_[area] = true;
                anyNewlyStretched_ = true;
            }
        };
        for (const auto& [area, run] : forcedRuns) {
            const int root = runs.root(run);
            kept[root] = true;
            if (home[area] < 0)
                home[area] = root;
            else if (home[area] != root)
                stretch(area);
        }
        const double scale =
            double(fine_.width()) * fine_.height() / (double(design_.width()) * design_.height());
        for (int area = 0; area < areas_.count(); ++area)
            if (home[area] < 0 || static_cast<double>(pixels[home[area]]) * 2 <
                                      static_cast<double>(areas_.size(area)) * scale)
                stretch(area);
        if (anyNewlyStretched_ || anyNewlyForced_)
            return;
        for (int r = 0; r < int(all.size()); ++r)
            if (!kept[runs.root(r)]) {
                QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(all[r].y));
                std::fill(line + all[r].x0, line + all[r].x1, kBlack);
            }
    }

    const QImage design_;
    const QImage fine_;
    DesignAreas areas_;
    Axis xs_, ys_;
    std::vector<char> stretched_; // areas stretched pixel by pixel
    std::vector<char> forced_;    // design pixels forced white at their centre
    std::vector<unsigned char> classes_;
    std::vector<int> centreX_, centreY_; // the surface pixel at each design pixel's centre
    bool anyNewlyStretched_ = false;
    bool anyNewlyForced_ = false;
};

QImage stretched(const QImage& design, QSize size) {
    QImage out(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const QRgb* in = rowOf(design, DesignPixelOf(y, design.height(), size.height()));
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = isWhite(in[DesignPixelOf(x, design.width(), size.width())]) ? kWhite : kBlack;
    }
    return out;
}

} // namespace

int DesignPixelOf(int surfacePixel, int designSize, int surfaceSize) {
    return int((2 * std::int64_t(surfacePixel) + 1) * designSize / (2 * std::int64_t(surfaceSize)));
}

int SurfacePixelOf(int designPixel, int designSize, int surfaceSize) {
    return int((2 * std::int64_t(designPixel) + 1) * surfaceSize / (2 * std::int64_t(designSize)));
}

QPoint ShowingPixel(const QImage& surface, QPoint designPixel, QSize designSize) {
    const int width = surface.width(), height = surface.height();
    const int cx = SurfacePixelOf(designPixel.x(), designSize.width(), width);
    const int cy = SurfacePixelOf(designPixel.y(), designSize.height(), height);
    if (cx < 0 || cy < 0 || cx >= width || cy >= height)
        return {-1, -1};
    if (isWhite(rowOf(surface, cy)[cx]))
        return {cx, cy};
    // The pixels that show the design pixel: those whose centres lie in it.
    const auto first = [](int d, int designSize, int surfaceSize) {
        return int((2 * std::int64_t(d) * surfaceSize + designSize - 1) /
                   (2 * std::int64_t(designSize)));
    };
    const int x0 = first(designPixel.x(), designSize.width(), width);
    const int x1 = first(designPixel.x() + 1, designSize.width(), width);
    const int y0 = first(designPixel.y(), designSize.height(), height);
    const int y1 = first(designPixel.y() + 1, designSize.height(), height);
    QPoint best(-1, -1);
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (int y = std::max(0, y0); y < std::min(y1, height); ++y) {
        const QRgb* row = rowOf(surface, y);
        for (int x = std::max(0, x0); x < std::min(x1, width); ++x) {
            const qint64 d = qint64(x - cx) * (x - cx) + qint64(y - cy) * (y - cy);
            if (isWhite(row[x]) && d < bestDistance) {
                bestDistance = d;
                best = {x, y};
            }
        }
    }
    return best;
}

QImage DrawWithAreasOf(const QImage& design, const QImage& fine) {
    if (design.isNull() || fine.isNull())
        return QImage();
    const QImage small = design.convertToFormat(QImage::Format_RGB32);
    if (fine.width() < small.width() || fine.height() < small.height() ||
        fine.size() == small.size())
        return stretched(small, fine.size());
    return AreaKeeper(small, fine.convertToFormat(QImage::Format_RGB32)).draw();
}
