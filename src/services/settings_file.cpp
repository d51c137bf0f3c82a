#include "services/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include "language/catalogue.h"
#include "platform/ini_file.h"
#include "platform/paths.h"

SettingsFile::SettingsFile() = default;
SettingsFile::~SettingsFile() = default;

void SettingsFile::Locate() {
    ProgramDir = Paths::ProgramDir();

    // Can the program directory be written? The test file is created (an
    // existing one emptied) and removed again.
    const QString testFile = ProgramDir + QStringLiteral("create.tst");
    QFile probe(testFile);
    const bool writable = probe.open(QIODevice::WriteOnly | QIODevice::Truncate);

    SectionName = Paths::SectionNameFor(Paths::ProgramFileName());
    WindowsDir = Paths::WindowsDir();

    if (writable) {
        IniFileName = ProgramDir + SectionName + QStringLiteral(".ini");
        probe.close();
        probe.remove();
    } else {
        IniFileName = WindowsDir + QLatin1Char('/') + SectionName + QStringLiteral(".ini");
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
} // namespace

void SettingsFile::Read(QString& printPassword) {
    file_ = std::make_unique<IniFile>(IniFileName);

    // A file without the key (the first start) begins in the desktop's
    // language; a file that has it keeps its language whatever the desktop.
    const QString taalKey = QStringLiteral("Taal");
    int taal = file_->HasKey(SectionName, taalKey) ? file_->ReadInteger(SectionName, taalKey, 0)
                                                   : LanguageForLocale(QLocale());
    // Only 0..3 are languages; anything else is read as Dutch. The file is
    // left as it is until the language is next written.
    if (taal < 0 || taal > 3)
        taal = 0;
    Taal = static_cast<qint8>(taal);

    DataDir = file_->ReadString(SectionName, QStringLiteral("Data"), QStringLiteral(" ")).left(128);
    // The password is read before "Data" may be written back: a settings file
    // that cannot be written must not lose the password that locks printing.
    printPassword =
        file_->ReadString(SectionName, QStringLiteral("PWrd"), QStringLiteral(" ")).left(24);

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
