// SPDX-License-Identifier: GPL-3.0-or-later
// The user's settings file moves once from the data folder, where earlier
// versions kept it, to the settings folder: byte for byte, never through a
// link, never over anything at the new place, and the old place is not
// written again.
#include <QtTest>

#include <QTemporaryDir>

#include "language/catalogue.h"
#include "platform/base/paths.h"
#include "services/hub.h"
#include "services/settings_move.h"
#include "support/file_bytes.h"
#include "support/test_main.h"
#include "support/test_seams.h"

namespace {
using testsupport::ReadBytes;
using testsupport::WriteBytes;
bool isLink(const QString& path) {
    return QFileInfo(path).isSymLink();
}

// What an earlier version left: CRLF lines, a comment, a second section,
// bytes that are no UTF-8, and no newline at the end.
const QByteArray kOldFile = QByteArray("; mine\r\n[SMODDER]\r\nTaal=2\r\nPWrd=gr\xe9\x01n\r\n"
                                       "Data=/nowhere\r\n\r\n[Other]\r\nx=1");
} // namespace

class SettingsMoveTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString oldPlace, newPlace;

  private slots:
    void init() {
        // An installed program: its directory cannot be written.
        Paths::SetProgramForTesting(dir.path() + QStringLiteral("/missing/"),
                                    QStringLiteral("smodder"));
        oldPlace = Paths::WindowsDir() + QStringLiteral("/SMODDER.ini");
        newPlace = Paths::ConfigDir() + QStringLiteral("/SMODDER.ini");
        for (const QString& p : {oldPlace, newPlace})
            QFile::remove(p);
        Taal = 0;
    }

    void settingsLiveInTheSettingsFolder() {
        QVERIFY(!Paths::ConfigDir().startsWith(Paths::WindowsDir()));
        TFMuziek hub(testsupport::TestBoxes(), testsupport::TestClock());
        QCOMPARE(hub.Settings.IniFileName, newPlace);
        hub.ReadIniFile();
        QVERIFY(ReadBytes(newPlace).startsWith("[SMODDER]"));
        QVERIFY(!QFile::exists(oldPlace));
    }

    void anOldFileIsMovedByteForByteOnce() {
        QVERIFY(WriteBytes(oldPlace, kOldFile));
        QFile::setPermissions(oldPlace, QFile::ReadOwner | QFile::WriteOwner);
        {
            TFMuziek hub(testsupport::TestBoxes(), testsupport::TestClock());
            QCOMPARE(hub.Settings.IniFileName, newPlace);
            QCOMPARE(ReadBytes(newPlace), kOldFile);
            QCOMPARE(QFile::permissions(newPlace) & 0x0FFF, QFile::ReadUser | QFile::WriteUser);
            QVERIFY(!QFile::exists(oldPlace));
            hub.ReadIniFile();
            QCOMPARE(int(Taal), 2);
            hub.WriteIniFile();
        }
        // The next start finds the file at its new place; the old place
        // stays empty however often the settings are written.
        TFMuziek again(testsupport::TestBoxes(), testsupport::TestClock());
        QCOMPARE(again.Settings.IniFileName, newPlace);
        again.ReadIniFile();
        again.WriteIniFile();
        QVERIFY(!QFile::exists(oldPlace));
        QVERIFY(ReadBytes(newPlace).contains("[Other]"));
    }

    // Something at the new place already: neither file is touched by the
    // move, and the new one is used.
    void nothingAtTheNewPlaceIsReplaced_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("a file") << "file";
        QTest::newRow("a link to a file") << "link";
        QTest::newRow("a dangling link") << "dangling";
        QTest::newRow("a folder") << "folder";
    }
    void nothingAtTheNewPlaceIsReplaced() {
        QFETCH(QString, what);
        const QString target = dir.path() + QStringLiteral("/target.ini");
        QFile::remove(target);
        QDir(newPlace).removeRecursively();
        QVERIFY(WriteBytes(oldPlace, kOldFile));
        if (what == QLatin1String("file"))
            QVERIFY(WriteBytes(newPlace, "[SMODDER]\nTaal=1\n"));
        else if (what == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(newPlace));
        else {
            if (what == QLatin1String("link"))
                QVERIFY(WriteBytes(target, "theirs"));
            QVERIFY(QFile::link(target, newPlace));
        }
        TFMuziek hub(testsupport::TestBoxes(), testsupport::TestClock());
        QCOMPARE(hub.Settings.IniFileName, newPlace);
        QCOMPARE(ReadBytes(oldPlace), kOldFile);
        if (what == QLatin1String("file"))
            QCOMPARE(ReadBytes(newPlace), QByteArray("[SMODDER]\nTaal=1\n"));
        if (what == QLatin1String("link"))
            QCOMPARE(ReadBytes(target), QByteArray("theirs"));
        if (what == QLatin1String("dangling"))
            QVERIFY(!QFile::exists(target));
        if (what != QLatin1String("folder"))
            QCOMPARE(isLink(newPlace), what != QLatin1String("file"));
        QFile::remove(newPlace);
        QDir(newPlace).removeRecursively();
    }

    // A link at the old place is not followed: what it names stays where it
    // is, and the program starts afresh at the new place.
    void aLinkAtTheOldPlaceIsNotFollowed() {
        const QString target = dir.path() + QStringLiteral("/elsewhere.ini");
        QVERIFY(WriteBytes(target, kOldFile));
        QVERIFY(QFile::link(target, oldPlace));
        TFMuziek hub(testsupport::TestBoxes(), testsupport::TestClock());
        QCOMPARE(hub.Settings.IniFileName, newPlace);
        QVERIFY(!QFile::exists(newPlace));
        QVERIFY(isLink(oldPlace));
        QCOMPARE(ReadBytes(target), kOldFile);
        QFile::remove(oldPlace);
    }

    // A move that cannot be made leaves the file where it was, whole, and
    // says so; the program then keeps using it there.
    void aFailedMoveKeepsTheOldFile() {
        QVERIFY(WriteBytes(oldPlace, kOldFile));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be moved"));
        QVERIFY(!MoveSettingsOnce(oldPlace, dir.path() + QStringLiteral("/no/such/SMODDER.ini")));
        QCOMPARE(ReadBytes(oldPlace), kOldFile);
        QVERIFY(MoveSettingsOnce(dir.path() + QStringLiteral("/none.ini"), newPlace));
        QVERIFY(!QFile::exists(newPlace));
    }

    // Run from a folder that can be written (the build tree), the settings
    // stay beside the program and nothing is moved.
    void besideTheProgramNothingMoves() {
        Paths::SetProgramForTesting(dir.path() + QLatin1Char('/'), QStringLiteral("smodder"));
        QVERIFY(WriteBytes(oldPlace, kOldFile));
        TFMuziek hub(testsupport::TestBoxes(), testsupport::TestClock());
        QCOMPARE(hub.Settings.IniFileName, dir.path() + QStringLiteral("/SMODDER.ini"));
        QCOMPARE(ReadBytes(oldPlace), kOldFile);
        QVERIFY(!QFile::exists(newPlace));
    }
};

SMODDER_TEST_MAIN(SettingsMoveTest)
#include "settings_move_test.moc"
