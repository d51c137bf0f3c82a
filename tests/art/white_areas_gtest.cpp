// SPDX-License-Identifier: GPL-3.0-or-later
// The area labelling the plate checks rely on: 4-connected non-black pixels.
#include "support/row_picture.h"
#include "support/white_areas.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// A picture from rows of '#' (black) and '.' (white).
QImage picture(std::initializer_list<const char*> rows) {
    return testsupport::RowPicture(rows);
}

struct Case {
    const char* what;
    QImage image;
    int areas;
};

TEST(WhiteAreas, CountsFourConnectedAreas) {
    const Case cases[] = {
        {"all white", picture({"....", "...."}), 1},
        {"a closed box", picture({"#####", "#...#", "#####"}), 1},
        {"a box in the background", picture({".....", ".###.", ".#.#.", ".###.", "....."}), 2},
        // A diagonal black line separates: white pixels touching only at
        // corners are not neighbours.
        {"a diagonal line", picture({"..#", ".#.", "#.."}), 2},
        {"an edge-to-edge line", picture({"...", "###", "..."}), 2},
        {"all black", picture({"##", "##"}), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testsupport::WhiteAreas(c.image).count(), c.areas) << c.what;
}

TEST(WhiteAreas, GridHitsEachAreaOnceInGridOrder) {
    // Columns 0-1 and 3-4 are two areas split by a black column.
    const QImage image = picture({"..#..", "..#..", "..#..", "..#..", "..#.."});
    const testsupport::WhiteAreas areas(image);
    const int left = areas.areaAt(0, 0), right = areas.areaAt(4, 0);
    EXPECT_EQ(areas.size(left), 10);
    EXPECT_EQ(areas.areaAt(2, 3), -1);
    EXPECT_EQ(areas.areaAt(-1, 0), -1);
    EXPECT_EQ(areas.hitByGrid(1, 3), (std::vector<int>{left, right}));
    EXPECT_EQ(areas.hitByGrid(2, 3), (std::vector<int>{}));
}

} // namespace
