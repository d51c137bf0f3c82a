// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The areas of a line drawing, as the colouring activities see them: each
// 4-connected set of non-black pixels is one area (black pixels bound them).
//
// Test code only; it judges the generated pictures independently of the
// program's own fill.
#include <QImage>
#include <QPoint>

#include <vector>

namespace testsupport {

class WhiteAreas {
  public:
    explicit WhiteAreas(const QImage& picture);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int count() const { return static_cast<int>(m_sizes.size()); }
    // The area at a pixel, 0 .. count() - 1, or -1 for black or outside.
    int areaAt(int x, int y) const;
    int size(int area) const { return m_sizes.at(area); }

    // The areas that the points (start + step * i, start + step * j) hit,
    // each once, in the order the grid meets them (x outer, y inner).
    std::vector<int> hitByGrid(int start, int step) const;

  private:
    int m_width = 0;
    int m_height = 0;
    std::vector<int> m_labels;
    std::vector<int> m_sizes;
};

} // namespace testsupport
