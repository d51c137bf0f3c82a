// SPDX-License-Identifier: GPL-3.0-or-later
// A settings file saved by a Windows editor as "Unicode" (UTF-16 with its
// byte-order mark, either byte order) reads as text and is written back in
// its own encoding, every other character kept; UTF-16 that does not decode
// reads as empty and is never written. A link to a file of the user's (a
// dotfile manager's) is written through and stays a link.
#include <QtTest>

#include <QStringEncoder>
#include <QTemporaryDir>
#include <unistd.h>

#include "platform/base/ini_file.h"
#include "support/test_main.h"

namespace {
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void writeAll(const QString& path, const QByteArray& data) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}
QByteArray utf16(QStringConverter::Encoding encoding, const QString& text) {
    QStringEncoder encode(encoding, QStringConverter::Flag::WriteBom);
    return encode(text);
}
} // namespace

class SettingsEncodingTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("SMODDER.ini")); }

  private slots:
    void utf16IsReadAndWrittenBackAsUtf16_data() {
        QTest::addColumn<int>("encoding");
        QTest::newRow("little-endian") << int(QStringConverter::Utf16LE);
        QTest::newRow("big-endian") << int(QStringConverter::Utf16BE);
    }
    void utf16IsReadAndWrittenBackAsUtf16() {
        QFETCH(int, encoding);
        const auto e = QStringConverter::Encoding(encoding);
        const QString before = QStringLiteral("; école\r\n[SMODDER]\r\nTaal=2\r\nPWrd=Geheim\r\n");
        writeAll(path(), utf16(e, before));
        IniFile ini(path());
        QCOMPARE(ini.ReadFailure(), FileFailure::None);
        QCOMPARE(ini.ReadInteger(QStringLiteral("SMODDER"), QStringLiteral("Taal"), 0), 2);
        QCOMPARE(ini.ReadString(QStringLiteral("SMODDER"), QStringLiteral("PWrd"), QString()),
                 QStringLiteral("Geheim"));
        ini.WriteInteger(QStringLiteral("SMODDER"), QStringLiteral("Taal"), 3);
        ini.WriteString(QStringLiteral("SMODDER"), QStringLiteral("Data"),
                        QStringLiteral("/tmp/é"));
        QCOMPARE(readAll(path()),
                 utf16(e, QStringLiteral(
                              "; école\r\n[SMODDER]\r\nTaal=3\r\nPWrd=Geheim\r\nData=/tmp/é\r\n")));
    }

    void brokenUtf16IsNeverWritten() {
        // Half a character at the end.
        const QByteArray broken = QByteArray("\xFF\xFE[\0S\0M", 7);
        writeAll(path(), broken);
        IniFile ini(path());
        QCOMPARE(ini.ReadFailure(), FileFailure::Unreadable);
        QCOMPARE(ini.ReadInteger(QStringLiteral("SMODDER"), QStringLiteral("Taal"), 7), 7);
        QVERIFY_THROWS_EXCEPTION(
            EIniFileError, ini.WriteInteger(QStringLiteral("SMODDER"), QStringLiteral("Taal"), 2));
        QCOMPARE(readAll(path()), broken);
    }

    void linkToTheUsersFileIsWrittenThrough() {
        const QString real = dir.filePath(QStringLiteral("dotfiles/smodder.ini"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("dotfiles"))));
        writeAll(real, "[SMODDER]\nTaal=1\n");
        QFile::remove(path());
        QVERIFY(QFile::link(real, path()));
        IniFile(path()).WriteInteger(QStringLiteral("SMODDER"), QStringLiteral("Taal"), 2);
        QVERIFY(QFileInfo(path()).isSymLink());
        QCOMPARE(readAll(real), QByteArray("[SMODDER]\nTaal=2\n"));
        QFile::remove(path());
    }
};

SMODDER_TEST_MAIN(SettingsEncodingTest)
#include "settings_encoding_test.moc"
