// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Windows-style settings file: sections and keys without regard to case, a
// missing key reads as the caller's default, the first of a repeated key
// counts; every write saved at once and atomically, changing only the line of
// its key (or adding one) and keeping every other byte of the file. A file
// that is no regular file or too large reads as empty and is never written.
#include <QString>
#include <stdexcept>

// Raised when the file cannot be written: "Unable to write to <path>".
class EIniFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class IniFile {
  public:
    explicit IniFile(const QString& fileName);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    const QString& FileName() const { return fileName_; }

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
