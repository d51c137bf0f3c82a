// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "language/catalogue.h"
#include "platform/base/file_writing.h"
#include "platform/base/lz_expand.h"
#include "platform/widgets/message_box.h"
#include "services/compressed_pictures.h"
#include "support/szdd_fixtures.h"
#include "support/test_main.h"
#include "support/test_seams.h"

using namespace testsupport;

namespace {

// The explicit length fixes the array at eight bytes, so in a built header the mode byte lands at
// index 8.
const QByteArray kSignature("SZDD\x88\xF0\x27\x33", 8);
// mscompress mangles files shorter than 16 bytes; fixtures are longer.
const QByteArray kSmall("a small picture file");

// An SZDD header: signature, mode, missing character, expanded length.
QByteArray szddHeader(char mode, quint32 length) {
    // The layout is 8 signature bytes, 1 mode byte, 1 missing character and 4 length bytes, 14 in
    // all, which is why the tables strip a real header with mid(14).
    QByteArray h = kSignature;
    h += mode;
    h += '\0';
    // The length goes out low byte first: 300 (0x012C) becomes 2C 01 00 00. Shifting keeps that
    // order the same on any host.
    for (int i = 0; i < 4; ++i)
        h += char((length >> (8 * i)) & 0xFF);
    return h;
}

// The message PakUit raised, or "no error".
template <typename F> QString raised(F&& f) {
    try {
        // Only EInstallError is turned into text; another exception type passes through this
        // helper.
        f();
    } catch (const EInstallError& e) {
        return QString::fromUtf8(e.what());
    }
    // Reached only when f returned normally. pathLimit expects these exact words, so both must
    // change together.
    return QStringLiteral("no error");
}

} // namespace

class PakUitTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // The hook adds a request here before it runs onPrompt, so a callback finds the current prompt
    // already counted.
    QList<MessageBoxRequest> prompts;
    QList<MsgButton> answers; // given to the prompts in turn; Cancel when used up
    std::function<void()> onPrompt;

    QString path(const QString& name) const { return dir.filePath(name); }
    QString dest() const { return path(QStringLiteral("kltemp.bmp")); }

  private slots:
    void init() {
        QVERIFY(dir.isValid());
        prompts.clear();
        answers.clear();
        onPrompt = nullptr;
        testsupport::TestBoxes().answer = [this](const MessageBoxRequest& r) {
            prompts << r;
            if (onPrompt)
                onPrompt();
            return answers.isEmpty() ? mbCancel : answers.takeFirst();
        };
    }
    void cleanup() {
        testsupport::TestBoxes().answer = nullptr;
        Taal = 0;
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
    }

    // Whatever the source holds, compressed or plain, the destination ends
    // up with the original bytes and PakUit returns their number.
    void expandsToTheOriginalBytes_data() {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray bmp = LineDrawingBmp(344, 416);
        QTest::newRow("compressed drawing") << Compress(bmp) << bmp;
        QTest::newRow("plain drawing") << bmp << bmp;
        QByteArray noise(70000, '\0');
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919) ^ (i >> 5));
        QTest::newRow("compressed noise") << Compress(noise) << noise;
        QTest::newRow("plain empty file") << QByteArray() << QByteArray();
        QTest::newRow("shorter than the signature") << QByteArray("SZDD") << QByteArray("SZDD");
        const QByteArray qbasic = QByteArray("SZ \x88\xF0\x27\x33\xD1", 8) + "rest";
        QTest::newRow("other signature copied") << qbasic << qbasic;
        // Hand-made streams: the history starts as spaces at 4096 - 16, and a
        // reference copies byte by byte, so it may overlap what it writes.
        QTest::newRow("reference into the blank history")
            << szddHeader('A', 4) + QByteArray("\x01"
                                               "A"
                                               "\x00\x00",
                                               4)
            << QByteArray("A   ");
        QTest::newRow("overlapping reference") << szddHeader('A', 5) + QByteArray("\x01"
                                                                                  "B"
                                                                                  "\xF0\xF1",
                                                                                  4)
                                               << QByteArray("BBBBB");
    }
    void expandsToTheOriginalBytes() {
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, expected);
        WriteFile(path("picture.bmp"), source);
        const qint32 written = PakUit(path("picture.bmp"), dest(), testsupport::TestBoxes());
        QCOMPARE(written, qint32(expected.size()));
        QCOMPARE(ReadFile(dest()), expected);
        QCOMPARE(prompts.size(), 0);
    }

    // Broken files give the numbered unpacking message in the wording of the
    // calling window; the previous temporary file stays as it was.
    void brokenFilesGiveTheNumberedMessage_data() {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("code");
        const QByteArray bmp = LineDrawingBmp(120, 90);
        const QByteArray good = Compress(bmp);
        QByteArray modeB = good;
        modeB[8] = 'B';
        QTest::newRow("mode byte not A") << modeB << -8;
        QTest::newRow("truncated stream") << good.left(good.size() / 2) << -3;
        QTest::newRow("header cut short") << good.left(11) << -3;
        QTest::newRow("signature only") << kSignature << -3;
        QTest::newRow("header longer than the data")
            << szddHeader('A', quint32(bmp.size() + 1)) + good.mid(14) << -3;
        QTest::newRow("header shorter than the data")
            << szddHeader('A', quint32(bmp.size() - 1)) + good.mid(14) << -3;
        QTest::newRow("length beyond any picture") << szddHeader('A', 0xFFFFFFF0u) + "\xFF"
                                                                                     "ab"
                                                   << -3;
    }
    void brokenFilesGiveTheNumberedMessage() {
        QFETCH(QByteArray, source);
        QFETCH(int, code);
        WriteFile(path("picture.bmp"), source);
        WriteFile(dest(), "previous picture");
        const QString n = QString::number(code);
        // In the interface language.
        const QString texts[] = {"Fout bij uitpakken bestand (LZerror# " + n + ")",
                                 "Fehler beim Entpacken der Datei (LZerror# " + n + ")",
                                 "Error unpacking file (LZerror# " + n + ")",
                                 QString::fromUtf8("Erreur lors de la décompression du fichier "
                                                   "(LZerror# ") +
                                     n + ")"};
        for (int language = 0; language < 4; ++language) {
            Taal = qint8(language);
            QCOMPARE(raised([&] { PakUit(path("picture.bmp"), dest(), testsupport::TestBoxes()); }),
                     texts[language]);
        }
        Taal = 0;
        QCOMPARE(ReadFile(dest()), QByteArray("previous picture"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2); // no work file left behind
    }

    // A missing source asks to retry, in the interface language; Cancel ends
    // in the source-open message with the system's code, in that language too.
    void missingSourceAsksAndCancelGivesTheCode_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("message");
        QTest::newRow("nl file") << 0 << "gone.bmp"
                                 << "Het bestand %1 is niet te vinden."
                                 << QStringList{"&Annuleer", "&Herhaal"}
                                 << "Fout bronbestand (LZopen# -2)";
        QTest::newRow("en file") << 2 << "gone.bmp"
                                 << "Cannot find the file %1." << QStringList{"&Cancel", "&Retry"}
                                 << "Error in the source file (LZopen# -2)";
        QTest::newRow("fr directory")
            << 3 << "nodir/gone.bmp"
            << "Le fichier %1 est introuvable." << QStringList{"&Annuler", "&Recommencer"}
            << "Erreur dans le fichier source (LZopen# -3)";
    }
    void missingSourceAsksAndCancelGivesTheCode() {
        QFETCH(int, language);
        QFETCH(QString, source);
        QFETCH(QString, text);
        QFETCH(QStringList, buttons);
        QFETCH(QString, message);
        Taal = qint8(language);
        WriteFile(dest(), "previous picture");
        QCOMPARE(raised([&] { PakUit(path(source), dest(), testsupport::TestBoxes()); }), message);
        QCOMPARE(prompts.size(), 1);
        QCOMPARE(prompts[0].text, text.arg(QDir::toNativeSeparators(path(source))));
        QStringList captions;
        for (const auto& b : prompts[0].buttons)
            captions << b.caption;
        QCOMPARE(captions, buttons);
        QCOMPARE(ReadFile(dest()), QByteArray("previous picture"));
    }

    void retryFindsTheFileOnceItIsThere() {
        const QByteArray bmp = LineDrawingBmp(40, 30);
        answers = {mbRetry, mbRetry};
        onPrompt = [&] {
            if (prompts.size() == 2) // the file turns up while the second prompt is open
                WriteFile(path("late.bmp"), Compress(bmp));
        };
        QCOMPARE(PakUit(path("late.bmp"), dest(), testsupport::TestBoxes()), qint32(bmp.size()));
        QCOMPARE(prompts.size(), 2);
        QCOMPARE(ReadFile(dest()), bmp);
    }

    void openFailuresGiveTheOpenMessages_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("message");
        QTest::newRow("source is a directory") << "adir"
                                               << "kltemp.bmp"
                                               << "Fout bronbestand (LZopen# -5)";
        QTest::newRow("data directory missing") << "picture.bmp"
                                                << "nodir/kltemp.bmp"
                                                << "Fout doelbestand (LZopen# -3)";
        QTest::newRow("destination is a directory") << "picture.bmp"
                                                    << "adir"
                                                    << "Fout doelbestand (LZopen# -5)";
    }
    void openFailuresGiveTheOpenMessages() {
        QFETCH(QString, source);
        QFETCH(QString, destination);
        QFETCH(QString, message);
        WriteFile(path("picture.bmp"), Compress(kSmall));
        QVERIFY(QDir(dir.path()).mkdir("adir"));
        QCOMPARE(raised([&] { PakUit(path(source), path(destination), testsupport::TestBoxes()); }),
                 message);
        QCOMPARE(prompts.size(), 0);
    }

    // 145 characters are allowed; one more is refused before any file is
    // opened (so a missing source is not even asked for).
    void pathLimit_data() {
        QTest::addColumn<int>("sourceLength");
        QTest::addColumn<int>("destinationLength");
        QTest::addColumn<QString>("message");
        QTest::newRow("both at the limit") << 145 << 145 << "no error";
        QTest::newRow("source too long") << 146 << 145 << "Fout bronbestand (LZopen# -206)";
        QTest::newRow("destination too long") << 145 << 146 << "Fout doelbestand (LZopen# -206)";
    }
    void pathLimit() {
        QFETCH(int, sourceLength);
        QFETCH(int, destinationLength);
        QFETCH(QString, message);
        auto named = [&](int length, const QString& tail) {
            const QString head = dir.path() + QLatin1Char('/');
            return head + QString(length - head.size() - tail.size(), QLatin1Char('x')) + tail;
        };
        const QString source = named(sourceLength, QStringLiteral(".bmp"));
        const QString destination = named(destinationLength, QStringLiteral("kltemp.bmp"));
        QCOMPARE(source.size(), sourceLength);
        if (sourceLength <= 145)
            WriteFile(source, Compress(kSmall));
        QCOMPARE(raised([&] { PakUit(source, destination, testsupport::TestBoxes()); }), message);
        QCOMPARE(prompts.size(), 0);
        QCOMPARE(QFileInfo::exists(destination), message == "no error");
    }

    // A link planted under the temporary name is replaced, never followed.
    void plantedLinkIsReplacedNotFollowed() {
        WriteFile(path("victim.txt"), "keep me");
        QVERIFY(QFile::link(path("victim.txt"), dest()));
        WriteFile(path("picture.bmp"), Compress(kSmall));
        QCOMPARE(PakUit(path("picture.bmp"), dest(), testsupport::TestBoxes()),
                 qint32(kSmall.size()));
        QCOMPARE(ReadFile(path("victim.txt")), QByteArray("keep me"));
        QVERIFY(!QFileInfo(dest()).isSymLink());
        QCOMPARE(ReadFile(dest()), kSmall);
    }

    // A full disk while the picture is written: the old temporary picture
    // stays as it was, and the message is the catalogue's text as it is
    // (it has no number to fill in; Qt warned of a missing argument).
    void fullDiskKeepsTheOldPictureAndSaysSo() {
        WriteFile(dest(), "the old picture");
        WriteFile(path("picture.bmp"), Compress(kSmall));
        Taal = 2;
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QString::arg")));
        FileWritingForTesting::FailAt(FileWritingForTesting::Step::Commit);
        const QString message =
            raised([&] { PakUit(path("picture.bmp"), dest(), testsupport::TestBoxes()); });
        FileWritingForTesting::FailAt(FileWritingForTesting::Step::None);
        QCOMPARE(message, QStringLiteral("Not enough disk space"));
        QCOMPARE(ReadFile(dest()), QByteArray("the old picture"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // The calls of the expansion layer report misuse with the old codes.
    void badHandles() {
        WriteFile(path("picture.bmp"), "x");
        lz::OFSTRUCT of;
        const int in = lz::LZOpenFile(path("picture.bmp"), of, lz::OF_READ);
        const int out = lz::LZOpenFile(dest(), of, lz::OF_CREATE);
        QVERIFY(in >= 0 && out >= 0);
        // A wrong source is reported as such even when the target is good. A handle opened for
        // writing is no valid source, and one opened for reading is no valid target.
        QCOMPARE(lz::CopyLZFile(12345, out), lz::LZERROR_BADINHANDLE);
        QCOMPARE(lz::CopyLZFile(out, out), lz::LZERROR_BADINHANDLE);
        QCOMPARE(lz::CopyLZFile(in, in), lz::LZERROR_BADOUTHANDLE);
        // The refused calls must leave both handles usable, since this copy still delivers the one
        // byte.
        QCOMPARE(lz::CopyLZFile(in, out), qint32(1));
        QCOMPARE(lz::CopyLZFile(in, out), lz::LZERROR_BADOUTHANDLE); // already complete
        lz::LZClose(in);
        lz::LZClose(out);
        QCOMPARE(ReadFile(dest()), QByteArray("x"));
    }
};

SMODDER_TEST_MAIN(PakUitTest)
#include "pak_uit_test.moc"
