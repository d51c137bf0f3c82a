// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy per user and display: a second start asks the first to
// come to the front and ends, in-process and with the real program.
#include <QtTest>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "app/single_instance.h"
#include "support/test_main.h"

class SingleInstanceTest : public QObject {
    Q_OBJECT

  private slots:
    void aSecondStartBringsTheFirstToTheFront() {
        int fronts = 0;
        SingleInstance first([&fronts] { ++fronts; });
        QVERIFY(first.Running());
        QVERIFY(QFileInfo::exists(SingleInstance::SocketPath()));
        // Only the user's own starts reach it.
        QCOMPARE(QFileInfo(SingleInstance::SocketPath()).permissions() &
                     (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFileDevice::Permissions());
        {
            int mine = 0;
            const SingleInstance second([&mine] { ++mine; });
            QVERIFY(!second.Running());
            QTRY_COMPARE(fronts, 1);
            QCOMPARE(mine, 0);
        }
        const SingleInstance third([] {});
        QVERIFY(!third.Running());
        QTRY_COMPARE(fronts, 2);
    }

    // The socket goes with the copy that ran; one left by a copy that ended
    // without closing it (a crash) answers nobody and is taken over.
    void aLeftSocketIsTakenOver() {
        {
            const SingleInstance gone([] {});
            QVERIFY(gone.Running());
        }
        QVERIFY(!QFileInfo::exists(SingleInstance::SocketPath()));
        QFile left(SingleInstance::SocketPath());
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.close();
        const SingleInstance next([] {});
        QVERIFY(next.Running());
    }

    // Another display is another place to run: each has its copy.
    void eachDisplayHasItsOwnCopy() {
        const QByteArray before = qgetenv("DISPLAY");
        qputenv("DISPLAY", ":240");
        const SingleInstance one([] {});
        qputenv("DISPLAY", ":241");
        const SingleInstance other([] {});
        QVERIFY(one.Running());
        QVERIFY(other.Running());
        qputenv("DISPLAY", before);
    }

    // The real program: a second start while the first runs ends at once,
    // successfully, and the first runs on; each start's temporary pictures
    // are its own (none is left in the run's folder).
    void theRealProgramStartsOnce() {
        QTemporaryDir programDir;
        QVERIFY(programDir.isValid());
        const QString program = programDir.filePath(QStringLiteral("smodder"));
        QVERIFY(QFile::copy(QStringLiteral(SMODDER_BIN_DIR "/smodder"), program));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        QProcess first;
        first.setProcessEnvironment(env);
        first.setWorkingDirectory(programDir.path());
        first.start(program, {});
        QVERIFY(first.waitForStarted());
        const QString socket =
            qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/smodder/running-offscreen");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 20000);
        // The copies meet through a plain local socket: the program maps no
        // network library (Qt's brought Kerberos and libproxy, 1.8 MB of the
        // menu's memory).
        QFile maps(QStringLiteral("/proc/%1/maps").arg(first.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY2(!maps.readAll().contains("libQt6Network"), "the program loads QtNetwork");

        QProcess second;
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(programDir.path());
        second.start(program, {});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        first.terminate();
        if (!first.waitForFinished(5000)) {
            first.kill();
            first.waitForFinished(5000);
        }
        const QStringList left =
            QDir(QFileInfo(socket).absolutePath()).entryList({QStringLiteral("kltemp*")});
        QCOMPARE(left, QStringList());
    }
};

SMODDER_TEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
