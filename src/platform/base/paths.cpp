// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/base/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString& testDir() {
    static QString d;
    return d;
}
QString& testName() {
    static QString n;
    return n;
}
QString& testSystemDir() {
    static QString d;
    return d;
}

#ifndef SMODDER_DATA_FROM_PROGRAM
#define SMODDER_DATA_FROM_PROGRAM "../share/games/smodder"
#endif
#ifndef SMODDER_SYSTEM_SETTINGS_DIR
#define SMODDER_SYSTEM_SETTINGS_DIR "/etc/smodder"
#endif

QString withSlash(QString d) {
    if (!d.endsWith(QLatin1Char('/')))
        d += QLatin1Char('/');
    return d;
}
} // namespace

namespace Paths {

QString ProgramDir() {
    if (!testDir().isEmpty())
        return testDir();
    QString d = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
    if (d.isEmpty())
        d = QCoreApplication::applicationDirPath();
    return withSlash(d);
}

QString ProgramFilesFromProgram() {
    return QStringLiteral(SMODDER_DATA_FROM_PROGRAM);
}

QString ProgramFilesDir() {
    const QString program = ProgramDir();
    const QString installed = QDir::cleanPath(program + ProgramFilesFromProgram());
    if (QFileInfo(installed).isDir())
        return withSlash(installed);
    return program;
}

QString SystemSettingsDir() {
    if (!testSystemDir().isEmpty())
        return testSystemDir();
    return withSlash(QStringLiteral(SMODDER_SYSTEM_SETTINGS_DIR));
}

QString ProgramFileName() {
    if (!testName().isEmpty())
        return testName();
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

namespace {
// A folder of the user's (made when missing), without a trailing '/'.
QString userDir(QStandardPaths::StandardLocation location, const QString& fallback) {
    QString d = QStandardPaths::writableLocation(location);
    if (d.isEmpty())
        d = QDir::homePath() + fallback;
    QDir().mkpath(d);
    while (d.size() > 1 && d.endsWith(QLatin1Char('/')))
        d.chop(1);
    return d;
}
} // namespace

QString WindowsDir() {
    return userDir(QStandardPaths::AppDataLocation, QStringLiteral("/.local/share/smodder"));
}

QString ConfigDir() {
    return userDir(QStandardPaths::AppConfigLocation, QStringLiteral("/.config/smodder"));
}

QString RunFilesDir() {
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    QString d;
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        d = runtime + QStringLiteral("/smodder");
    else
        d = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (d.isEmpty())
        d = QDir::homePath() + QStringLiteral("/.cache/smodder");
    while (d.size() > 1 && d.endsWith(QLatin1Char('/')))
        d.chop(1);
    if (!QFileInfo(d).isDir() && QDir().mkpath(d))
        QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return d;
}

QString SectionNameFor(const QString& programFileName) {
    QString name = programFileName;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name.truncate(dot);
    for (QChar& c : name)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return name;
}

void SetProgramForTesting(const QString& dirWithSlash, const QString& fileName) {
    testDir() = dirWithSlash;
    testName() = fileName;
}

void SetSystemSettingsForTesting(const QString& dirWithSlash) {
    testSystemDir() = dirWithSlash;
}

} // namespace Paths
