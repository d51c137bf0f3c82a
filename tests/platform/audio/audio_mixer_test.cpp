// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/beep.h"
#include "support/test_main.h"

class AudioMixerTest : public QObject {
    Q_OBJECT

    struct Ended {
        quint64 id;
        bool completed;
    };
    std::vector<Ended> ended;

    void watch(AudioMixer& m) {
        connect(&m, &AudioMixer::waveEnded, this, [this](quint64 id, bool completed) {
            ended.push_back({id, completed});
        });
    }
    static std::vector<std::int16_t> pull(AudioMixer& m, int frames) {
        std::vector<std::int16_t> out(std::size_t(frames), 1234);
        m.mix(out.data(), frames);
        return out;
    }

  private slots:
    void init() { ended.clear(); }

    // The end is reported once the wave's last frame has been mixed.
    void waveEndReportedAfterItsLastFrame() {
        AudioMixer m(AudioMixer::Output::Pulled);
        watch(m);
        const quint64 id = m.playWave(std::vector<std::int16_t>(1000, 100));
        auto out = pull(m, 600);
        QVERIFY(ended.empty());
        QCOMPARE(out[599], std::int16_t(100));
        out = pull(m, 600);
        QCOMPARE(out[399], std::int16_t(100));
        QCOMPARE(out[400], std::int16_t(0));
        QCOMPARE(ended.size(), std::size_t(1));
        QCOMPARE(ended[0].id, id);
        QVERIFY(ended[0].completed);
        pull(m, 600);
        QCOMPARE(ended.size(), std::size_t(1));
    }

    // A new wave or a stop cuts the old one off without a report.
    void cutOffWavesAreNotReported() {
        AudioMixer m(AudioMixer::Output::Pulled);
        watch(m);
        m.playWave(std::vector<std::int16_t>(1000, 100));
        pull(m, 100);
        const quint64 second = m.playWave(std::vector<std::int16_t>(200, -50));
        auto out = pull(m, 300);
        QCOMPARE(out[0], std::int16_t(-50));
        QCOMPARE(out[200], std::int16_t(0));
        QCOMPARE(ended.size(), std::size_t(1));
        QCOMPARE(ended[0].id, second);
        m.playWave(std::vector<std::int16_t>(200, 7));
        m.stopWave();
        QCOMPARE(pull(m, 300)[0], std::int16_t(0));
        QCOMPARE(ended.size(), std::size_t(1));
    }

    // Voice, wave and click add up, saturating instead of wrapping.
    void channelsAddUpAndSaturate() {
        AudioMixer m(AudioMixer::Output::Pulled);
        m.playWave(std::vector<std::int16_t>(2000, 32000));
        m.playClick(ClickTone());
        const auto out = pull(m, 2000);
        int peak = 0;
        for (auto s : out)
            peak = std::max(peak, int(s));
        QCOMPARE(peak, 32767);
        for (auto s : out)
            QVERIFY(s >= 32000 - 9000); // no wrap-around to negative values
    }

    // A spoken word mixes with the click; a new word cuts off the one before;
    // a wave (the feedback) cuts the word off and is heard alone.
    void speechMixesAndYieldsToTheFeedback() {
        AudioMixer m(AudioMixer::Output::Pulled);
        m.playSpeech(std::vector<std::int16_t>(1000, 300));
        m.playClick(std::vector<std::int16_t>(100, 20));
        auto out = pull(m, 200);
        QCOMPARE(out[50], std::int16_t(320));
        QCOMPARE(out[150], std::int16_t(300));
        QVERIFY(m.speechSounding());
        m.playSpeech(std::vector<std::int16_t>(100, 400));
        out = pull(m, 200);
        QCOMPARE(out[0], std::int16_t(400));
        QCOMPARE(out[150], std::int16_t(0)); // the first word is gone
        QVERIFY(!m.speechSounding());

        m.playSpeech(std::vector<std::int16_t>(1000, 300));
        pull(m, 100);
        m.playWave(std::vector<std::int16_t>(500, 5));
        QVERIFY(!m.speechSounding());
        out = pull(m, 600);
        QCOMPARE(out[0], std::int16_t(5));
        QCOMPARE(out[499], std::int16_t(5));
        QCOMPARE(out[500], std::int16_t(0));

        m.playSpeech(std::vector<std::int16_t>(1000, 300));
        m.stopSpeech();
        QCOMPARE(pull(m, 10)[0], std::int16_t(0));
    }

    void clickToneIsShortAndSoft() {
        const auto& tone = ClickTone();
        QVERIFY(tone.size() < std::size_t(Synth::SampleRate / 10));
        int peak = 0;
        for (auto s : tone)
            peak = std::max(peak, std::abs(int(s)));
        QVERIFY2(peak > 3000 && peak < 12000, qPrintable(QString::number(peak)));
        QVERIFY(std::abs(tone.front()) < 50);
        QCOMPARE(tone.back(), std::int16_t(0));
    }

    // Without a sound output nothing plays, nothing waits, and a wave ends at
    // once as not completed.
    void withoutOutputEverythingIsQuiet() {
        AudioMixer m(AudioMixer::Output::Device);
        if (m.hasOutput())
            QSKIP("this machine has a sound output");
        watch(m);
        m.playClick(ClickTone());
        const Synth::Note n{45, 4, 0, 120, 0};
        m.queueNotes(std::span(&n, 1));
        QVERIFY(!m.voiceSounding());
        const quint64 id = m.playWave(std::vector<std::int16_t>(48000, 100));
        QTRY_COMPARE(ended.size(), std::size_t(1));
        QCOMPARE(ended[0].id, id);
        QVERIFY(!ended[0].completed);
    }
};

SMODDER_TEST_MAIN(AudioMixerTest)
#include "audio_mixer_test.moc"
