// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/sound_driver.h"
#include "support/test_main.h"

class SoundDriverTest : public QObject {
    Q_OBJECT

    AudioMixer mixer{AudioMixer::Output::Pulled};

    // The frames the voice plays before its queue runs dry (capped at 10 s),
    // pulled a frame at a time to count them exactly.
    std::int64_t pullVoice() {
        std::int16_t frame = 0;
        std::int64_t frames = 0;
        while (mixer.voiceSounding() && frames < 10 * Synth::SampleRate) {
            mixer.mix(&frame, 1);
            ++frames;
        }
        return frames;
    }

  private slots:
    void initTestCase() { SoundDriver::SetMixer(&mixer); }
    void cleanupTestCase() { SoundDriver::SetMixer(nullptr); }
    void cleanup() {
        CloseSound();
        mixer.stopVoice();
    }

    void closedDriverRefusesEverything() {
        QCOMPARE(SetVoiceQueueSize(1, 192), int(SoundNotOpen));
        QCOMPARE(SetVoiceAccent(1, 120, 1, 0, 0), int(SoundNotOpen));
        QCOMPARE(SetVoiceNote(1, 36, 4, 0), int(SoundNotOpen));
        QCOMPARE(StartSound(), int(SoundNotOpen));
        QCOMPARE(StopSound(), int(SoundNotOpen));
        QCOMPARE(CloseSound(), int(SoundNotOpen));
        QVERIFY(!mixer.voiceSounding());
    }

    void openTwiceIsRefused() {
        QCOMPARE(OpenSound(), 1);
        QCOMPARE(OpenSound(), int(SoundInUse));
        QVERIFY(SoundDriver::IsOpen());
        QCOMPARE(CloseSound(), int(SoundOk));
        QVERIFY(!SoundDriver::IsOpen());
    }

    void badArguments_data() {
        QTest::addColumn<int>("voice");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("dots");
        QTest::addColumn<int>("result");
        QTest::newRow("lowest note") << 1 << 0 << 4 << 0 << int(SoundOk);
        QTest::newRow("highest note") << 1 << 84 << 64 << 3 << int(SoundOk);
        QTest::newRow("note too high") << 1 << 85 << 4 << 0 << int(SoundBadNote);
        QTest::newRow("negative note") << 1 << -3 << 4 << 0 << int(SoundBadNote);
        QTest::newRow("zero length") << 1 << 36 << 0 << 0 << int(SoundBadLength);
        QTest::newRow("length too short") << 1 << 36 << 65 << 0 << int(SoundBadLength);
        QTest::newRow("too many dots") << 1 << 36 << 4 << 4 << int(SoundBadDots);
        QTest::newRow("second voice") << 2 << 36 << 4 << 0 << int(SoundBadVoice);
    }
    void badArguments() {
        QFETCH(int, voice);
        QFETCH(int, value);
        QFETCH(int, length);
        QFETCH(int, dots);
        QFETCH(int, result);
        OpenSound();
        QCOMPARE(SetVoiceNote(voice, value, length, dots), result);
        QCOMPARE(SoundDriver::QueuedBytes(), result == SoundOk ? VoiceQueueEntryBytes : 0);
    }

    void badAccents_data() {
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("result");
        QTest::newRow("slowest") << 32 << 2 << int(SoundOk);
        QTest::newRow("fastest") << 255 << 1 << int(SoundOk);
        QTest::newRow("too slow") << 31 << 0 << int(SoundBadTempo);
        QTest::newRow("zero tempo") << 0 << 0 << int(SoundBadTempo);
        QTest::newRow("too fast") << 256 << 0 << int(SoundBadTempo);
        QTest::newRow("unknown mode") << 120 << 3 << int(SoundBadMode);
    }
    void badAccents() {
        QFETCH(int, tempo);
        QFETCH(int, mode);
        QFETCH(int, result);
        OpenSound();
        QCOMPARE(SetVoiceAccent(1, tempo, 1, mode, 0), result);
        // A refused accent leaves the one in force.
        SetVoiceNote(1, 36, 4, 0);
        const auto notes = SoundDriver::QueuedNotes();
        QCOMPARE(notes.size(), std::size_t(1));
        QCOMPARE(notes[0].tempo, result == SoundOk ? tempo : 120);
        QCOMPARE(notes[0].articulation, result == SoundOk ? mode : 0);
    }

    // 192 bytes hold 32 entries of 6 bytes; the next one is refused until the
    // queue has been handed over.
    void fullQueueRefuses() {
        OpenSound();
        QCOMPARE(SetVoiceQueueSize(1, 192), int(SoundOk));
        QCOMPARE(SetVoiceAccent(1, 240, 1, 0, 0), int(SoundOk));
        for (int i = 0; i < 31; ++i)
            QCOMPARE(SetVoiceNote(1, 40, 16, 0), int(SoundOk));
        QCOMPARE(SoundDriver::QueuedBytes(), 192);
        QCOMPARE(SetVoiceNote(1, 40, 16, 0), int(SoundQueueFull));
        QCOMPARE(SetVoiceAccent(1, 120, 1, 0, 0), int(SoundQueueFull));
        QCOMPARE(SetVoiceQueueSize(1, 96), int(SoundInUse));
        QCOMPARE(StartSound(), int(SoundOk));
        QCOMPARE(SoundDriver::QueuedBytes(), 0);
        QCOMPARE(SetVoiceNote(1, 40, 16, 0), int(SoundOk));
        // 31 sixteenths at tempo 240 and nothing more: 31 * 0.0625 s.
        QCOMPARE(pullVoice(), std::int64_t(31 * 3000));
    }

    // Playing goes on in the background; a second start follows the first.
    void startAppendsAfterWhatSounds() {
        OpenSound();
        SetVoiceNote(1, 45, 4, 0); // 0.5 s at tempo 120
        StartSound();
        std::vector<std::int16_t> block(4800);
        mixer.mix(block.data(), int(block.size()));
        SetVoiceNote(1, 47, 4, 0);
        StartSound();
        QCOMPARE(pullVoice(), std::int64_t(48000 - 4800));
    }

    void stopAndCloseSilence_data() {
        QTest::addColumn<bool>("close");
        QTest::newRow("stop") << false;
        QTest::newRow("close") << true;
    }
    void stopAndCloseSilence() {
        QFETCH(bool, close);
        OpenSound();
        SetVoiceNote(1, 45, 2, 0);
        StartSound();
        SetVoiceNote(1, 45, 2, 0); // queued, not started
        QCOMPARE(close ? CloseSound() : StopSound(), int(SoundOk));
        QVERIFY(!mixer.voiceSounding());
        QCOMPARE(SoundDriver::QueuedBytes(), 0);
        QCOMPARE(SoundDriver::IsOpen(), !close);
    }
};

SMODDER_TEST_MAIN(SoundDriverTest)
#include "sound_driver_test.moc"
