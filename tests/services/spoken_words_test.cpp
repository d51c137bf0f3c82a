// SPDX-License-Identifier: GPL-3.0-or-later
// The voice: the words the build speaks for every language, when they are
// heard, and the recorded words that replace them.
#include <QtTest>

#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <sndfile.h>

#include "language/catalogue.h"
#include "language/colour_names.h"
#include "platform/audio/synth.h"
#include "platform/base/paths.h"
#include "services/feedback.h"
#include "services/spoken_words.h"
#include "support/test_hub.h"
#include "support/test_main.h"
#include "support/test_seams.h"

namespace {
// The sixteen colours of the palette: every colour of the activities' pots,
// pencils, brushes, paint boxes and colour buttons.
constexpr TColor kPalette[] = {
    clBlack,  clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clGray,
    clSilver, clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite,
};

QStringList allWords() {
    QStringList words;
    for (const TColor colour : kPalette)
        words << ColourWord(colour);
    for (int a = 1; a <= 8; ++a)
        words << InstructionWord(a);
    return words;
}

void writeWave(const QString& path, int frames) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    QVERIFY(f);
    std::vector<short> pcm(frames, 8000);
    sf_write_short(f, pcm.data(), frames);
    sf_close(f);
}
} // namespace

class SpokenWordsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { Taal = 0; }

    // Each colour has a word of its own, and in Dutch the voice says the
    // colour's name as the screen shows it.
    void coloursHaveTheirWords() {
        QStringList words;
        for (const TColor colour : kPalette) {
            const QString word = ColourWord(colour);
            QVERIFY2(!word.isEmpty(), qPrintable(ColourName(colour)));
            QVERIFY2(!words.contains(word), qPrintable(word));
            words << word;
            QCOMPARE(Tekst(qPrintable(QStringLiteral("voice.") + word)), ColourName(colour));
        }
        QCOMPARE(ColourWord(0x123456), QString());
        QCOMPARE(InstructionWord(4), QStringLiteral("activity4"));
    }

    // The build speaks every word in every language: a real sound in the
    // mixer's format, long enough to hear and short enough for a child.
    void everyWordIsBuiltInEveryLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("word");
        for (int language = 0; LanguageExists(language); ++language)
            for (const QString& word : allWords())
                QTest::addRow("%s %s", qPrintable(LanguageCode(language)), qPrintable(word))
                    << language << word;
    }
    void everyWordIsBuiltInEveryLanguage() {
        QFETCH(int, language);
        QFETCH(QString, word);
        const QString path =
            QStringLiteral(SMODDER_BIN_DIR "/spoken/%1/%2.wav").arg(LanguageCode(language), word);
        QCOMPARE(SpokenWords::FileFor(word, language), path);
        SF_INFO info{};
        SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
        QVERIFY2(f, qPrintable(path));
        std::vector<short> pcm(static_cast<std::size_t>(info.frames));
        sf_read_short(f, pcm.data(), info.frames);
        sf_close(f);
        QCOMPARE(info.samplerate, Synth::SampleRate);
        QCOMPARE(info.channels, 1);
        QCOMPARE(info.format & SF_FORMAT_SUBMASK, SF_FORMAT_PCM_16);
        const double seconds = double(info.frames) / info.samplerate;
        QVERIFY2(seconds >= 0.2 && seconds <= 3.0, qPrintable(QString::number(seconds)));
        int peak = 0;
        for (short s : pcm)
            peak = std::max(peak, std::abs(int(s)));
        QVERIFY2(peak > 8000, qPrintable(QString::number(peak)));
    }

    // The build speaks each voice message of a language's file and nothing
    // else: not the voice's own settings, nor a word an earlier file had.
    // The words beyond the colours and instructions (praise, try-again) last
    // at most 4.5 s.
    void builtWordsAreTheFilesWords() {
        for (int language = 0; LanguageExists(language); ++language) {
            const QString code = LanguageCode(language);
            QFile ts(QStringLiteral(SMODDER_SOURCE_DIR "/resources/translations/smodder_%1.ts")
                         .arg(code));
            QVERIFY2(ts.open(QIODevice::ReadOnly), qPrintable(code));
            QStringList words;
            QXmlStreamReader xml(&ts);
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement() || xml.name() != QLatin1String("message"))
                    continue;
                const QString id = xml.attributes().value(QLatin1String("id")).toString();
                if (id.startsWith(QLatin1String("voice.")) && id != QLatin1String("voice.espeak") &&
                    id != QLatin1String("voice.speed"))
                    words << id.mid(6);
            }
            const QDir folder(QStringLiteral(SMODDER_BIN_DIR "/spoken/") + code);
            QStringList built = folder.entryList({QStringLiteral("*.wav")}, QDir::Files);
            for (QString& name : built)
                name.chop(4);
            built.sort();
            words.sort();
            QCOMPARE(built, words);
            for (const QString& word : words) {
                SF_INFO info{};
                SNDFILE* f = sf_open(QFile::encodeName(folder.filePath(word + ".wav")).constData(),
                                     SFM_READ, &info);
                QVERIFY2(f, qPrintable(code + QLatin1Char('/') + word));
                sf_close(f);
                const double seconds = double(info.frames) / info.samplerate;
                QVERIFY2(seconds >= 0.2 && seconds <= 4.5,
                         qPrintable(QStringLiteral("%1/%2: %3 s").arg(code, word).arg(seconds)));
            }
        }
    }

    // A word is queued only while the sound is on and the voice switched on.
    void heardOnlyWithSoundAndVoiceOn_data() {
        QTest::addColumn<qint16>("soundMode");
        QTest::addColumn<bool>("voice");
        QTest::addColumn<bool>("said");
        QTest::newRow("sound on, voice on") << qint16(1) << true << true;
        QTest::newRow("sound on, voice off") << qint16(1) << false << false;
        QTest::newRow("sound off") << qint16(2) << true << false;
        QTest::newRow("silent start") << qint16(0) << true << false;
    }
    void heardOnlyWithSoundAndVoiceOn() {
        QFETCH(qint16, soundMode);
        QFETCH(bool, voice);
        QFETCH(bool, said);
        testsupport::TestHub hub;
        hub->Sound.SetSoundMode(soundMode);
        hub->Settings.Voice = voice;
        hub->Env().feedback.SayColour(clRed);
        QCOMPARE(hub.Heard().WordsSaid, said ? 1 : 0);
        QCOMPARE(hub.Heard().LastWord, said ? QStringLiteral("red") : QString());
    }

    // A recorded word in the user's data directory wins, then one in the
    // voice folder beside the program, then the built one; other words and
    // other languages keep theirs.
    void recordedWordsWin() {
        QTemporaryDir program;
        Paths::SetProgramForTesting(program.path() + QLatin1Char('/'), QStringLiteral("smodder"));
        const QString user = Paths::WindowsDir() + QStringLiteral("/voice/de/rot.wav");
        const QString mine = Paths::WindowsDir() + QStringLiteral("/voice/de/red.wav");
        const QString beside = program.filePath(QStringLiteral("voice/de/red.wav"));
        const QString besideBlue = program.filePath(QStringLiteral("voice/de/blue.wav"));
        writeWave(user, 100); // a file of another name is no word
        writeWave(beside, 4410);
        writeWave(besideBlue, 4410);
        QCOMPARE(SpokenWords::FileFor(QStringLiteral("red"), 1), beside);
        writeWave(mine, 2205);
        QCOMPARE(SpokenWords::FileFor(QStringLiteral("red"), 1), mine);
        QCOMPARE(SpokenWords::FileFor(QStringLiteral("blue"), 1), besideBlue);
        QCOMPARE(SpokenWords::FileFor(QStringLiteral("red"), 2),
                 QStringLiteral(SMODDER_BIN_DIR "/spoken/en/red.wav"));
        QCOMPARE(SpokenWords::FileFor(QStringLiteral("nosuchword"), 1), QString());

        testsupport::TestHub hub;
        hub->Sound.SetSoundMode(1);
        Taal = 1;
        hub->Env().feedback.SayColour(clRed);
        QCOMPARE(hub.Heard().LastWord, QStringLiteral("red"));
        QVERIFY(QFile::remove(mine));
        QVERIFY(QFile::remove(user));
        QDir(Paths::WindowsDir() + QStringLiteral("/voice")).removeRecursively();
    }

    // A recording that cannot be played gives way to the next place and
    // then to the built word: the word is still said.
    void brokenRecordingsFallBack_data() {
        QTest::addColumn<QByteArray>("userFile");
        QTest::addColumn<bool>("besideToo");
        QTest::newRow("empty, the next place") << QByteArray() << false;
        QTest::newRow("random bytes, the next place")
            << QByteArray("\x13\x88RIFX garbage") << false;
        QTest::newRow("both broken, the built word") << QByteArray("RIFF\0\0\0\0WAVE") << true;
    }
    void brokenRecordingsFallBack() {
        QFETCH(QByteArray, userFile);
        QFETCH(bool, besideToo);
        QTemporaryDir program;
        Paths::SetProgramForTesting(program.path() + QLatin1Char('/'), QStringLiteral("smodder"));
        const QString mine = Paths::WindowsDir() + QStringLiteral("/voice/de/red.wav");
        const QString beside = program.filePath(QStringLiteral("voice/de/red.wav"));
        QVERIFY(QDir().mkpath(QFileInfo(mine).path()));
        for (const QString& path : besideToo ? QStringList{mine, beside} : QStringList{mine}) {
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(userFile);
        }
        if (!besideToo)
            writeWave(beside, 4410);
        const QString expected =
            besideToo ? QStringLiteral(SMODDER_BIN_DIR "/spoken/de/red.wav") : beside;
        QCOMPARE(SpokenWords::FileFor(QStringLiteral("red"), 1), expected);
        testsupport::TestHub hub;
        hub->Sound.SetSoundMode(1);
        Taal = 1;
        const int before = hub.Heard().WordsSaid;
        hub->Env().feedback.SayColour(clRed);
        QCOMPARE(hub.Heard().WordsSaid, before + 1);
        QCOMPARE(hub.Heard().LastWord, QStringLiteral("red"));
        QDir(Paths::WindowsDir() + QStringLiteral("/voice")).removeRecursively();
    }
};

SMODDER_TEST_MAIN(SpokenWordsTest)
#include "spoken_words_test.moc"
