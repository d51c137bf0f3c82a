// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <QTemporaryDir>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/sound_driver.h"
#include "platform/base/paths.h"
#include "platform/widgets/message_box.h"
#include "services/hub.h"
#include "support/fake_media_backend.h"
#include "support/test_main.h"
#include "support/test_seams.h"

namespace {
const QString SuccessTune =
    QStringLiteral("T240O2E8G4A8MLB8.>C16.MN<B8A4F#8MLD8.E16.MNF#8G4E8MLE8.D#16.MNE8F#4.<B4>");
const QString FailureTone = QStringLiteral("<<<A2");
} // namespace

class SoundFeedbackTest : public QObject {
    Q_OBJECT

    QTemporaryDir programDir;
    QString oldCurrent;
    AudioMixer mixer{AudioMixer::Output::Pulled};
    std::unique_ptr<TFMuziek> hub;
    FakeMediaBackend* backend = nullptr;
    QStringList media; // what the media backend was asked to do
    QStringList voice; // calls through the voice interface
    int boxes = 0;

    QString wave(const QString& name) const {
        return QStringLiteral("open ") + programDir.filePath(name);
    }
    int tunesPlayed() const { return int(voice.count(QStringLiteral("StartSound()"))); }
    void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    void touch(const QString& name) {
        QFile f(programDir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

  private slots:
    void initTestCase() {
        Paths::SetProgramForTesting(programDir.path() + QLatin1Char('/'),
                                    QStringLiteral("smodder"));
        oldCurrent = QDir::currentPath();
        QDir::setCurrent(QDir::tempPath()); // holds no bingo.wav of its own
        SoundDriver::SetMixer(&mixer);
        SoundDriver::SetRecorder([this](const SoundDriver::VoiceCall& c) { voice << c.text; });
        testsupport::TestBoxes().answer = [this](const MessageBoxRequest&) {
            ++boxes;
            return mbOK;
        };
    }
    void cleanupTestCase() {
        testsupport::TestBoxes().answer = nullptr;
        SoundDriver::SetRecorder(nullptr);
        SoundDriver::SetMixer(nullptr);
        QDir::setCurrent(oldCurrent);
    }
    void init() {
        touch(QStringLiteral("bingo.wav"));
        touch(QStringLiteral("ohoh.wav"));
        hub = std::make_unique<TFMuziek>(testsupport::TestBoxes(), testsupport::TestClock());
        auto fake = std::make_unique<FakeMediaBackend>(&media);
        backend = fake.get();
        hub->Sound.MediaPlayer1->SetBackend(std::move(fake));
        media.clear();
        voice.clear();
        boxes = 0;
        OpenSound();
        voice.clear();
    }
    void cleanup() {
        hub.reset();
        settle();
        CloseSound();
        mixer.stopVoice();
        QCOMPARE(boxes, 0); // sound never shows an error
    }

    void onlySoundModeOnePlays_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("plays");
        QTest::newRow("just started") << 0 << false;
        QTest::newRow("on") << 1 << true;
        QTest::newRow("off") << 2 << false;
    }
    void onlySoundModeOnePlays() {
        QFETCH(int, mode);
        QFETCH(bool, plays);
        hub->Sound.SetSoundMode(qint16(mode));
        hub->Sound.Speel(SuccessTune);
        QCOMPARE(backend->playing, plays);
        if (plays)
            backend->end();
        settle();
        QCOMPARE(tunesPlayed(), plays ? 1 : 0);
        if (!plays)
            QVERIFY(media.isEmpty());
    }

    void waveFollowsTheMelody_data() {
        QTest::addColumn<QString>("melody");
        QTest::addColumn<QString>("file");
        QTest::newRow("success") << SuccessTune << "bingo.wav";
        QTest::newRow("failure") << FailureTone << "ohoh.wav";
        QTest::newRow("any other melody") << "<<A2"
                                          << "bingo.wav";
    }
    // The wave plays first; the same event's melody follows when it ends.
    void waveFollowsTheMelody() {
        QFETCH(QString, melody);
        QFETCH(QString, file);
        hub->Sound.SetSoundMode(1);
        hub->Sound.Speel(melody);
        QCOMPARE(media, (QStringList{wave(file), QStringLiteral("play")}));
        settle();
        QCOMPARE(tunesPlayed(), 0); // not while the wave plays
        backend->end();
        settle();
        QCOMPARE(tunesPlayed(), 1);
    }

    void failureIsTheWaveThenOneLowHalfNote() {
        hub->Sound.SetSoundMode(1);
        hub->Sound.Speel(FailureTone);
        backend->end();
        settle();
        QCOMPARE(voice, (QStringList{"SetVoiceQueueSize(1,192)", "SetVoiceAccent(1,120,1,0,0)",
                                     "SetVoiceNote(1,9,2,0)", "StartSound()"}));
    }

    // A play that fails on the way still lets the melody follow.
    void failedWaveStillPlaysTheMelody() {
        hub->Sound.SetSoundMode(1);
        hub->Sound.Speel(SuccessTune);
        backend->end(false);
        settle();
        QCOMPARE(tunesPlayed(), 1);
    }

    // No wave file: nothing plays, the melody stays silent too, no error.
    void missingWaveSilencesTheTune() {
        QFile::remove(programDir.filePath(QStringLiteral("bingo.wav")));
        hub->Sound.SetSoundMode(1);
        hub->Sound.Speel(SuccessTune);
        settle();
        QCOMPARE(media, QStringList{wave(QStringLiteral("bingo.wav"))});
        QVERIFY(!backend->playing);
        QCOMPARE(tunesPlayed(), 0);
        // The failure sound still works.
        hub->Sound.Speel(FailureTone);
        backend->end();
        settle();
        QCOMPARE(tunesPlayed(), 1);
    }

    // A second Speel while the wave plays: the cut-off wave gives no tune, the
    // close plays the new melody at once, and the new wave's end plays it again.
    void speelDuringAPlayingWave() {
        hub->Sound.SetSoundMode(1);
        hub->Sound.Speel(SuccessTune);
        settle();
        voice.clear();
        hub->Sound.Speel(FailureTone);
        QCOMPARE(media, (QStringList{wave("bingo.wav"), "play", "stop", "close", wave("ohoh.wav"),
                                     "play"}));
        QCOMPARE(tunesPlayed(), 1);
        QCOMPARE(voice.at(2), QStringLiteral("SetVoiceNote(1,9,2,0)"));
        backend->end();
        settle();
        QCOMPARE(tunesPlayed(), 2);
        // Afterwards the switch is off: a new Speel's close reports nothing.
        hub->Sound.Speel(FailureTone);
        settle();
        QCOMPARE(tunesPlayed(), 2);
    }

    // The hub's own media player, on the program's mixer, against the real
    // files beside the program: without a sound output it is silent and quiet.
    void realFilesWithoutOutput() {
        if (AudioMixer::instance().hasOutput())
            QSKIP("this machine has a sound output");
        Paths::SetProgramForTesting(QStringLiteral(SMODDER_BIN_DIR "/"), QStringLiteral("smodder"));
        TFMuziek real(testsupport::TestBoxes(), testsupport::TestClock());
        real.Sound.SetSoundMode(1);
        real.Sound.Speel(SuccessTune);
        settle();
        QVERIFY(!real.Sound.MediaPlayer1->IsOpen());
        QCOMPARE(tunesPlayed(), 0);
        Paths::SetProgramForTesting(programDir.path() + QLatin1Char('/'),
                                    QStringLiteral("smodder"));
    }
};

SMODDER_TEST_MAIN(SoundFeedbackTest)
#include "sound_feedback_test.moc"
