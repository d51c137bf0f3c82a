// SPDX-License-Identifier: GPL-3.0-or-later
// Files that are not what they should be: a FIFO with no writer, a link to
// /dev/zero, a directory, a file far too large. Every reader of the program
// (the shape files' in their own test) refuses them at once (nothing blocks, nothing fills the
// memory) with the outcome of a missing or unreadable file of its kind, and the user's file stays
// as it was.
#include <QtTest>

#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/audio/media_player.h"
#include "platform/base/file_reading.h"
#include "platform/base/ini_file.h"
#include "platform/base/lz_expand.h"
#include "platform/graphics/bitmap.h"
#include "support/test_main.h"

namespace {

enum class Special { Fifo, LinkToZero, Directory, Huge };

// Makes `path` into the special file; false when the system refuses.
bool make(Special kind, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Special::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case Special::LinkToZero:
        return ::symlink("/dev/zero", name.constData()) == 0;
    case Special::Directory:
        return ::mkdir(name.constData(), 0700) == 0;
    case Special::Huge: {
        // Sparse: a gigabyte that takes no disk.
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.resize(qint64(1) << 30);
    }
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Special)

class UnreadableFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString special(Special kind, const QString& name) {
        const QString path = dir.filePath(name);
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (!make(kind, path))
            qFatal("cannot make %s", qPrintable(path));
        return path;
    }

  private slots:
    void cases_data() {
        QTest::addColumn<Special>("kind");
        QTest::newRow("FIFO") << Special::Fifo;
        QTest::newRow("link to /dev/zero") << Special::LinkToZero;
        QTest::newRow("directory") << Special::Directory;
        QTest::newRow("huge") << Special::Huge;
    }

    void theOpenRefuses_data() { cases_data(); }
    void theOpenRefuses() {
        QFETCH(Special, kind);
        const QString path = special(kind, QStringLiteral("file"));
        const FileContents read = ReadRegularFile(path, FileLimit::kSettings);
        QVERIFY(!read.Ok());
        QCOMPARE(read.failure,
                 kind == Special::Huge ? FileFailure::TooLarge : FileFailure::NotRegular);
        QVERIFY(read.data.isEmpty());
    }

    void aRegularFileReadsWholeAndMissingIsMissing() {
        const QString path = dir.filePath(QStringLiteral("plain"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[SMODDER]\nTaal=2\n");
        f.close();
        const FileContents read = ReadRegularFile(path, 17);
        QVERIFY(read.Ok());
        QCOMPARE(read.data, QByteArray("[SMODDER]\nTaal=2\n"));
        QCOMPARE(ReadRegularFile(path, 16).failure, FileFailure::TooLarge);
        QCOMPARE(ReadRegularFile(dir.filePath(QStringLiteral("none")), 16).failure,
                 FileFailure::Missing);
    }

    // The settings read as defaults; a write is refused as for an
    // unreadable file, and the special file stays what it was.
    void settingsFile_data() { cases_data(); }
    void settingsFile() {
        QFETCH(Special, kind);
        const QString path = special(kind, QStringLiteral("SMODDER.ini"));
        IniFile ini(path);
        QCOMPARE(ini.ReadInteger(QStringLiteral("SMODDER"), QStringLiteral("Taal"), 7), 7);
        QCOMPARE(ini.ReadString(QStringLiteral("SMODDER"), QStringLiteral("Data"), "-"), "-");
        QVERIFY_THROWS_EXCEPTION(
            EIniFileError, ini.WriteInteger(QStringLiteral("SMODDER"), QStringLiteral("Taal"), 2));
        const QFileInfo after(path);
        QCOMPARE(after.isSymLink(), kind == Special::LinkToZero);
        QCOMPARE(after.isDir(), kind == Special::Directory);
    }

    void picture_data() { cases_data(); }
    void picture() {
        QFETCH(Special, kind);
        const QString path = special(kind, QStringLiteral("kltemp.bmp"));
        Bitmap b;
        QVERIFY_THROWS_EXCEPTION(EBitmapError, b.LoadFromFile(path));
        lz::OFSTRUCT of;
        QCOMPARE(lz::LZOpenFile(path, of, lz::OF_READ), lz::HFILE_ERROR);
        QCOMPARE(of.nErrCode, int(lz::ERROR_ACCESS_DENIED));
    }

    void waveFile_data() { cases_data(); }
    void waveFile() {
        QFETCH(Special, kind);
        const QString path = special(kind, QStringLiteral("bingo.wav"));
        QString error;
        QVERIFY(DecodeSoundFile(path, &error).empty());
        QVERIFY(!error.isEmpty());
    }
};

SMODDER_TEST_MAIN(UnreadableFilesTest)
#include "unreadable_files_test.moc"
