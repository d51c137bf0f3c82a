// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include "language/catalogue.h"
#include "platform/base/ini_file.h"
#include "platform/base/paths.h"

SettingsFile::SettingsFile() = default;
SettingsFile::~SettingsFile() = default;

void SettingsFile::Locate() {
    ProgramDir = Paths::ProgramDir();

    // Can the program directory be written? The test file is created (an
    // existing one emptied) and removed again. An installed program, whose
    // files lie apart from it in the data directory, never writes beside
    // itself (not even when root runs it): its directory counts as one that
    // cannot be written.
    const QString testFile = ProgramDir + QStringLiteral("create.tst");
    QFile probe(testFile);
    const bool installed = Paths::ProgramFilesDir() != ProgramDir;
    const bool writable = !installed && probe.open(QIODevice::WriteOnly | QIODevice::Truncate);

    SectionName = Paths::SectionNameFor(Paths::ProgramFileName());
    WindowsDir = Paths::WindowsDir();

    const QString fileName = SectionName + QStringLiteral(".ini");
    SystemIniFileNames = {Paths::SystemSettingsDir() + fileName};
    if (writable) {
        IniFileName = ProgramDir + fileName;
        probe.close();
        probe.remove();
    } else {
        IniFileName = WindowsDir + QLatin1Char('/') + fileName;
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

// The first system-wide password, or a single blank when none is set.
QString systemPassword(const QString& section, const QStringList& files) {
    for (const QString& name : files) {
        const QString pwrd =
            IniFile(name).ReadString(section, QStringLiteral("PWrd"), QString()).left(24);
        if (isPassword(pwrd))
            return pwrd;
    }
    return QStringLiteral(" ");
}
} // namespace

void SettingsFile::Read(QString& printPassword) {
    file_ = std::make_unique<IniFile>(IniFileName);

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
    printPassword = systemPassword(SectionName, SystemIniFileNames);
    if (!isPassword(printPassword))
        printPassword =
            file_->ReadString(SectionName, QStringLiteral("PWrd"), QStringLiteral(" ")).left(24);

    Voice = file_->ReadInteger(SectionName, QStringLiteral("Stem"), 1) != 0;

    if (DataDir == QStringLiteral(" ") || DataDir.isEmpty() || !isDirectory(DataDir)) {
        DataDir = WindowsDir;
        file_->WriteString(SectionName, QStringLiteral("Data"), DataDir);
    }
}

void SettingsFile::Write() {
    if (!file_)
        file_ = std::make_unique<IniFile>(IniFileName);
    file_->WriteInteger(SectionName, QStringLiteral("Taal"), Taal);
}

void SettingsFile::WriteVoice() {
    if (!file_)
        file_ = std::make_unique<IniFile>(IniFileName);
    file_->WriteInteger(SectionName, QStringLiteral("Stem"), Voice ? 1 : 0);
}
