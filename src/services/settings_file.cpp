// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cstdio>

#include "language/catalogue.h"
#include "platform/base/file_writing.h"
#include "platform/base/ini_file.h"
#include "platform/base/paths.h"
#include "services/printing.h"
#include "services/settings_move.h"

SettingsFile::SettingsFile() = default;
SettingsFile::~SettingsFile() = default;

void SettingsFile::Locate() {
    ProgramDir = Paths::ProgramDir();

    // Can the program directory be written? The test file is created (an
    // existing one, or a link of that name, removed first) and removed again.
    // An installed program, whose files lie apart from it in the data
    // directory, never writes beside itself (not even when root runs it): its
    // directory counts as one that cannot be written.
    const bool installed = Paths::ProgramFilesDir() != ProgramDir;
    const bool writable = !installed && CanCreateFileIn(ProgramDir, QStringLiteral("create.tst"));

    SectionName = Paths::SectionNameFor(Paths::ProgramFileName());
    WindowsDir = Paths::WindowsDir();

    const QString fileName = SectionName + QStringLiteral(".ini");
    SystemIniFileNames = {Paths::SystemSettingsDir() + fileName};
    if (writable) {
        IniFileName = ProgramDir + fileName;
    } else {
        // The user's settings live in the settings folder; earlier versions
        // kept them in the data folder, from where they are moved once. A
        // move that fails leaves them where they are, and used, this run.
        IniFileName = Paths::ConfigDir() + QLatin1Char('/') + fileName;
        const QString oldPlace = WindowsDir + QLatin1Char('/') + fileName;
        if (!MoveSettingsOnce(oldPlace, IniFileName))
            IniFileName = oldPlace;
        SystemIniFileNames.append(ProgramDir + fileName);
    }
}

namespace {
// The path, with one trailing '/' ignored, names an existing directory. A
// backslash is an ordinary character of a name here, and "/" stays the root.
bool isDirectory(QString path) {
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path.isEmpty())
        return false;
    return QFileInfo(path).isDir();
}

// A password value that locks printing (empty or a single blank is none).
bool isPassword(const QString& value) {
    return !value.isEmpty() && value != QStringLiteral(" ");
}

// The language of a user whose own file has none: the first valid "Taal"
// of the files for every user, or -1 when none has one.
int systemLanguage(const QString& section, const QStringList& files) {
    for (const QString& name : files) {
        const int taal = IniFile(name).ReadInteger(section, QStringLiteral("Taal"), -1);
        if (taal >= 0 && LanguageExists(taal))
            return taal;
    }
    return -1;
}

// A number the user's own file gives, else the first file for every user
// that has the key, else `fallback`.
int ownOrSchool(const IniFile& own, const QString& section, const QStringList& files,
                const QString& key, int fallback) {
    if (own.HasKey(section, key))
        return own.ReadInteger(section, key, fallback);
    for (const QString& name : files) {
        const IniFile file(name);
        if (file.HasKey(section, key))
            return file.ReadInteger(section, key, fallback);
    }
    return fallback;
}

// Whether a file exists but cannot be read (no permission, no regular file,
// too large, a link loop).
bool unreadable(const IniFile& file) {
    const FileFailure failure = file.ReadFailure();
    return failure != FileFailure::None && failure != FileFailure::Missing;
}

// The print lock of the files for every user: the first that sets a password
// (as text under "PWrd", or as a crypt(3) hash under "PWrdHash") gives it. A
// file that exists but cannot be read locks printing: its admin may have
// hidden the password in it from the pupils.
void systemLock(const QString& section, const QStringList& files, PrintService& printing) {
    for (const QString& name : files) {
        const IniFile file(name);
        if (unreadable(file)) {
            (void)std::fprintf(stderr, "smodder: cannot read %s: printing stays locked\n",
                               qPrintable(name));
            printing.SchoolSettingsUnreadable = true;
            return;
        }
        const QString hash = file.ReadString(section, QStringLiteral("PWrdHash"), QString());
        const QString pwrd = file.ReadString(section, QStringLiteral("PWrd"), QString()).left(24);
        if (!hash.trimmed().isEmpty()) {
            printing.PrintPasswordHash = hash.trimmed();
            return;
        }
        if (isPassword(pwrd)) {
            printing.PrintPassword = pwrd;
            return;
        }
    }
}
} // namespace

