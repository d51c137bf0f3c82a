// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer of the program's files, with every kind of file in the
// place it writes: nothing, a regular file, a link to a file of the user's,
// a link to a device, a dangling link, a FIFO, a directory. A file the
// program makes for itself replaces what is there with a regular file and
// never touches what a link names; the user's settings file is written
// through a link to a regular file and nowhere else. Each case runs as root
// and as an ordinary user (a child process with another uid), and what a
// link names is checked byte for byte afterwards. A failed write at any step,
// and a real full disk, leave the old file as it was.
#include <QtTest>

#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/file_writing.h"
#include "platform/base/ini_file.h"
#include "platform/graphics/picture_cache.h"
#include "support/test_main.h"
#include "support/test_seams.h"

namespace {

const QByteArray kOld = "old content\n";
const QByteArray kNew = "new content, longer than the old\n";
const QByteArray kOther = "the user's other file\n";

enum class Place { Nothing, Regular, LinkToFile, LinkToDevice, Dangling, Fifo, Directory };

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool writeAll(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

mode_t typeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// A character device of our own to link to: as root a real one (the null
// device's numbers, made in the test's folder, never /dev itself); as
// another user the machine's /dev/null, which no user can replace.
QString deviceIn(const QString& dir) {
    const QString path = dir + QStringLiteral("/device");
    if (::getuid() == 0 && (typeOf(path) == S_IFCHR || ::mknod(QFile::encodeName(path).constData(),
                                                               S_IFCHR | 0666, makedev(1, 3)) == 0))
        return path;
    return QStringLiteral("/dev/null");
}

// Lays out `place` at `dir`/file; the file a link names is `dir`/other.
bool lay(Place place, const QString& dir) {
    const QString path = dir + QStringLiteral("/file");
    const QByteArray name = QFile::encodeName(path);
    const QByteArray other = QFile::encodeName(dir + QStringLiteral("/other"));
    switch (place) {
    case Place::Nothing:
        return true;
    case Place::Regular:
        return writeAll(path, kOld);
    case Place::LinkToFile:
        return writeAll(dir + QStringLiteral("/other"), kOther) &&
               ::symlink(other.constData(), name.constData()) == 0;
    case Place::LinkToDevice:
        return ::symlink(QFile::encodeName(deviceIn(dir)).constData(), name.constData()) == 0;
    case Place::Dangling:
        return ::symlink(other.constData(), name.constData()) == 0;
    case Place::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case Place::Directory:
        return ::mkdir(name.constData(), 0700) == 0;
    }
    return false;
}

// Writes by `rule` over `place` and checks the outcome; the reason it fails,
// or an empty text.
QString check(Place place, WriteRule rule, const QString& dir) {
    if (!lay(place, dir))
        return QStringLiteral("cannot lay out the case");
    const QString path = dir + QStringLiteral("/file");
    const QString other = dir + QStringLiteral("/other");
    const QString device = place == Place::LinkToDevice ? deviceIn(dir) : QString();
    const WriteOutcome outcome = WriteFileSafely(path, kNew, rule);
    const bool own = rule == WriteRule::Own;
    const bool written = place == Place::Nothing || place == Place::Regular ||
                         place == Place::LinkToFile || (own && place != Place::Directory);
    if (outcome.Ok() != written)
        return QStringLiteral("written: %1, expected %2").arg(outcome.Ok()).arg(written);
    // What a link names is untouched, except the user's file written through.
    if (place == Place::LinkToFile && readAll(other) != (own ? kOther : kNew))
        return QStringLiteral("the linked file holds ") + QString::fromUtf8(readAll(other));
    if (place == Place::LinkToDevice && typeOf(device) != S_IFCHR)
        return QStringLiteral("the device is no device any more");
    if (place == Place::Dangling && typeOf(other) != 0)
        return QStringLiteral("a dangling link's target was made");
    // The name itself.
    const mode_t type = typeOf(path);
    if (written && !own && place == Place::LinkToFile)
        return type == S_IFLNK ? QString() : QStringLiteral("the user's link is gone");
    if (written)
        return type == S_IFREG && readAll(path) == kNew ? QString()
                                                        : QStringLiteral("no regular new file");
    const mode_t before = place == Place::Fifo        ? S_IFIFO
                          : place == Place::Directory ? S_IFDIR
                                                      : S_IFLNK;
    if (type != before)
        return QStringLiteral("what stood there was changed");
    // No new file is left beside it.
    if (QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size() !=
        (place == Place::LinkToDevice && device.startsWith(dir) ? 2 : 1))
        return QStringLiteral("a file was left behind");
    return QString();
}

// Runs `check` in a child process as the ordinary user `uid`.
QString checkAs(uid_t uid, Place place, WriteRule rule, const QString& dir) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return QStringLiteral("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        QString result = (::setresgid(uid, uid, uid) == 0 && ::setresuid(uid, uid, uid) == 0)
                             ? check(place, rule, dir)
                             : QStringLiteral("cannot become the user");
        const QByteArray text = result.toUtf8();
        (void)!::write(pipeFds[1], text.constData(), size_t(text.size()));
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    QByteArray text;
    char buf[256];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;)
        text.append(buf, n);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return QString::fromUtf8(text);
}

} // namespace

