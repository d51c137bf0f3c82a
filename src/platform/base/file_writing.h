// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the program creates or replaces a file. The new content goes
// to a new file beside the old one, is written whole, synced to the disk and
// only then renamed over the old name, so a full disk, a failed write or a
// crash at any step leaves the old file byte for byte as it was. The rename
// replaces a directory entry, never what a link names, and a file is only
// ever replaced by a regular file.
//
// Two rules say what may stand in the file's place:
//  - Own: a file the program makes for itself (cache entries, the temporary
//    picture, anything under its cache, data or runtime folders). A link, a
//    FIFO, a device or a socket in its place is replaced by a regular file
//    (what a link named is never touched); a directory is left alone, with a
//    word on stderr.
//  - User: a file of the user's (the settings file). A link to a regular
//    file is written through and stays a link (a dotfile manager makes such
//    links); a link to anything else, a dangling link, a directory, a FIFO
//    or a device is never written.
#include <QByteArray>
#include <QString>

enum class WriteRule { Own, User };

enum class WriteFailure {
    None,
    NotRegular, // something other than a regular file stands in the file's place
    Failed      // the new file could not be made, written, synced or renamed
};

struct WriteOutcome {
    WriteFailure failure = WriteFailure::None;
    int error = 0; // errno of the step that failed
    bool Ok() const { return failure == WriteFailure::None; }
};

// A file being written: its content goes to the new file until Commit puts
// it in place. Destroyed before a successful Commit, it removes the new file
// and the old one stays.
class NewFile {
  public:
    NewFile(const QString& path, WriteRule rule);
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // Decides where the content goes (following the rule) and creates the
    // new file there. False when the rule or the system refuses.
    bool Open();
    // The new file's descriptor, for writers that stream (-1 before Open).
    int Fd() const { return fd_; }
    // Appends bytes; false (and the outcome set) on the first failure.
    bool Write(const char* data, qint64 size);
    // Syncs, closes and renames the new file over the old name.
    bool Commit();
    const WriteOutcome& Outcome() const { return outcome_; }

  private:
    bool fail(WriteFailure failure, int error);

    QString path_;
    WriteRule rule_;
    QByteArray target_; // the name the content replaces
    QByteArray work_;   // the new file's name
    int fd_ = -1;
    bool committed_ = false;
    WriteOutcome outcome_;
};

// Writes `data` as the whole of the file at `path`, by the rule.
WriteOutcome WriteFileSafely(const QString& path, const QByteArray& data, WriteRule rule);

// Whether a file can be created in `dir`: a probe file of the program's,
// `name`, is created and removed again. Whatever stood under that name
// before (a leftover probe, a link) is removed first, never opened, so the
// probe writes through no link and empties no other file.
bool CanCreateFileIn(const QString& dir, const QString& name);
