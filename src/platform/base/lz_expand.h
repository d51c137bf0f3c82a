// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file-expansion calls: open a file, expand an SZDD-compressed file into
// another (a file without the SZDD signature is copied byte for byte), close.
// Failures come back as the negative LZERROR_* codes and, for a failed open,
// as the system error code in OFSTRUCT::nErrCode.
//
// The expansion runs through libmspack's SZDD reader, fed and drained through
// memory buffers so that no byte costs a system call.
//
// A file opened with OF_CREATE is written as a new file beside the named one
// and renamed over it only when CopyLZFile succeeds, so the named path is
// replaced, never followed, and a failed expansion leaves the old file as it
// was.
#include <QString>
#include <QtGlobal>

namespace lz {

enum : int {
    LZERROR_BADINHANDLE = -1,  // the source handle is not valid
    LZERROR_BADOUTHANDLE = -2, // the destination handle is not valid
    LZERROR_READ = -3,         // the source is corrupt or cannot be read
    LZERROR_WRITE = -4,        // the destination cannot be written
    LZERROR_GLOBALLOC = -5,    // not enough memory for the work area
    LZERROR_GLOBLOCK = -6,     // a memory block cannot be locked
    LZERROR_BADVALUE = -7,     // a parameter is out of range
    LZERROR_UNKNOWNALG = -8,   // the compression mode is not 'A'
};

// System error codes of a failed open, as the old platform numbered them.
enum : int {
    ERROR_FILE_NOT_FOUND = 2,
    ERROR_PATH_NOT_FOUND = 3,
    ERROR_TOO_MANY_OPEN_FILES = 4,
    ERROR_ACCESS_DENIED = 5,
    ERROR_NOT_ENOUGH_MEMORY = 8,
    ERROR_GEN_FAILURE = 31,
    ERROR_DISK_FULL = 112,
    ERROR_FILENAME_EXCED_RANGE = 206,
};

enum OpenStyle { OF_READ, OF_CREATE };

struct OFSTRUCT {
    int nErrCode = 0;   // system error code of the last failed open, 0 after success
    QString szPathName; // the path that was opened
};

constexpr int HFILE_ERROR = -1;

// Sets up the expansion work area: 1 on success, LZERROR_GLOBALLOC when the
// memory cannot be had. A work area already set up is kept.
int LZStart();
// Releases the work area (nothing happens when none is set up).
void LZDone();
// Whether a work area is set up.
bool LZStarted();

// Opens `path` for reading (OF_READ) or for writing a new content (OF_CREATE);
// returns a handle >= 0, or HFILE_ERROR with `of.nErrCode` set.
int LZOpenFile(const QString& path, OFSTRUCT& of, OpenStyle style);

// Expands `source` (a handle opened with OF_READ) into `destination` (opened
// with OF_CREATE) and returns the number of bytes written, or a negative
// LZERROR_* code. An SZDD stream whose expansion does not give exactly the
// length its header states counts as corrupt (LZERROR_READ). Without a work
// area set up by LZStart, one is set up for this call only.
qint32 CopyLZFile(int source, int destination);

// Closes a handle. A destination that CopyLZFile did not complete is removed
// and the named file stays as it was.
void LZClose(int handle);

} // namespace lz