void SettingsFile::Read(PrintService& printing) {
    file_ = std::make_unique<IniFile>(IniFileName);
    ReadFailed = unreadable(*file_);

    // A file without the key (the first start) takes the language of the
    // settings for every user, else the desktop's; a file that has it keeps
    // its language whatever the others say.
    const QString taalKey = QStringLiteral("Taal");
    int taal = -1;
    if (file_->HasKey(SectionName, taalKey))
        taal = file_->ReadInteger(SectionName, taalKey, 0);
    else if ((taal = systemLanguage(SectionName, SystemIniFileNames)) < 0)
        taal = LanguageForLocale(QLocale());
    // A number without a language file is read as Dutch. The file is left as
    // it is until the language is next written.
    if (!LanguageExists(taal))
        taal = 0;
    Taal = static_cast<qint8>(taal);

    DataDir = file_->ReadString(SectionName, QStringLiteral("Data"), QStringLiteral(" ")).left(128);
    // The password is read before "Data" may be written back: a settings file
    // that cannot be written must not lose the password that locks printing.
    // A system-wide password holds whatever the user's own file says.
    printing.PrintPassword = QStringLiteral(" ");
    printing.PrintPasswordHash.clear();
    printing.SchoolSettingsUnreadable = false;
    systemLock(SectionName, SystemIniFileNames, printing);
    if (!printing.Locked())
        printing.PrintPassword =
            file_->ReadString(SectionName, QStringLiteral("PWrd"), QStringLiteral(" ")).left(24);

    Voice = file_->ReadInteger(SectionName, QStringLiteral("Stem"), 1) != 0;

    Scanning =
        ownOrSchool(*file_, SectionName, SystemIniFileNames, QStringLiteral("Scannen"), 0) != 0;
    ScanStepMs = std::clamp(ownOrSchool(*file_, SectionName, SystemIniFileNames,
                                        QStringLiteral("ScanTijd"), kScanStepDefaultMs),
                            kScanStepMinMs, kScanStepMaxMs);

    const QString kiosk = QStringLiteral("Kiosk");
    FullScreenLocked = false;
    for (const QString& name : SystemIniFileNames)
        FullScreenLocked =
            FullScreenLocked || IniFile(name).ReadInteger(SectionName, kiosk, 0) != 0;
    FullScreen = FullScreenLocked || file_->ReadInteger(SectionName, kiosk, 0) != 0;

    // A file that cannot be read is left as it is: a write would be refused.
    if (ReadFailed)
        return;
    if (DataDir == QStringLiteral(" ") || DataDir.isEmpty() || !isDirectory(DataDir)) {
        DataDir = WindowsDir;
        file_->WriteString(SectionName, QStringLiteral("Data"), DataDir);
    }
}

void SettingsFile::writeInteger(const QString& key, int value) {
    if (!file_)
        file_ = std::make_unique<IniFile>(IniFileName);
    file_->WriteInteger(SectionName, key, value);
}

void SettingsFile::Write() {
    writeInteger(QStringLiteral("Taal"), Taal);
}

void SettingsFile::WriteVoice() {
    writeInteger(QStringLiteral("Stem"), Voice ? 1 : 0);
}

void SettingsFile::WriteScanning() {
    writeInteger(QStringLiteral("Scannen"), Scanning ? 1 : 0);
}

void SettingsFile::WriteFullScreen() {
    writeInteger(QStringLiteral("Kiosk"), FullScreen ? 1 : 0);
}
