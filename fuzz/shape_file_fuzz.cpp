// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the shape-file reader as a shape file and plays
// through it as the activity does: the first picture, next, previous, same,
// each drawn on a play area. Every input must end in pictures or a
// conversion error: never a crash, never a hang.
#include <cstdint>
#include <cstdlib>

#include "activities/shapes_and_colours/shape_pictures.h"
#include "platform/base/errors.h"
#include "platform/base/random.h"
#include "platform/graphics/bitmap.h"

namespace {
void draw(shapes::ShapePictures& pictures, Bitmap& play) {
    shapes::ClearSurface(play);
    try {
        pictures.DrawPicture([&](const shapes::Shape& s) {
            shapes::DrawShape(play, s, shapes::kDesignUnit, clSilver);
        });
    } catch (const EConvertError&) {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Bitmap play(465, 346);
    shapes::ShapePictures pictures;
    pictures.SetContents(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    RandSeed(size);
    pictures.ChooseFirst();
    draw(pictures, play);
    for (int i = 0; i < 4; ++i) {
        pictures.StepNext();
        draw(pictures, play);
    }
    pictures.StepPrevious();
    draw(pictures, play);
    pictures.StepSame();
    draw(pictures, play);
    return 0;
}
