// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Windows-style settings file: sections and keys without regard to case, a
// missing key reads as the caller's default, the first of a repeated key
// counts; every write saved at once and atomically, changing only the line of
// its key (or adding one) and keeping every other byte of the file. A file
// that is no regular file or too large reads as empty and is never written;
// a failed write leaves the file as it was. A link to a regular file (a
// dotfile manager's) is read and written through and stays a link.
#include <QString>
#include <stdexcept>

#include "platform/base/file_reading.h"

// Raised when the file cannot be written ("Unable to write to <path>") or,
// by a reader that asks for it, read ("Unable to read <path>").
class EIniFileError : public std::runtime_error {
  public:
    enum class Kind { Write, Read };
    EIniFileError(Kind kind, const QString& path);
    Kind kind;
    QString path;
};

class IniFile {
  public:
    explicit IniFile(const QString& fileName);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    const QString& FileName() const { return fileName_; }

    // Why the file cannot be read now; None when it can, Missing when it
    // does not exist (every key then reads as its default).
    FileFailure ReadFailure() const;

    // Whether the section holds the key (with any value, even an empty one).
    bool HasKey(const QString& section, const QString& key) const;
    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    // Decimal, or hexadecimal with a "0x" prefix; anything else reads as `def`.
    int ReadInteger(const QString& section, const QString& key, int def) const;

    // Each write re-reads the file, sets the key and replaces the file.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);

  private:
    QString fileName_;
};
