// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/white_areas.h"

namespace testsupport {

WhiteAreas::WhiteAreas(const QImage& picture)
    : m_width(picture.width()), m_height(picture.height()),
      m_labels(static_cast<size_t>(m_width) * m_height, -1) {
    // The scan lines are read as QRgb below, which needs 32 bits a pixel.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    auto black = [&](int x, int y) {
        // Alpha is masked off, and only pure black is a border: 0x010101 belongs to an area.
        return (reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] & 0xFFFFFF) == 0;
    };
    std::vector<QPoint> pending;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (black(x, y) || m_labels[y * m_width + x] >= 0)
                continue;
            // m_sizes grows when a fill ends, so count() is the next unused number.
            const int area = count();
            int size = 0;
            m_labels[y * m_width + x] = area;
            pending.push_back({x, y});
            while (!pending.empty()) {
                const QPoint p = pending.back();
                pending.pop_back();
                ++size;
                const QPoint around[4] = {
                    {p.x() - 1, p.y()}, {p.x() + 1, p.y()}, {p.x(), p.y() - 1}, {p.x(), p.y() + 1}};
                for (const QPoint& n : around) {
                    if (n.x() < 0 || n.y() < 0 || n.x() >= m_width || n.y() >= m_height)
                        continue;
                    int& label = m_labels[n.y() * m_width + n.x()];
                    if (label < 0 && !black(n.x(), n.y())) {
                        // Labelled when pushed, not when popped, so no pixel is queued or counted
                        // twice.
                        label = area;
                        pending.push_back(n);
                    }
                }
            }
            m_sizes.push_back(size);
        }
    }
}

int WhiteAreas::areaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return -1;
    return m_labels[y * m_width + x];
}

// `step` must be above 0, or the loops would not advance. At width 10, start 2 and step 4 visit x
// = 2 and 6.
std::vector<int> WhiteAreas::hitByGrid(int start, int step) const {
    std::vector<int> hit;
    std::vector<bool> seen(m_sizes.size(), false);
    for (int x = start; x < m_width; x += step) {
        for (int y = start; y < m_height; y += step) {
            const int area = areaAt(x, y);
            if (area >= 0 && !seen[area]) {
                seen[area] = true;
                hit.push_back(area);
            }
        }
    }
    return hit;
}

} // namespace testsupport
