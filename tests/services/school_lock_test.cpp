// SPDX-License-Identifier: GPL-3.0-or-later
// The school's print lock: a settings file for every user that exists but
// cannot be read keeps printing locked (and says which file on stderr); the
// school's password may be kept as a crypt(3) hash beside PWrd, so the file
// can stay readable by all, checked as typed and in lower case.
#include <QtTest>

#include <QTemporaryDir>
#include <crypt.h>
#include <cstdio>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "language/catalogue.h"
#include "platform/base/paths.h"
#include "platform/widgets/message_box.h"
#include "services/printing.h"
#include "services/settings_file.h"
#include "support/test_main.h"
#include "support/test_seams.h"

namespace {

void writeAll(const QString& path, const QByteArray& data) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// What `mkpasswd -m yescrypt` prints for `password`.
QByteArray yescrypt(const QByteArray& password) {
    char salt[CRYPT_GENSALT_OUTPUT_SIZE];
    if (!::crypt_gensalt_rn("$y$", 0, nullptr, 0, salt, sizeof salt))
        return QByteArray();
    crypt_data data{};
    const char* hash = ::crypt_r(password.constData(), salt, &data);
    return hash && hash[0] != '*' ? QByteArray(hash) : QByteArray();
}

// Captures what is written to stderr while it lives.
class StderrCapture {
  public:
    StderrCapture() : file_(std::tmpfile()) {
        std::fflush(stderr);
        saved_ = ::dup(2);
        ::dup2(::fileno(file_), 2);
    }
    ~StderrCapture() {
        Text();
        std::fclose(file_);
    }
    QByteArray Text() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, 2);
            ::close(saved_);
            saved_ = -1;
        }
        std::rewind(file_);
        QByteArray text;
        char buf[512];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, file_)) > 0;)
            text.append(buf, qsizetype(n));
        return text;
    }

  private:
    std::FILE* file_;
    int saved_ = -1;
};

} // namespace

class SchoolLockTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString systemFile() const { return dir.filePath(QStringLiteral("etc/SMODDER.ini")); }

    // Reads the settings as the start does, the school's file in etc/.
    PrintService readSettings() {
        Paths::SetSystemSettingsForTesting(dir.filePath(QStringLiteral("etc/")));
        SettingsFile settings;
        settings.Locate();
        settings.IniFileName = dir.filePath(QStringLiteral("user.ini"));
        PrintService printing(testsupport::TestBoxes());
        settings.Read(printing);
        return printing;
    }

  private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        Paths::SetProgramForTesting(dir.path() + QLatin1Char('/'), QStringLiteral("smodder"));
    }
    void init() {
        QFile::remove(systemFile());
        QDir(systemFile()).removeRecursively();
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("etc"))));
        writeAll(dir.filePath(QStringLiteral("user.ini")), "[SMODDER]\nPWrd=\n");
    }

    // A school file in a state no one can read: printing stays locked, no
    // text opens it, and stderr names the file.
    void unreadableSchoolFileLocks_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("directory") << "dir";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link loop") << "loop";
    }
    void unreadableSchoolFileLocks() {
        QFETCH(QString, kind);
        const QByteArray name = QFile::encodeName(systemFile());
        if (kind == QLatin1String("dir"))
            QVERIFY(QDir().mkpath(systemFile()));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else
            QCOMPARE(::symlink(name.constData(), name.constData()), 0);
        StderrCapture capture;
        const PrintService printing = readSettings();
        QVERIFY(capture.Text().contains(name));
        QVERIFY(printing.SchoolSettingsUnreadable);
        QVERIFY(printing.Locked());
        QVERIFY(!printing.Matches(QString()));
        QVERIFY(!printing.Matches(QStringLiteral(" ")));
    }

    // What an admin does first: the file readable by root only. A pupil's
    // start (an ordinary user) cannot read it and printing stays locked.
    void rootOnlySchoolFileLocksForAPupil() {
        if (::getuid() != 0)
            QSKIP("needs root to make a root-only file and become a pupil");
        writeAll(systemFile(), "[SMODDER]\nPWrd=Geheim\n");
        QVERIFY(QFile::setPermissions(systemFile(), QFile::ReadOwner | QFile::WriteOwner));
        ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
        ::chmod(QFile::encodeName(dir.filePath(QStringLiteral("user.ini"))).constData(), 0666);
        // Root itself reads the password.
        QCOMPARE(readSettings().PrintPassword, QStringLiteral("Geheim"));
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0)
                ::_exit(2);
            const PrintService printing = readSettings();
            ::_exit(printing.SchoolSettingsUnreadable && printing.Locked() &&
                            !printing.Matches(QStringLiteral("Geheim"))
                        ? 0
                        : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    // The password window is not shown: a message says why printing is locked.
    void lockedWindowSaysWhy() {
        QList<MessageBoxRequest> boxes;
        testsupport::TestBoxes().answer = [&boxes](const MessageBoxRequest& r) {
            boxes.append(r);
            return mbOK;
        };
        PrintService printing(testsupport::TestBoxes());
        printing.SchoolSettingsUnreadable = true;
        QVERIFY(!printing.PasswordAccepted(nullptr));
        testsupport::TestBoxes().answer = nullptr;
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, Tekst("password.school_unreadable"));
    }

    // The hash of the password in lower case opens with any letter case; a
    // hash of a mixed-case password opens with the text as typed.
    void hashedPassword_data() {
        QTest::addColumn<QByteArray>("hashOf");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        QTest::newRow("as made") << QByteArray("geheim") << "geheim" << true;
        QTest::newRow("capitals") << QByteArray("geheim") << "GEHEIM" << true;
        QTest::newRow("mixed") << QByteArray("geheim") << "GeHeim" << true;
        QTest::newRow("wrong") << QByteArray("geheim") << "geheime" << false;
        QTest::newRow("empty") << QByteArray("geheim") << "" << false;
        QTest::newRow("mixed-case hash, as typed") << QByteArray("GeHeim") << "GeHeim" << true;
        QTest::newRow("mixed-case hash, other case") << QByteArray("GeHeim") << "GEHEIM" << false;
        QTest::newRow("beyond ASCII") << QByteArray("école") << "ÉCOLE" << true;
    }
    void hashedPassword() {
        QFETCH(QByteArray, hashOf);
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        const QByteArray hash = yescrypt(hashOf);
        QVERIFY(hash.startsWith("$y$"));
        writeAll(systemFile(), "[SMODDER]\nPWrdHash=" + hash + "\n");
        const PrintService printing = readSettings();
        QVERIFY(printing.Locked());
        QCOMPARE(printing.PrintPasswordHash, QString::fromLatin1(hash));
        QCOMPARE(printing.Matches(typed), opens);
    }

    // The hash holds instead of the PWrd beside it and of the user's own; a
    // value libcrypt does not know locks and never opens.
    void hashComesFirst() {
        const QByteArray hash = yescrypt("school");
        writeAll(systemFile(), "[SMODDER]\nPWrd=Plain\nPWrdHash=" + hash + "\n");
        writeAll(dir.filePath(QStringLiteral("user.ini")), "[SMODDER]\nPWrd=Thuis\n");
        PrintService printing = readSettings();
        QVERIFY(printing.Matches(QStringLiteral("School")));
        QVERIFY(!printing.Matches(QStringLiteral("Plain")));
        QVERIFY(!printing.Matches(QStringLiteral("Thuis")));
        writeAll(systemFile(), "[SMODDER]\nPWrdHash=not a hash\n");
        printing = readSettings();
        QVERIFY(printing.Locked());
        QVERIFY(!printing.Matches(QStringLiteral("not a hash")));
    }
};

SMODDER_TEST_MAIN(SchoolLockTest)
#include "school_lock_test.moc"