Q_DECLARE_METATYPE(Place)
Q_DECLARE_METATYPE(WriteRule)
Q_DECLARE_METATYPE(FileWritingForTesting::Step)

class FileWritingTest : public QObject {
    Q_OBJECT

    // A fresh folder for a case, open to the ordinary user too.
    QString freshDir(QTemporaryDir& dir) {
        const QString path = dir.filePath(QStringLiteral("case"));
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
        ::chmod(QFile::encodeName(path).constData(), 0777);
        return path;
    }

  private slots:
    void cleanup() { FileWritingForTesting::FailAt(FileWritingForTesting::Step::None); }

    void everyPlace_data() {
        QTest::addColumn<Place>("place");
        QTest::addColumn<WriteRule>("rule");
        const std::pair<const char*, Place> places[] = {
            {"nothing", Place::Nothing},           {"regular file", Place::Regular},
            {"link to a file", Place::LinkToFile}, {"link to a device", Place::LinkToDevice},
            {"dangling link", Place::Dangling},    {"FIFO", Place::Fifo},
            {"directory", Place::Directory}};
        for (const auto& [name, place] : places) {
            QTest::addRow("own file, %s", name) << place << WriteRule::Own;
            QTest::addRow("user's file, %s", name) << place << WriteRule::User;
        }
    }
    void everyPlace() {
        QFETCH(Place, place);
        QFETCH(WriteRule, rule);
        QTemporaryDir dir;
        const QString result = check(place, rule, freshDir(dir));
        QVERIFY2(result.isEmpty(), qPrintable(result));
    }

    void everyPlaceAsAnOrdinaryUser_data() { everyPlace_data(); }
    void everyPlaceAsAnOrdinaryUser() {
        if (::getuid() != 0)
            QSKIP("needs root to become another user (this run is that user already)");
        QFETCH(Place, place);
        QFETCH(WriteRule, rule);
        QTemporaryDir dir;
        const QString result = checkAs(65534, place, rule, freshDir(dir));
        QVERIFY2(result.isEmpty(), qPrintable(result));
    }

