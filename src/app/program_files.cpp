// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_files.h"

#include <QDir>
#include <QLoggingCategory>
#include <QStringList>

#include "platform/base/paths.h"

// Silent unless something is missing; info on request.
Q_LOGGING_CATEGORY(lcFiles, "smodder.files", QtWarningMsg)

namespace {
// Subdirectories are not searched, and a directory that does not exist counts as 0. Without
// QDir::CaseSensitive the pattern ignores case, so "A.BMP" matches "*.bmp".
int count(const QDir& dir, const QString& pattern) {
    return static_cast<int>(dir.entryList({pattern}, QDir::Files | QDir::Readable).size());
}
} // namespace

ProgramFiles FindProgramFiles() {
    ProgramFiles files;
    files.dir = Paths::ProgramFilesDir();
    const QDir dir(files.dir);
    files.plates = count(dir, QStringLiteral("*.bmp"));
    files.helpFiles = count(dir, QStringLiteral("SM-*.html"));
    files.sounds = count(dir, QStringLiteral("*.wav"));
    files.shapeFiles = count(dir, QStringLiteral("smodder.?sq"));
    return files;
}

void ReportProgramFiles(const ProgramFiles& files) {
    QStringList missing;
    if (files.plates == 0)
        missing << QStringLiteral("plates");
    if (files.helpFiles == 0)
        missing << QStringLiteral("help files");
    if (files.sounds == 0)
        missing << QStringLiteral("sounds");
    if (files.shapeFiles == 0)
        missing << QStringLiteral("shape files");
    // One warning covers all missing kinds: without plates and sounds it reads "no plates, sounds
    // in" and the directory.
    if (!missing.isEmpty())
        qCWarning(lcFiles, "no %s in %s", qPrintable(missing.join(QStringLiteral(", "))),
                  qPrintable(files.dir));
    qCInfo(lcFiles, "%d plates, %d help files, %d sounds, %d shape files in %s", files.plates,
           files.helpFiles, files.sounds, files.shapeFiles, qPrintable(files.dir));
}
