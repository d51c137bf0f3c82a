// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the slivers of a line drawing: areas below a size take the border colour.
#include "platform/graphics/flood_fill.h"

#include <gtest/gtest.h>

#include "support/row_picture.h"

namespace {

constexpr QRgb kBlack = 0xFF000000;

QImage picture(std::initializer_list<const char*> rows) {
    return testsupport::RowPicture(rows);
}

TEST(CloseSmallAreas, ClosesOnlyAreasBelowTheSize) {
    struct Case {
        const char* what;
        QImage before;
        int smallest;
        int closed;
        QImage after;
    };
    const Case cases[] = {
        {"a one-pixel and a three-pixel area; the big one stays",
         picture({"..........", "###.#####.", "#s#.#sss#.", "###.#####.", ".........."}), 4, 2,
         picture({"..........", "###.#####.", "###.#####.", "###.#####.", ".........."})},
        {"an area exactly the size stays", picture({"#####", "#ss.#", "#s###", "#####"}), 4, 0,
         picture({"#####", "#ss.#", "#s###", "#####"})},
        {"a U-shaped area joined only through a lower row counts whole",
         picture({"#######", "#s###s#", "#s###s#", "#sssss#", "#######"}), 9, 0,
         picture({"#######", "#s###s#", "#s###s#", "#sssss#", "#######"})},
        {"a diagonal gap does not join", picture({"####", "#s##", "##s#", "####"}), 2, 2,
         picture({"####", "####", "####", "####"})},
        {"smallest 1 closes nothing", picture({"###", "#s#", "###"}), 1, 0,
         picture({"###", "#s#", "###"})},
    };
    for (const Case& c : cases) {
        QImage image = c.before;
        EXPECT_EQ(CloseSmallAreas(image, kBlack, c.smallest), c.closed) << c.what;
        EXPECT_EQ(image, c.after) << c.what;
    }
}

} // namespace
