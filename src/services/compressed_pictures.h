// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colouring activities' line drawings: each is a BMP file, normally
// SZDD-compressed, expanded into the temporary file "kltemp.bmp" in the data
// directory and loaded from there into the window's work bitmap.
#include <QString>
#include <QtGlobal>
#include <stdexcept>

class Bitmap;

// Raised when a picture file cannot be unpacked. The activities let it reach
// the default error handler, which shows its text.
class EInstallError : public std::runtime_error {
  public:
    explicit EInstallError(const QString& message);
};

// Longest source or destination path PakUit accepts, in characters.
inline constexpr int MaxPicturePathLength = 145;

// The temporary picture file for a data directory: the bare "kltemp.bmp" for
// a single blank, otherwise the file in that directory.
QString TempPicturePath(const QString& dataDir);

// Expands `source` into `destination` and returns the number of bytes written.
// A missing source first asks the user to retry or cancel. Raises
// EInstallError with a text of the catalogue ("pictures.*") on any failure.
qint32 PakUit(const QString& source, const QString& destination);

// The load every picture of the colouring activities goes through: ends the
// previous expansion context, begins a new one (EInstallError when it
// cannot), expands `source` into the temporary file of data directory
// `dataDir` (TempPicturePath) and loads that into `work`. A temporary file
// that is no valid bitmap raises the bitmap's own error and leaves `work`
// unchanged.
void LaadPlaat(Bitmap& work, const QString& source, const QString& dataDir);