    // The user's file keeps its permissions; a new one gets the umask's.
    void keepsTheFilesMode() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("SMODDER.ini"));
        QVERIFY(writeAll(path, kOld));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(WriteFileSafely(path, kNew, WriteRule::User).Ok());
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0600));
    }

    // Every step of a write failing as a full disk would: the old file
    // stays byte for byte and nothing is left beside it.
    void failedStepKeepsTheOldFile_data() {
        QTest::addColumn<FileWritingForTesting::Step>("step");
        QTest::newRow("write") << FileWritingForTesting::Step::Write;
        QTest::newRow("sync") << FileWritingForTesting::Step::Sync;
        QTest::newRow("commit") << FileWritingForTesting::Step::Commit;
    }
    void failedStepKeepsTheOldFile() {
        QFETCH(FileWritingForTesting::Step, step);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("SMODDER.ini"));
        QVERIFY(writeAll(path, "[SMODDER]\nTaal=2\nPWrd=Geheim\n"));
        FileWritingForTesting::FailAt(step);
        IniFile ini(path);
        QVERIFY_THROWS_EXCEPTION(
            EIniFileError, ini.WriteInteger(QStringLiteral("SMODDER"), QStringLiteral("Taal"), 3));
        QCOMPARE(readAll(path), QByteArray("[SMODDER]\nTaal=2\nPWrd=Geheim\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // A real full disk: a small tmpfs in a mount namespace of a child
    // process of its own, filled up, then a settings write.
    void fullDiskKeepsTheOldFile() {
        if (::getuid() != 0)
            QSKIP("a private mount namespace needs root");
        QTemporaryDir dir;
        const QByteArray mountPoint = QFile::encodeName(dir.path());
        const pid_t child = ::fork();
        if (child == 0) {
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
                ::_exit(77);
            const QString path = dir.filePath(QStringLiteral("SMODDER.ini"));
            const QByteArray old = "[SMODDER]\nTaal=2\nData=/tmp\nPWrd=Geheim\n";
            if (!writeAll(path, old))
                ::_exit(2);
            // Fill every block that is left.
            QFile filler(dir.filePath(QStringLiteral("filler")));
            filler.open(QIODevice::WriteOnly);
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
            filler.close();
            bool raised = false;
            try {
                IniFile(path).WriteString(QStringLiteral("SMODDER"), QStringLiteral("Taal"),
                                          QString(2000, QLatin1Char('3')));
            } catch (const EIniFileError&) {
                raised = true;
            }
            ::_exit(!raised ? 3 : readAll(path) != old ? 4 : 0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77)
            QSKIP("this system refuses a private mount namespace");
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    // The picture cache's own entries: a link in an entry's place (here to a
    // device) is replaced by the picture and what it names is untouched; a
    // FIFO in its place reads at once as no picture and is dropped.
    void pictureCacheEntries() {
        QTemporaryDir dir;
        const QString entry = dir.filePath(QStringLiteral("pictures/p-2x1-0.png"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("pictures"))));
        const QString device = deviceIn(dir.path());
        QCOMPARE(
            ::symlink(QFile::encodeName(device).constData(), QFile::encodeName(entry).constData()),
            0);
        QImage image(2, 1, QImage::Format_RGB32);
        image.fill(QColor(0, 0, 0));
        PictureCache::Write(entry, image);
        QCOMPARE(typeOf(device), mode_t(S_IFCHR));
        QCOMPARE(typeOf(entry), mode_t(S_IFREG));
        QCOMPARE(PictureCache::Read(entry, QSize(2, 1)).pixel(0, 0), qRgb(0, 0, 0));

        QVERIFY(QFile::remove(entry));
        QCOMPARE(::mkfifo(QFile::encodeName(entry).constData(), 0600), 0);
        QVERIFY(PictureCache::Read(entry, QSize(2, 1)).isNull());
        QCOMPARE(typeOf(entry), mode_t(0));
        // A broken entry too.
        QVERIFY(writeAll(entry, "not a picture"));
        QVERIFY(PictureCache::Read(entry, QSize(2, 1)).isNull());
        QCOMPARE(typeOf(entry), mode_t(0));
    }

    // The test whether the program's directory can be written never writes
    // through a link of the probe's name, nor empties another name of a file.
    void directoryProbeFollowsNoLink() {
        QTemporaryDir dir;
        QVERIFY(writeAll(dir.filePath(QStringLiteral("precious")), kOther));
        QCOMPARE(
            ::symlink("precious",
                      QFile::encodeName(dir.filePath(QStringLiteral("create.tst"))).constData()),
            0);
        QVERIFY(CanCreateFileIn(dir.path(), QStringLiteral("create.tst")));
        QCOMPARE(readAll(dir.filePath(QStringLiteral("precious"))), kOther);
        QVERIFY(::link(QFile::encodeName(dir.filePath(QStringLiteral("precious"))).constData(),
                       QFile::encodeName(dir.filePath(QStringLiteral("create.tst"))).constData()) ==
                0);
        QVERIFY(CanCreateFileIn(dir.path(), QStringLiteral("create.tst")));
        QCOMPARE(readAll(dir.filePath(QStringLiteral("precious"))), kOther);
        QCOMPARE(typeOf(dir.filePath(QStringLiteral("create.tst"))), mode_t(0));
    }
};

SMODDER_TEST_MAIN(FileWritingTest)
#include "file_writing_test.moc"
