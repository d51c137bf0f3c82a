// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds its plates, help, sounds and shape files: beside
// itself in the build tree, in the data directory of an installed (or
// unpacked) tree.
#include <QtTest>

#include <QTemporaryDir>

#include "app/program_files.h"
#include "platform/base/paths.h"
#include "support/test_main.h"
#include "support/test_seams.h"

namespace {
void touch(const QString& path) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}
void fill(const QString& dir, const QStringList& names) {
    QVERIFY(QDir().mkpath(dir));
    for (const QString& n : names)
        touch(dir + QLatin1Char('/') + n);
}
const QStringList kFiles = {"1klplt1.bmp", "2klplt1.bmp", "61plt1.bmp", "SM-NED.html",
                            "SM-ENG.html", "bingo.wav",   "ohoh.wav",   "smodder.1sq",
                            "SMODDER.ini", "notes.txt"};
} // namespace

class ProgramFilesTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;

  private slots:
    void besideTheProgramInTheBuildTree() {
        const QString program = root.path() + QStringLiteral("/build/bin/");
        fill(program, kFiles);
        Paths::SetProgramForTesting(program, QStringLiteral("smodder"));
        QCOMPARE(Paths::ProgramFilesDir(), program);
        const ProgramFiles found = FindProgramFiles();
        QCOMPARE(found.dir, program);
        QCOMPARE(found.plates, 3);
        QCOMPARE(found.helpFiles, 2);
        QCOMPARE(found.sounds, 2);
        QCOMPARE(found.shapeFiles, 1);
    }

    // An unpacked package: the program in usr/games, its files in the data
    // directory that the build names relative to it; none beside the program.
    void inTheDataDirectoryOfAnInstalledTree() {
        const QString program = root.path() + QStringLiteral("/usr/games/");
        QVERIFY(QDir().mkpath(program));
        const QString data = QDir::cleanPath(program + Paths::ProgramFilesFromProgram());
        QVERIFY(data.startsWith(root.path()));
        fill(data, kFiles);
        Paths::SetProgramForTesting(program, QStringLiteral("smodder"));
        QCOMPARE(Paths::ProgramFilesDir(), data + QLatin1Char('/'));
        const ProgramFiles found = FindProgramFiles();
        QCOMPARE(found.plates, 3);
        QCOMPARE(found.helpFiles, 2);
    }

    void aMissingKindIsReported() {
        const QString program = root.path() + QStringLiteral("/empty/");
        QVERIFY(QDir().mkpath(program));
        Paths::SetProgramForTesting(program, QStringLiteral("smodder"));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("no plates, help files, "
                                                                     "sounds, shape files in ") +
                                                      program));
        ReportProgramFiles(FindProgramFiles());
    }
};

SMODDER_TEST_MAIN(ProgramFilesTest)
#include "program_files_test.moc"
