// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the program opens a file it reads (the settings, the pictures,
// the shape files, the wave files, the help files): without blocking, so a
// FIFO or a device never holds the program up; only a regular file (a link
// is followed to what it names); and only up to a size that fits the kind of
// file, so a link to /dev/zero or a huge file never fills the memory.
#include <QByteArray>
#include <QString>

// The largest file of each kind that is read.
namespace FileLimit {
constexpr qint64 kSettings = 1 << 20; // SMODDER.ini
constexpr qint64 kPicture = 64 << 20; // a plate, compressed or not, and its unpacked copy
constexpr qint64 kShapes = 1 << 20;   // smodder.1sq .. smodder.3sq
constexpr qint64 kSound = 64 << 20;   // bingo.wav, ohoh.wav
constexpr qint64 kHelp = 1 << 20;     // the help files (ours are a few kilobytes)
constexpr qint64 kArt = 8 << 20;      // an SVG drawing
} // namespace FileLimit

enum class FileFailure {
    None,
    Missing,    // no such file (or no such directory on the way)
    NotRegular, // a directory, a FIFO, a device, a socket
    TooLarge,   // more bytes than the limit
    Unreadable  // refused, or a read error
};

// An open file descriptor, or the reason there is none (errno in `error`).
struct OpenedFile {
    int fd = -1;
    FileFailure failure = FileFailure::None;
    int error = 0;
};

// Opens `path` for reading as described above; the caller closes the fd.
OpenedFile OpenRegularFile(const QString& path, qint64 limit);

struct FileContents {
    QByteArray data;
    FileFailure failure = FileFailure::None;
    int error = 0;
    bool Ok() const { return failure == FileFailure::None; }
};

// The whole of the file at `path`, at most `limit` bytes. A path starting
// with ":" names a file embedded in the program (Qt's resources).
FileContents ReadRegularFile(const QString& path, qint64 limit);
