// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small picture written as rows of characters, for tests of pictures.
#include <QImage>

#include <cstring>
#include <initializer_list>

namespace testsupport {

// Each character one pixel: '#' black, 's' silver, anything else white.
inline QImage RowPicture(std::initializer_list<const char*> rows) {
    const int w = static_cast<int>(std::strlen(*rows.begin()));
    QImage image(w, static_cast<int>(rows.size()), QImage::Format_RGB32);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y,
                           row[x] == '#'   ? 0xFF000000
                           : row[x] == 's' ? 0xFFC0C0C0
                                           : 0xFFFFFFFF);
        ++y;
    }
    return image;
}

} // namespace testsupport
