// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, started the way a user starts it: from a scratch program
// directory with no settings file.
#include <QtTest>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include "support/test_main.h"

// Copies the built program into an empty temporary directory, runs it there as a child process
// without a display, and judges it only by the files it leaves. The test polls the settings file
// until the language key appears, then checks the elapsed time, the file's contents and the data
// directory under a temporary home.
class StartupTest : public QObject {
    Q_OBJECT

    static QString readAll(const QString& path) {
        // A file that can't be opened reads as empty text, so polling before the program has
        // written it simply tries again.
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

  private slots:
    void firstStartLeavesTheSettingsFileBesideTheProgram() {
        QTemporaryDir programDir;
        QTemporaryDir home;
        QVERIFY(programDir.isValid() && home.isValid());
        const QString program = programDir.filePath(QStringLiteral("smodder"));
        QVERIFY(QFile::copy(QStringLiteral(SMODDER_BIN_DIR "/smodder"), program));

        // Declared after both directories, so it is destroyed first: when a failed check returns
        // early, the child is killed before its directories are removed.
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home.path());
        // An inherited value would take precedence over HOME, and the data path expected below
        // would not match.
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(programDir.path());
        QElapsedTimer clock;
        // Started before the launch, so the measured time includes process start-up as well.
        clock.start();
        process.start(program, {});
        QVERIFY(process.waitForStarted());

        // The settings are read and written when the menu first shows, after
        // the start window's 4 seconds.
        const QString ini = programDir.filePath(QStringLiteral("SMODDER.ini"));
        QTRY_VERIFY_WITH_TIMEOUT(readAll(ini).contains(QStringLiteral("Taal=")), 30000);
        QVERIFY2(clock.elapsed() >= 4000, "the start window stays up at least 4 seconds");
        QCOMPARE(process.state(), QProcess::Running);

        const QString text = readAll(ini);
        QVERIFY2(text.startsWith(QStringLiteral("[SMODDER]")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Data=") + home.path() +
                               QStringLiteral("/.local/share/smodder")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Taal=0")), qPrintable(text));
        QVERIFY(!QFile::exists(programDir.filePath(QStringLiteral("create.tst"))));
        QVERIFY(QFileInfo(home.path() + QStringLiteral("/.local/share/smodder")).isDir());

        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
};

SMODDER_TEST_MAIN(StartupTest)
#include "startup_test.moc"
