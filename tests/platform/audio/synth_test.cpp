// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <cmath>

#include "platform/audio/synth.h"
#include "support/test_main.h"

using Synth::Note;

namespace {
constexpr int Rate = Synth::SampleRate;

// The pitch of a stretch of PCM from its rising zero crossings.
double measuredFrequency(const std::vector<std::int16_t>& pcm, std::int64_t from, std::int64_t to) {
    std::vector<double> crossings;
    for (std::int64_t i = from + 1; i < to; ++i) {
        const int a = pcm[std::size_t(i - 1)], b = pcm[std::size_t(i)];
        if (a < 0 && b >= 0)
            crossings.push_back(double(i - 1) + double(-a) / double(b - a));
    }
    if (crossings.size() < 3)
        return 0.0;
    return (crossings.size() - 1) * double(Rate) / (crossings.back() - crossings.front());
}

double rms(const std::vector<std::int16_t>& pcm, std::int64_t from, std::int64_t to) {
    double sum = 0.0;
    for (std::int64_t i = from; i < to; ++i)
        sum += double(pcm[std::size_t(i)]) * pcm[std::size_t(i)];
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

std::int64_t lastSounding(const std::vector<std::int16_t>& pcm) {
    for (std::int64_t i = std::int64_t(pcm.size()) - 1; i >= 0; --i)
        if (pcm[std::size_t(i)] != 0)
            return i;
    return -1;
}
} // namespace

class SynthTest : public QObject {
    Q_OBJECT
  private slots:
    void pitch_data() {
        QTest::addColumn<int>("note");
        QTest::addColumn<double>("hz");
        QTest::newRow("45 is A 440") << 45 << 440.0;
        QTest::newRow("octave up") << 57 << 880.0;
        QTest::newRow("C of octave 3") << 36 << 261.626;
        QTest::newRow("failure tone") << 9 << 55.0;
        QTest::newRow("top note") << 84 << 4186.01;
    }
    void pitch() {
        QFETCH(int, note);
        QFETCH(double, hz);
        QVERIFY(std::abs(Synth::Frequency(note) - hz) < 0.01);
        // A quarter note at tempo 60 sounds for 7/8 s; skip the attack.
        const Note n{note, 4, 0, 60, Synth::Normal};
        const auto pcm = Synth::Render(std::span(&n, 1));
        const double got = measuredFrequency(pcm, Rate / 10, Synth::SoundingFrames(n) - Rate / 50);
        QVERIFY2(std::abs(got - hz) < hz * 0.001, qPrintable(QString::number(got)));
    }

    void lengths_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("dots");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<double>("seconds");
        QTest::newRow("quarter at 120") << 4 << 0 << 120 << 0.5;
        QTest::newRow("half at 120") << 2 << 0 << 120 << 1.0;
        QTest::newRow("whole at 120") << 1 << 0 << 120 << 2.0;
        QTest::newRow("dotted eighth at 120") << 8 << 1 << 120 << 0.375;
        QTest::newRow("double-dotted quarter at 120") << 4 << 2 << 120 << 0.875;
        QTest::newRow("eighth at 240") << 8 << 0 << 240 << 0.125;
        QTest::newRow("dotted sixteenth at 240") << 16 << 1 << 240 << 0.09375;
        QTest::newRow("dotted quarter at 240") << 4 << 1 << 240 << 0.375;
        QTest::newRow("three dots") << 2 << 3 << 240 << 0.9375;
    }
    void lengths() {
        QFETCH(int, length);
        QFETCH(int, dots);
        QFETCH(int, tempo);
        QFETCH(double, seconds);
        QCOMPARE(Synth::NoteFrames(length, dots, tempo), std::llround(seconds * Rate));
        const Note n{36, length, dots, tempo, Synth::Normal};
        QCOMPARE(std::int64_t(Synth::Render(std::span(&n, 1)).size()),
                 std::llround(seconds * Rate));
    }

    // Each articulation sounds its share of the note, then exact silence.
    void articulation_data() {
        QTest::addColumn<int>("articulation");
        QTest::addColumn<double>("share");
        QTest::newRow("normal") << int(Synth::Normal) << 7.0 / 8.0;
        QTest::newRow("legato") << int(Synth::Legato) << 1.0;
        QTest::newRow("staccato") << int(Synth::Staccato) << 3.0 / 4.0;
    }
    void articulation() {
        QFETCH(int, articulation);
        QFETCH(double, share);
        for (int tempo : {120, 240}) {
            const Note n{33, 4, 0, tempo, articulation};
            const auto pcm = Synth::Render(std::span(&n, 1));
            const auto sounding = std::llround(share * double(pcm.size()));
            QCOMPARE(Synth::SoundingFrames(n), sounding);
            // The release ends inside the sounding part; all after it is zero.
            const std::int64_t last = lastSounding(pcm);
            QVERIFY2(last < sounding && last > sounding - Rate / 50,
                     qPrintable(QString::number(last)));
            // Up to the release it sounds at full strength.
            QVERIFY(rms(pcm, sounding - Rate / 20, sounding - Rate / 50) > 2000.0);
        }
    }

    void restIsSilence() {
        const Note notes[] = {{0, 4, 0, 120, Synth::Normal}, {0, 8, 1, 240, Synth::Legato}};
        const auto pcm = Synth::Render(notes);
        QCOMPARE(std::int64_t(pcm.size()),
                 Synth::NoteFrames(4, 0, 120) + Synth::NoteFrames(8, 1, 240));
        QCOMPARE(lastSounding(pcm), std::int64_t(-1));
    }

    // Legato notes flow into each other; normal ones leave their gap.
    void legatoJoinsNotes() {
        const Note legato[] = {{35, 8, 0, 240, Synth::Legato}, {36, 8, 0, 240, Synth::Legato}};
        const Note normal[] = {{35, 8, 0, 240, Synth::Normal}, {36, 8, 0, 240, Synth::Normal}};
        const std::int64_t join = Synth::NoteFrames(8, 0, 240);
        const auto a = Synth::Render(legato);
        const auto b = Synth::Render(normal);
        QVERIFY(rms(a, join - 96, join + 96) > 2000.0);
        QCOMPARE(rms(b, join - 96, join), 0.0);
    }

    // Soft enough: no clipping, peaks well below full scale, no click at the start.
    void level() {
        const Note n{23, 2, 0, 120, Synth::Normal};
        const auto pcm = Synth::Render(std::span(&n, 1));
        int peak = 0;
        for (auto s : pcm)
            peak = std::max(peak, std::abs(int(s)));
        QVERIFY2(peak > 4000 && peak < 10000, qPrintable(QString::number(peak)));
        QVERIFY(std::abs(pcm[0]) < 100);
    }

    // Rendering in small blocks (as the mixer pulls) gives the same samples.
    void blocksMatchOneRender() {
        const Note notes[] = {{28, 8, 0, 240, 0}, {35, 8, 1, 240, 1}, {36, 16, 1, 240, 1},
                              {0, 8, 0, 240, 0},  {30, 4, 1, 240, 2}, {23, 4, 0, 240, 0}};
        const auto whole = Synth::Render(notes);
        Synth::Voice voice;
        for (const Note& n : notes)
            voice.append(n);
        std::vector<std::int16_t> blocks(whole.size() + 100, 0);
        std::size_t at = 0;
        while (!voice.finished())
            at += std::size_t(voice.mixInto(blocks.data() + at, 37));
        QCOMPARE(at, whole.size());
        blocks.resize(at);
        QVERIFY(blocks == whole);
    }
};

SMODDER_TEST_MAIN(SynthTest)
#include "synth_test.moc"
