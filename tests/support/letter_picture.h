// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small pictures written as rows of letters, one letter per pixel:
//   '#' black   '.' white   'r' red     'y' yellow  'b' blue    'g' green
//   's' silver  'n' navy    'l' lime    'f' fuchsia 'm' maroon  'a' aqua
//   'e' grey    '?' any other colour (read back only)
#include <QChar>
#include <QStringList>

#include "platform/graphics/bitmap.h"

namespace testsupport {

TColor ColourOfLetter(QChar letter); // clInvalid for an unknown letter
QChar LetterOfColour(TColor colour); // '?' for a colour without a letter

// The picture the rows describe (every row as long as the first).
Bitmap LetterPicture(const QStringList& rows);
// The picture written back as rows of letters.
QStringList LetterArt(const Bitmap& picture);

} // namespace testsupport
