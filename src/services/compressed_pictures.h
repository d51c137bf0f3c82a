// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colouring activities' line drawings: each is a BMP file, normally
// SZDD-compressed, expanded into a temporary file of the running program's
// own and loaded from there into the window's work bitmap.
#include <QString>
#include <QtGlobal>
#include <stdexcept>

class Bitmap;
class MessageBoxes;

// Raised when a picture file cannot be unpacked. The activities let it reach
// the default error handler, which shows its text.
class EInstallError : public std::runtime_error {
  public:
    explicit EInstallError(const QString& message);
};

// Longest source or destination path PakUit accepts, in characters.
inline constexpr int MaxPicturePathLength = 145;

// The temporary picture file: "kltemp-<process id>.bmp" in the folder of
// the run's own files (Paths::RunFilesDir), so that two running copies never
// share one.
QString TempPicturePath();

// Expands `source` into `destination` and returns the number of bytes written.
// A missing source first asks the user (through `boxes`) to retry or cancel.
// Raises EInstallError with a text of the catalogue ("pictures.*") on any
// failure.
qint32 PakUit(const QString& source, const QString& destination, MessageBoxes& boxes);

// The load every picture of the colouring activities goes through: ends the
// previous expansion context, begins a new one (EInstallError when it
// cannot), expands `source` into the temporary file (TempPicturePath),
// loads that into `work` and removes it. A temporary file that is no valid
// bitmap raises the bitmap's own error and leaves `work` unchanged. A
// missing source is asked about through `boxes`.
void LaadPlaat(Bitmap& work, const QString& source, MessageBoxes& boxes);
