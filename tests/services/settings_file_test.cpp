// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <QTemporaryDir>

#include "language/catalogue.h"
#include "platform/base/ini_file.h"
#include "platform/base/paths.h"
#include "platform/widgets/controls/switch_scan.h"
#include "services/hub.h"
#include "support/test_main.h"
#include "support/test_seams.h"

namespace {
// A file that cannot be opened gives a null string, so a missing file and an empty one look alike
// to the callers; systemWideSettings() relies on this for files it never wrote.
QString readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}
// The QFile closes on return, so the data is on disk before a hub reads it. QVERIFY returns from
// this helper alone: a failed open marks the test as failed, but the calling test goes on.
void writeAll(const QString& path, const QByteArray& data) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}
} // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Ends in a slash because file names are appended to it directly, here and in the expected
    // paths.
    QString programDir() const { return dir.path() + QLatin1Char('/'); }

    std::unique_ptr<TFMuziek> makeHub(const QString& name = QStringLiteral("smodder")) {
        Paths::SetProgramForTesting(programDir(), name);
        return std::make_unique<TFMuziek>(testsupport::TestBoxes(), testsupport::TestClock());
    }

    // The directory only has to be in place while the hub is constructed, because
    // SystemIniFileNames is filled in then. Putting the old one back at once keeps later hubs from
    // picking up this test's system-wide file.
    std::unique_ptr<TFMuziek> makeHubWithSystemSettingsIn(const QString& systemDir) {
        const QString before = Paths::SystemSettingsDir();
        Paths::SetSystemSettingsForTesting(systemDir);
        auto hub = makeHub();
        Paths::SetSystemSettingsForTesting(before);
        return hub;
    }

  private slots:
    // Qt Test runs this before every test function and every data row. Emptying the directory
    // matters beyond stale ini files: a "create.tst" directory left by systemWideSettings() would
    // make the program directory count as unwritable in the tests after it.
    void init() {
        QVERIFY(dir.isValid());
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        // Taal is a global that outlives each hub, so the language read by one row would otherwise
        // still be there in the next.
        Taal = 0;
    }

    void firstStartWritesSectionDataAndLanguage() {
        auto hub = makeHub();
        QCOMPARE(hub->Sound.SoundMode(), qint16(0));
        QCOMPARE(hub->Settings.SectionName, QStringLiteral("SMODDER"));
        QCOMPARE(hub->Settings.IniFileName, programDir() + QStringLiteral("SMODDER.ini"));
        QVERIFY(!QFile::exists(programDir() + QStringLiteral("create.tst")));
        hub->ReadIniFile();
        hub->WriteIniFile();
        const QString text = readAll(hub->Settings.IniFileName);
        QVERIFY2(text.contains(QStringLiteral("[SMODDER]")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Data=") + hub->Settings.WindowsDir),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Taal=0")), qPrintable(text));
        QCOMPARE(hub->Settings.DataDir, hub->Settings.WindowsDir);
        QCOMPARE(hub->Printing.PrintPassword, QStringLiteral(" "));
    }

    // The voice switch: on without the key, off with Stem=0, and the menu's
    // choice kept in the file while the rest of the file stays.
    void voiceSwitchIsReadAndWritten_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("on");
        QTest::newRow("no key") << QByteArray("[SMODDER]\nTaal=2\n") << true;
        QTest::newRow("Stem=0") << QByteArray("[SMODDER]\nTaal=2\nStem=0\n") << false;
        QTest::newRow("Stem=1") << QByteArray("[SMODDER]\nStem=1\nTaal=2\n") << true;
    }
    void voiceSwitchIsReadAndWritten() {
        QFETCH(QByteArray, file);
        QFETCH(bool, on);
        auto hub = makeHub();
        writeAll(hub->Settings.IniFileName, file);
        hub->ReadIniFile();
        QCOMPARE(hub->Settings.Voice, on);
        hub->SetVoice(!on);
        QCOMPARE(hub->Settings.Voice, !on);
        const QString text = readAll(hub->Settings.IniFileName);
        QVERIFY2(text.contains(on ? QStringLiteral("Stem=0") : QStringLiteral("Stem=1")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Taal=2")), qPrintable(text));
        auto again = makeHub();
        again->ReadIniFile();
        QCOMPARE(again->Settings.Voice, !on);
    }

    // The switch scan: off and 1.5 s a step without the keys; the user's
    // own keys, else the school's; a step out of bounds kept within them;
    // the menu's choice written to the user's own file and applied at once.
    void scanningIsReadAndWritten_data() {
        QTest::addColumn<QByteArray>("school");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("stepMs");
        QTest::newRow("no keys") << QByteArray() << QByteArray("Taal=2\n") << false << 1500;
        QTest::newRow("own") << QByteArray() << QByteArray("Scannen=1\nScanTijd=2500\n") << true
                             << 2500;
        QTest::newRow("school's") << QByteArray("Scannen=1\nScanTijd=3000\n")
                                  << QByteArray("Taal=2\n") << true << 3000;
        QTest::newRow("own before school's")
            << QByteArray("Scannen=1\nScanTijd=3000\n") << QByteArray("Scannen=0\nScanTijd=800\n")
            << false << 800;
        QTest::newRow("own step, school's switch")
            << QByteArray("Scannen=1\n") << QByteArray("ScanTijd=1000\n") << true << 1000;
        QTest::newRow("step 0") << QByteArray() << QByteArray("Scannen=1\nScanTijd=0\n") << true
                                << kScanStepMinMs;
        QTest::newRow("step negative")
            << QByteArray() << QByteArray("Scannen=1\nScanTijd=-40\n") << true << kScanStepMinMs;
        QTest::newRow("step too long")
            << QByteArray() << QByteArray("Scannen=1\nScanTijd=99999999\n") << true
            << kScanStepMaxMs;
        QTest::newRow("step no number")
            << QByteArray() << QByteArray("Scannen=1\nScanTijd=snel\n") << true << 1500;
    }
    void scanningIsReadAndWritten() {
        QFETCH(QByteArray, school);
        QFETCH(QByteArray, user);
        QFETCH(bool, on);
        QFETCH(int, stepMs);
        const QString systemDir = dir.path() + QStringLiteral("/etc/");
        QVERIFY(QDir().mkpath(systemDir));
        auto hub = makeHubWithSystemSettingsIn(systemDir);
        if (!school.isEmpty())
            writeAll(hub->Settings.SystemIniFileNames[0], "[SMODDER]\n" + school);
        writeAll(hub->Settings.IniFileName, "[SMODDER]\n" + user);
        hub->ReadIniFile();
        QCOMPARE(hub->Settings.Scanning, on);
        QCOMPARE(hub->Settings.ScanStepMs, stepMs);
        QCOMPARE(SwitchScanOn(), on);
        QCOMPARE(SwitchScanStepMs(), stepMs);

        hub->SetScanning(!on);
        QCOMPARE(SwitchScanOn(), !on);
        const QString text = readAll(hub->Settings.IniFileName);
        QVERIFY2(text.contains(on ? QStringLiteral("Scannen=0") : QStringLiteral("Scannen=1")),
                 qPrintable(text));
        for (const QByteArray& line : user.split('\n'))
            if (!line.startsWith("Scannen="))
                QVERIFY2(text.contains(QString::fromLatin1(line)), qPrintable(text));
        if (!school.isEmpty())
            QCOMPARE(readAll(hub->Settings.SystemIniFileNames[0]).toUtf8(), "[SMODDER]\n" + school);
        SetSwitchScan(false);
    }

    void unwritableProgramDirectoryUsesTheSettingsDirectory() {
        // A directory that cannot take the test file (root may write even
        // read-only directories, so use one that does not exist).
        Paths::SetProgramForTesting(programDir() + QStringLiteral("missing/"),
                                    QStringLiteral("smodder"));
        TFMuziek hub(testsupport::TestBoxes(), testsupport::TestClock());
        QCOMPARE(hub.Settings.IniFileName, Paths::ConfigDir() + QStringLiteral("/SMODDER.ini"));
    }

    void sectionFollowsTheProgramName_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("section");
        QTest::newRow("plain") << "smodder"
                               << "SMODDER";
        QTest::newRow("copy") << "verf"
                              << "VERF";
        QTest::newRow("old name") << "VERF.EXE"
                                  << "VERF";
        QTest::newRow("digits kept") << "smod2"
                                     << "SMOD2";
    }
    // The section name is the program name in capitals without its extension, and the same text
    // names the file: "VERF.EXE" gives section VERF and VERF.ini. A copy of the program under
    // another name thus has settings of its own.
    void sectionFollowsTheProgramName() {
        QFETCH(QString, program);
        QFETCH(QString, section);
        auto hub = makeHub(program);
        QCOMPARE(hub->Settings.SectionName, section);
        QCOMPARE(hub->Settings.IniFileName, programDir() + section + QStringLiteral(".ini"));
    }

    void readsKeys_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("password");
        QTest::newRow("hex language") << QByteArray("[SMODDER]\nTaal=0x2\n") << 2 << " ";
        QTest::newRow("not a number") << QByteArray("[SMODDER]\nTaal=Engels\n") << 0 << " ";
        QTest::newRow("out of range") << QByteArray("[SMODDER]\nTaal=15\n") << 0 << " ";
        QTest::newRow("negative") << QByteArray("[SMODDER]\nTaal=-1\n") << 0 << " ";
        QTest::newRow("any case") << QByteArray("[smodder]\nTAAL=3\npwrd=Geheim\n") << 3
                                  << "Geheim";
        QTest::newRow("long password cut to 24")
            << QByteArray("[SMODDER]\nPWrd=ABCDEFGHIJKLMNOPQRSTUVWXYZ0123\n") << 0
            << "ABCDEFGHIJKLMNOPQRSTUVWX";
        QTest::newRow("other section ignored") << QByteArray("[VERF]\nTaal=2\n") << 0 << " ";
    }
    void readsKeys() {
        QFETCH(QByteArray, file);
        QFETCH(int, taal);
        QFETCH(QString, password);
        writeAll(programDir() + QStringLiteral("SMODDER.ini"), file);
        auto hub = makeHub();
        hub->ReadIniFile();
        QCOMPARE(int(Taal), taal);
        QCOMPARE(hub->Printing.PrintPassword, password);
    }

    // Without a "Taal" key the language comes from the desktop's locale; a
    // file that has the key keeps it, whatever the locale.
    void firstStartFollowsTheDesktopLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("file"); // empty: no settings file at all
        QTest::addColumn<int>("taal");
        const struct {
            const char* locale;
            int taal;
        } locales[] = {
            {"de_DE", 1},  {"de_AT", 1},  {"de_CH", 1},  {"en_GB", 2},  {"en_US", 2},
            {"fr_FR", 3},  {"fr_BE", 3},  {"fr_CA", 3},  {"nl_NL", 0},  {"nl_BE", 0},
            {"cs_CZ", 4},  {"da_DK", 5},  {"es_ES", 6},  {"es_MX", 6},  {"it_IT", 7},
            {"it_CH", 7},  {"nb_NO", 8},  {"no_NO", 8},  {"pl_PL", 9},  {"pt_BR", 10},
            {"pt_PT", 10}, {"sv_SE", 11}, {"sv_FI", 11}, {"tr_TR", 12}, {"uk_UA", 13},
            {"fi_FI", 0},  {"ja_JP", 0},  {"C", 0},
        };
        for (const auto& l : locales) {
            QTest::addRow("%s, no file", l.locale) << l.locale << QByteArray() << l.taal;
            QTest::addRow("%s, file without Taal", l.locale)
                << l.locale << QByteArray("[SMODDER]\nPWrd=Zon\n") << l.taal;
            QTest::addRow("%s, Taal in another section", l.locale)
                << l.locale << QByteArray("[VERF]\nTaal=3\n") << l.taal;
        }
        QTest::newRow("Taal=0 kept on a German desktop")
            << "de_DE" << QByteArray("[SMODDER]\nTaal=0\n") << 0;
        QTest::newRow("Taal=2 kept on a French desktop")
            << "fr_FR" << QByteArray("[SMODDER]\nTaal=2\n") << 2;
        QTest::newRow("unreadable Taal is Dutch on an English desktop")
            << "en_GB" << QByteArray("[SMODDER]\nTaal=Engels\n") << 0;
        QTest::newRow("empty Taal is Dutch on a German desktop")
            << "de_DE" << QByteArray("[SMODDER]\nTaal=\n") << 0;
    }
    void firstStartFollowsTheDesktopLocale() {
        QFETCH(QString, locale);
        QFETCH(QByteArray, file);
        QFETCH(int, taal);
        const QString ini = programDir() + QStringLiteral("SMODDER.ini");
        if (!file.isEmpty())
            writeAll(ini, file);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        auto hub = makeHub();
        hub->ReadIniFile();
        QLocale::setDefault(before);
        QCOMPARE(int(Taal), taal);
        // Written to the file as the language always is.
        hub->WriteIniFile();
        QVERIFY2(readAll(ini).contains(QStringLiteral("Taal=%1").arg(taal)),
                 qPrintable(readAll(ini)));
    }

    void outOfRangeLanguageLeavesTheFileUntilTheNextWrite() {
        const QString ini = programDir() + QStringLiteral("SMODDER.ini");
        writeAll(ini, "[SMODDER]\nTaal=99\n");
        auto hub = makeHub();
        hub->ReadIniFile();
        QVERIFY(readAll(ini).contains(QStringLiteral("Taal=99")));
        hub->WriteIniFile();
        QVERIFY(readAll(ini).contains(QStringLiteral("Taal=0")));
    }

    // An existing directory is kept exactly as written, trailing slash included. One that does not
    // exist is replaced by WindowsDir.
    void dataDirectory() {
        const QString ini = programDir() + QStringLiteral("SMODDER.ini");
        QDir().mkpath(dir.path() + QStringLiteral("/pictures"));
        const QString existing = dir.path() + QStringLiteral("/pictures");
        writeAll(ini, ("[SMODDER]\nData=" + existing + "/\n").toUtf8());
        {
            // The inner block ends this hub's life before the file is rewritten for the second
            // half.
            auto hub = makeHub();
            hub->ReadIniFile();
            QCOMPARE(hub->Settings.DataDir, existing + QLatin1Char('/'));
        }
        writeAll(ini, "[SMODDER]\nData=/no/such/place\n");
        auto hub = makeHub();
        hub->ReadIniFile();
        QCOMPARE(hub->Settings.DataDir, hub->Settings.WindowsDir);
        // There was no WriteIniFile() call: ReadIniFile() wrote the replacement itself.
        QVERIFY(readAll(ini).contains(QStringLiteral("Data=") + hub->Settings.WindowsDir));
    }

    // A value is kept only if it names an existing directory. The temporary directory's path
    // exists, but with a backslash added it names something else, since the backslash is not taken
    // as a separator.
    void dataValues_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("kept");
        QTest::newRow("the root") << "/" << true;
        QTest::newRow("a blank") << " " << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("a backslash is part of the name")
            << dir.path() + QStringLiteral("\\") << false;
    }
    void dataValues() {
        QFETCH(QString, data);
        QFETCH(bool, kept);
        writeAll(programDir() + QStringLiteral("SMODDER.ini"),
                 ("[SMODDER]\nData=" + data + "\n").toUtf8());
        auto hub = makeHub();
        hub->ReadIniFile();
        QCOMPARE(hub->Settings.DataDir, kept ? data : hub->Settings.WindowsDir);
    }

    void writeKeepsTheRestOfTheFile() {
        const QString ini = programDir() + QStringLiteral("SMODDER.ini");
        writeAll(ini, "; written by hand\n[Other]\nKey=Value\n\n[SMODDER]\nPWrd=ZON\nTaal=1\n");
        auto hub = makeHub();
        hub->ReadIniFile();
        // WriteIniFile() takes the language from the global, so assigning Taal is all it takes to
        // change what is saved.
        Taal = 3;
        hub->WriteIniFile();
        const QString text = readAll(ini);
        QVERIFY2(text.contains(QStringLiteral("; written by hand")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("[Other]")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Key=Value")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("PWrd=ZON")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Taal=3")), qPrintable(text));
        // The old line must be gone, which shows that the value was replaced in place and not
        // added as a second Taal line.
        QVERIFY2(!text.contains(QStringLiteral("Taal=1")), qPrintable(text));
        // Nothing but the file itself is left behind by the atomic write.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"SMODDER.ini"});
    }

    // The user's own file, written at a language change: only the line of
    // "Taal" changes (or one is added to the section, or the section to the
    // file); every other byte stays: repeated keys, comments, order,
    // unknown sections, blank lines and each line's own line end.
    void writeChangesOnlyItsLine_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after"); // with Taal = 2
        QTest::newRow("repeated keys elsewhere")
            << QByteArray("[Files]\nfile=a\nfile=b\nfile=c\n[SMODDER]\nTaal=0\n")
            << QByteArray("[Files]\nfile=a\nfile=b\nfile=c\n[SMODDER]\nTaal=2\n");
        // The section and key match in any case. Everything up to and including the equals sign
        // stays, and all after it is replaced, so "  Taal = 1 " becomes "  Taal =2" with the
        // blanks around the old value gone and the CRLF kept.
        QTest::newRow("comments and blank lines, CRLF")
            << QByteArray("; hand-made\r\n\r\n[smodder]\r\n  Taal = 1 \r\n# note\r\nX=1\r\n")
            << QByteArray("; hand-made\r\n\r\n[smodder]\r\n  Taal =2\r\n# note\r\nX=1\r\n");
        QTest::newRow("repeated Taal: the first counts")
            << QByteArray("[SMODDER]\nTaal=1\nTaal=3\n")
            << QByteArray("[SMODDER]\nTaal=2\nTaal=3\n");
        // The new line goes directly after PWrd, before the blank line that parts the sections,
        // and takes over the CRLF. The last line, which has no line end, gets none.
        QTest::newRow("no Taal: added after the section's last key")
            << QByteArray("[SMODDER]\r\nPWrd=ZON\r\n\r\n[Other]\r\nk=v")
            << QByteArray("[SMODDER]\r\nPWrd=ZON\r\nTaal=2\r\n\r\n[Other]\r\nk=v");
        // The unfinished last line must be ended first, or the new section header would run on
        // behind "k=v".
        QTest::newRow("no section, no last line end")
            << QByteArray("[Other]\nk=v") << QByteArray("[Other]\nk=v\n[SMODDER]\nTaal=2\n");
        // The byte-order mark must not hide the section header behind it. The changed line keeps
        // its own CRLF although the line before it ends in a bare LF.
        QTest::newRow("mixed line ends and a byte-order mark")
            << QByteArray("\xEF\xBB\xBF[SMODDER]\r\nData=/tmp\nTaal=0\r\n;end\n")
            << QByteArray("\xEF\xBB\xBF[SMODDER]\r\nData=/tmp\nTaal=2\r\n;end\n");
        QTest::newRow("a commented Taal stays") << QByteArray("[SMODDER]\n;Taal=1\nTaal=0\n")
                                                << QByteArray("[SMODDER]\n;Taal=1\nTaal=2\n");
    }
    // Uses IniFile directly, since a hub's ReadIniFile() may also write Data and disturb the
    // comparison. The result is compared as raw bytes, so line ends and the byte-order mark count.
    void writeChangesOnlyItsLine() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        const QString path = programDir() + QStringLiteral("SMODDER.ini");
        writeAll(path, before);
        IniFile(path).WriteInteger(QStringLiteral("SMODDER"), QStringLiteral("Taal"), 2);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), after);
        // The default 9 differs from the written value, so a key that is not found cannot pass.
        // With a repeated Taal this also shows that reading, like writing, uses the first one.
        QCOMPARE(IniFile(path).ReadInteger(QStringLiteral("SMODDER"), QStringLiteral("Taal"), 9),
                 2);
    }

    // A school sets the password and the language once, for every user: in
    // the system-wide file and in the file beside a program directory that
    // cannot be written (here: "create.tst" is a directory, so even root
    // cannot create the test file). Each row gives the system-wide file, the
    // file beside the program and the user's own file ("-" for none).
    void systemWideSettings_data() {
        QTest::addColumn<QByteArray>("system");
        QTest::addColumn<QByteArray>("beside");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("password");
        const QByteArray none = "-";
        QTest::newRow("no files: the desktop's language") << none << none << none << 1 << " ";
        QTest::newRow("system password locks printing")
            << QByteArray("[SMODDER]\nPWrd=School\n") << none << none << 1 << "School";
        QTest::newRow("the user's password cannot replace it")
            << QByteArray("[SMODDER]\nPWrd=School\n") << none
            << QByteArray("[SMODDER]\nPWrd=Thuis\n") << 1 << "School";
        QTest::newRow("nor can an empty one clear it")
            << QByteArray("[smodder]\npwrd=School\n") << none << QByteArray("[SMODDER]\nPWrd=\n")
            << 1 << "School";
        QTest::newRow("a blank system password leaves the user's")
            << QByteArray("[SMODDER]\nPWrd= \n") << none << QByteArray("[SMODDER]\nPWrd=Thuis\n")
            << 1 << "Thuis";
        QTest::newRow("system password cut to 24")
            << QByteArray("[SMODDER]\nPWrd=ABCDEFGHIJKLMNOPQRSTUVWXYZ0123\n") << none << none << 1
            << "ABCDEFGHIJKLMNOPQRSTUVWX";
        QTest::newRow("system language for a user without one")
            << QByteArray("[SMODDER]\nTaal=2\n") << none << QByteArray("[SMODDER]\nPWrd=x\n") << 2
            << "x";
        QTest::newRow("the user's own language wins")
            << QByteArray("[SMODDER]\nTaal=2\n") << none << QByteArray("[SMODDER]\nTaal=3\n") << 3
            << " ";
        QTest::newRow("an invalid system language leaves the desktop's")
            << QByteArray("[SMODDER]\nTaal=99\n") << none << none << 1 << " ";
        QTest::newRow("the file beside the program")
            << none << QByteArray("[SMODDER]\nTaal=3\nPWrd=Klas\n")
            << QByteArray("[SMODDER]\nPWrd=Thuis\n") << 3 << "Klas";
        QTest::newRow("the system-wide file comes first")
            << QByteArray("[SMODDER]\nTaal=0x2\nPWrd=School\n")
            << QByteArray("[SMODDER]\nTaal=3\nPWrd=Klas\n") << none << 2 << "School";
        QTest::newRow("beside fills in what the system file lacks")
            << QByteArray("[SMODDER]\nTaal=0\n") << QByteArray("[SMODDER]\nPWrd=Klas\n") << none
            << 0 << "Klas";
        QTest::newRow("another section is not read")
            << QByteArray("[VERF]\nTaal=2\nPWrd=School\n") << none << none << 1 << " ";
    }
    void systemWideSettings() {
        QFETCH(QByteArray, system);
        QFETCH(QByteArray, beside);
        QFETCH(QByteArray, user);
        QFETCH(int, taal);
        QFETCH(QString, password);

        const QString systemDir = dir.path() + QStringLiteral("/etc/");
        QVERIFY(QDir().mkpath(systemDir));
        QVERIFY(QDir().mkpath(programDir() + QStringLiteral("create.tst")));
        auto hub = makeHubWithSystemSettingsIn(systemDir);
        QCOMPARE(hub->Settings.IniFileName, Paths::ConfigDir() + QStringLiteral("/SMODDER.ini"));
        QCOMPARE(hub->Settings.SystemIniFileNames,
                 QStringList({systemDir + QStringLiteral("SMODDER.ini"),
                              programDir() + QStringLiteral("SMODDER.ini")}));
        QFile::remove(hub->Settings.IniFileName);
        const struct {
            QString path;
            QByteArray text;
        } files[] = {{hub->Settings.SystemIniFileNames[0], system},
                     {hub->Settings.SystemIniFileNames[1], beside},
                     {hub->Settings.IniFileName, user}};
        for (const auto& f : files)
            if (f.text != "-")
                writeAll(f.path, f.text);

        // A German desktop: the language of a user whose files give none.
        const QLocale before;
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        hub->ReadIniFile();
        QLocale::setDefault(before);
        QCOMPARE(int(Taal), taal);
        QCOMPARE(hub->Printing.PrintPassword, password);

        // Every write goes to the user's own file; the others stay as they were.
        hub->WriteIniFile();
        QVERIFY(readAll(hub->Settings.IniFileName).contains(QStringLiteral("Taal=%1").arg(taal)));
        for (int i = 0; i < 2; ++i)
            QCOMPARE(readAll(files[i].path).toUtf8(), files[i].text == "-" ? "" : files[i].text);
        QFile::remove(hub->Settings.IniFileName);
    }

    // With a program directory that can be written, the file beside the
    // program is the user's own (read and written as such), not a system one.
    void writableProgramDirectoryHasNoFileBesideIt() {
        // This directory is never created: the list names the system-wide file whether or not it
        // exists.
        const QString systemDir = dir.path() + QStringLiteral("/etc/");
        auto hub = makeHubWithSystemSettingsIn(systemDir);
        QCOMPARE(hub->Settings.SystemIniFileNames,
                 QStringList{systemDir + QStringLiteral("SMODDER.ini")});
    }

    // An installed program (its files in the data directory apart from it)
    // keeps the user's settings in the user's settings directory even where it
    // could write beside itself, and leaves no test file there.
    void installedProgramNeverWritesBesideItself() {
        const QString program = programDir() + QStringLiteral("usr/games/");
        QVERIFY(QDir().mkpath(program));
        QVERIFY(QDir().mkpath(program + Paths::ProgramFilesFromProgram()));
        Paths::SetProgramForTesting(program, QStringLiteral("smodder"));
        TFMuziek hub(testsupport::TestBoxes(), testsupport::TestClock());
        QCOMPARE(hub.Settings.IniFileName, Paths::ConfigDir() + QStringLiteral("/SMODDER.ini"));
        QCOMPARE(hub.Settings.SystemIniFileNames.value(1), program + QStringLiteral("SMODDER.ini"));
        QVERIFY(!QFile::exists(program + QStringLiteral("create.tst")));
    }

    void failedWriteNamesThePath() {
        auto hub = makeHub();
        // Set after construction, because the constructor would choose a path that works.
        // Directory "gone" does not exist, so the read finds no Data, falls back to WindowsDir and
        // fails when it tries to write that.
        hub->Settings.IniFileName = dir.path() + QStringLiteral("/gone/SMODDER.ini");
        try {
            hub->ReadIniFile();
            QFAIL("the write of Data should have failed");
        } catch (const EIniFileError& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("Unable to write to ") + hub->Settings.IniFileName);
        }
    }

    // The write of "Data" fails (the file's name leaves no room for the name
    // of the new file that replaces it), and the password is still in force.
    void failedWriteKeepsThePassword() {
        auto hub = makeHub();
        // The name is 250 + 4 = 254 characters long, just under the usual limit of 255, so the
        // file itself can be created but a noticeably longer name beside it cannot.
        hub->Settings.IniFileName =
            programDir() + QString(250, QLatin1Char('s')) + QStringLiteral(".ini");
        // The unusable Data is what makes ReadIniFile() write, and so fail, at all.
        writeAll(hub->Settings.IniFileName, "[SMODDER]\nData=/no/such/place\nPWrd=Geheim\n");
        // The exception leaves ReadIniFile(), so the password has to be stored by then; otherwise
        // a failed write would leave printing unlocked.
        QVERIFY_THROWS_EXCEPTION(EIniFileError, hub->ReadIniFile());
        QCOMPARE(hub->Printing.PrintPassword, QStringLiteral("Geheim"));
    }
};

SMODDER_TEST_MAIN(SettingsFileTest)
#include "settings_file_test.moc"
