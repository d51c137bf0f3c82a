// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/letter_picture.h"

namespace testsupport {

namespace {
struct Letter {
    char letter;
    TColor colour;
};
constexpr Letter kLetters[] = {
    {'#', clBlack},  {'.', clWhite},  {'r', clRed},  {'y', clYellow}, {'b', clBlue},
    {'g', clGreen},  {'s', clSilver}, {'n', clNavy}, {'l', clLime},   {'f', clFuchsia},
    {'m', clMaroon}, {'a', clAqua},   {'e', clGray},
};
} // namespace

TColor ColourOfLetter(QChar letter) {
    for (const Letter& l : kLetters)
        if (letter == QLatin1Char(l.letter))
            return l.colour;
    return clInvalid;
}

QChar LetterOfColour(TColor colour) {
    for (const Letter& l : kLetters)
        if (l.colour == colour)
            return QLatin1Char(l.letter);
    return u'?';
}

// The first row alone sets the width, so `rows` must hold at least one row.
Bitmap LetterPicture(const QStringList& rows) {
    Bitmap b(static_cast<int>(rows.first().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x)
            b.GetCanvas().SetPixel(x, y, ColourOfLetter(rows[y][x]));
    return b;
}

// Goes row by row, so a picture of height 0 gives an empty list.
QStringList LetterArt(const Bitmap& picture) {
    QStringList rows;
    for (int y = 0; y < picture.Height(); ++y) {
        QString row;
        for (int x = 0; x < picture.Width(); ++x)
            row += LetterOfColour(picture.GetCanvas().Pixel(x, y));
        rows << row;
    }
    return rows;
}

} // namespace testsupport
