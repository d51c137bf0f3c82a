// SPDX-License-Identifier: GPL-3.0-or-later
// The program's sound through a real sound server: a private PulseAudio daemon
// with a null sink, whose monitor is recorded and compared sample for sample
// with what the program means to play.
#include <QtTest>

#include <QElapsedTimer>
#include <QRegularExpression>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/beep.h"
#include "platform/audio/media_player.h"
#include "platform/audio/sound_driver.h"
#include "platform/base/paths.h"
#include "services/melodies.h"
#include "services/melody_player.h"
#include "services/sound_feedback.h"
#include "support/pulse_server.h"
#include "support/test_main.h"
#include "support/test_seams.h"

namespace {
using Pcm = std::vector<std::int16_t>;

// The speaker voice's sound for `melody`, as the melody player queues it.
Pcm tuneOf(const QString& melody) {
    AudioMixer pulled(AudioMixer::Output::Pulled);
    SoundDriver::SetMixer(&pulled);
    MelodyPlayer().Speaker(melody);
    SoundDriver::SetMixer(nullptr);
    Pcm pcm;
    std::int16_t block[480];
    while (pulled.voiceSounding()) {
        pulled.mix(block, 480);
        pcm.insert(pcm.end(), std::begin(block), std::end(block));
    }
    while (!pcm.empty() && pcm.back() == 0)
        pcm.pop_back();
    return pcm;
}

// Finds `part` in `recording`: from the first sound at or after `from` on, the
// recording must go on sample for sample as `part` does to its end. A stream
// that starts while the null sink runs may lose its first few milliseconds on
// the monitor (the server rewinds the sink to play it at once, and what the
// monitor has handed out cannot be taken back), so the sound may be entered a
// little after its own start. Returns the index after it, or -1 with what
// differs in `why`.
std::int64_t findAfter(const Pcm& recording, std::size_t from, const Pcm& part, QString& why,
                       std::size_t* skipped = nullptr) {
    constexpr std::size_t MaxSkip = Synth::SampleRate / 20; // 50 ms
    constexpr std::size_t Probe = 64;
    std::size_t at = from;
    while (at < recording.size() && recording[at] == 0)
        ++at;
    if (at + Probe >= recording.size()) {
        why = QStringLiteral("no sound after sample %1").arg(from);
        return -1;
    }
    std::size_t lead = 0;
    while (lead < part.size() && part[lead] == 0)
        ++lead;
    std::size_t start = lead;
    for (; start < std::min(part.size() - Probe, lead + MaxSkip); ++start)
        if (std::equal(part.begin() + start, part.begin() + start + Probe, recording.begin() + at))
            break;
    if (start == std::min(part.size() - Probe, lead + MaxSkip)) {
        why = QStringLiteral("the sound heard at %1 does not begin like the one meant").arg(at);
        return -1;
    }
    if (skipped)
        *skipped = start - lead;
    const std::size_t n = part.size() - start;
    for (std::size_t k = 0; k < n; ++k) {
        if (at + k >= recording.size()) {
            why = QStringLiteral("recording ends %1 samples into the sound").arg(k);
            return -1;
        }
        if (recording[at + k] != part[start + k]) {
            why = QStringLiteral("sample %1 of %2 differs: heard %3, meant %4")
                      .arg(k)
                      .arg(n)
                      .arg(recording[at + k])
                      .arg(part[start + k]);
            return -1;
        }
    }
    return std::int64_t(at + n);
}

int peak(const Pcm& pcm) {
    int p = 0;
    for (auto s : pcm)
        p = std::max(p, std::abs(int(s)));
    return p;
}
} // namespace

class SoundServerTest : public QObject {
    Q_OBJECT

    PulseServer server;
    // Records all along: an idle null sink hands its monitor out in blocks of
    // two seconds, a recorder that stays makes it keep a short latency.
    std::unique_ptr<MonitorRecorder> recorder;
    std::unique_ptr<SoundFeedback> sound;

    bool startServer() {
        recorder.reset();
        if (!server.start())
            return false;
        recorder = std::make_unique<MonitorRecorder>();
        return recorder->start();
    }

    // What is recorded once `done` holds (at most 10 s on) and a little after.
    template <typename Done> Pcm record(Done done) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 10000)
            QTest::qWait(10);
        QTest::qWait(150);
        return recorder->samples();
    }

    // The stream's entry in the server's list, or empty when it has none.
    QString sinkInput() const {
        return server.pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")});
    }

    // Plays the tune, blocks the GUI thread in it; says what was heard wrong.
    QString tuneWithTheGuiThreadBusy() {
        const Pcm tune = tuneOf(kSuccessTune);
        if (tune.size() < std::size_t(Synth::SampleRate))
            return QStringLiteral("the tune is under a second");
        AudioMixer mixer(AudioMixer::Output::Device);
        MonitorRecorder& rec = *recorder;
        const std::size_t before = rec.size();
        SoundDriver::SetMixer(&mixer);
        MelodyPlayer().Speaker(kSuccessTune);
        SoundDriver::SetMixer(nullptr);
        if (!QTest::qWaitFor([&] { return rec.firstSoundFrom(before) >= 0; }, 2000))
            return QStringLiteral("the tune was not heard");
        QTest::qWait(300);
        if (!mixer.voiceSounding())
            return QStringLiteral("the tune ended early");
        QThread::msleep(200); // a long fill or a window opening
        if (!mixer.voiceSounding())
            return QStringLiteral("the tune ended in the block");
        const Pcm heard = record([&] { return !mixer.voiceSounding(); });
        QString why;
        findAfter(heard, before, tune, why);
        return why;
    }

    // Plays `event`'s sounds; says what was heard wrong.
    QString playAndHear(const QString& event) {
        std::vector<Pcm> parts;
        MonitorRecorder& rec = *recorder;
        const std::size_t before = rec.size();
        if (event == QLatin1String("click")) {
            parts.push_back(ClickTone());
            MessageBeep();
        } else {
            const QString melody = event == QLatin1String("success") ? kSuccessTune : kFailureTone;
            const QString wave = event == QLatin1String("success") ? "bingo.wav" : "ohoh.wav";
            parts.push_back(DecodeSoundFile(MediaPlayer::Locate(wave)));
            parts.push_back(tuneOf(melody));
            if (parts[0].empty())
                return QStringLiteral("no ") + wave;
            sound->SetSoundMode(1);
            sound->Speel(melody);
        }
        std::int64_t total = 0;
        for (const Pcm& p : parts)
            total += std::int64_t(p.size());
        const Pcm heard = record([&] {
            const std::int64_t first = rec.firstSoundFrom(before);
            return first >= 0 && std::int64_t(rec.size()) > first + total &&
                   !AudioMixer::instance().voiceSounding() && !sound->MediaPlayer1->IsPlaying();
        });
        sound->MediaPlayer1->Close();
        std::int64_t at = std::int64_t(before);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            QString why;
            at = findAfter(heard, std::size_t(at), parts[i], why);
            if (at < 0)
                return QStringLiteral("part %1: ").arg(i) + why;
        }
        return {};
    }

  private slots:
    void initTestCase() {
        if (!startServer())
            QSKIP(qPrintable(QStringLiteral("no private sound server: ") + server.error()));
        Paths::SetProgramForTesting(QStringLiteral(SMODDER_BIN_DIR "/"), QStringLiteral("smodder"));
        QDir::setCurrent(QDir::tempPath()); // holds no bingo.wav of its own
        sound = std::make_unique<SoundFeedback>();
        OpenSound();
    }
    void cleanupTestCase() {
        CloseSound();
        sound.reset();
        recorder.reset();
    }

    // The output thread feeds the server on its own: the GUI thread stuck for
    // 200 ms in the middle of the tune leaves no gap and no glitch.
    void tuneHasNoGapWhileTheGuiThreadIsBusy() {
        QString why = tuneWithTheGuiThreadBusy();
        if (!why.isEmpty()) {
            // A machine too busy to run the output thread at all may gap once;
            // a stuck GUI thread would make every tune gap.
            qWarning("once more, the first tune was heard with a gap: %s", qPrintable(why));
            why = tuneWithTheGuiThreadBusy();
        }
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    // What the program plays, heard through the server as it is meant: the
    // click, and each event's wave followed by its tune.
    void soundsAreHeardInOrder_data() {
        QTest::addColumn<QString>("event");
        QTest::newRow("click") << "click";
        QTest::newRow("success") << "success";
        QTest::newRow("failure") << "failure";
    }
    void soundsAreHeardInOrder() {
        QFETCH(QString, event);
        QString why = playAndHear(event);
        if (!why.isEmpty()) {
            qWarning("once more, the first was heard wrong: %s", qPrintable(why));
            why = playAndHear(event);
        }
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    // A server that dies mid-sound: the wave ends as not completed, nothing
    // waits on the dead server; when a server is back, the next sound is heard.
    void serverGoneMidSoundAndBack() {
        AudioMixer mixer(AudioMixer::Output::Device);
        std::vector<std::pair<quint64, bool>> ended;
        connect(&mixer, &AudioMixer::waveEnded, this,
                [&](quint64 id, bool completed) { ended.emplace_back(id, completed); });
        {
            const std::size_t before = recorder->size();
            const quint64 id = mixer.playWave(Pcm(5 * Synth::SampleRate, 3000));
            QTRY_VERIFY_WITH_TIMEOUT(recorder->firstSoundFrom(before) >= 0, 2000);
            recorder.reset();
            server.kill();
            QTRY_COMPARE_WITH_TIMEOUT(ended.size(), std::size_t(1), 2000);
            QCOMPARE(ended[0], std::make_pair(id, false));
        }
        // Without a server every call returns at once (a hang is caught here,
        // well before any test time-out).
        QElapsedTimer t;
        t.start();
        QVERIFY(!mixer.hasOutput());
        mixer.playClick(ClickTone());
        const quint64 lost = mixer.playWave(Pcm(4800, 3000));
        const Synth::Note n{45, 4, 0, 120, 0};
        mixer.queueNotes(std::span(&n, 1));
        QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), std::size_t(2), 2000);
        QCOMPARE(ended[1], std::make_pair(lost, false));
        QVERIFY(!mixer.voiceSounding());

        QVERIFY(startServer());
        MonitorRecorder& rec = *recorder;
        const std::size_t before = rec.size();
        mixer.playClick(ClickTone());
        const Pcm heard =
            record([&] { return rec.firstSoundFrom(before) >= 0 && rec.size() > before + 9600; });
        QString why;
        QVERIFY2(findAfter(heard, before, ClickTone(), why) > 0, qPrintable(why));
    }

    // The server knows the program by name and icon, keeps its volume per
    // application, and gets the stream back after a spell of silence.
    void volumeIsKeptPerApplication() {
        AudioMixer mixer(AudioMixer::Output::Device);
        mixer.setIdleRelease(std::chrono::milliseconds(300));
        mixer.playClick(ClickTone());
        QTRY_VERIFY_WITH_TIMEOUT(sinkInput().contains(QStringLiteral("application.name")), 2000);
        const QString entry = sinkInput();
        QVERIFY2(entry.contains(QStringLiteral("application.name = \"Smodder\"")),
                 qPrintable(entry));
        QVERIFY(entry.contains(QStringLiteral("application.icon_name = \"smodder\"")));
        QVERIFY(entry.contains(QStringLiteral("application.id = \"smodder\"")));
        const QString index =
            QRegularExpression(QStringLiteral("Sink Input #(\\d+)")).match(entry).captured(1);
        QVERIFY(!index.isEmpty());
        // The user turns Smodder down to half in the desktop's mixer.
        server.pactl({QStringLiteral("set-sink-input-volume"), index, QStringLiteral("50%")});
        QTRY_VERIFY_WITH_TIMEOUT(!mixer.outputRunning(), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(!sinkInput().contains(QStringLiteral("Sink Input #")), 2000);

        MonitorRecorder& rec = *recorder;
        const std::size_t before = rec.size();
        mixer.playClick(ClickTone());
        QTRY_VERIFY_WITH_TIMEOUT(sinkInput().contains(QStringLiteral("Sink Input #")), 2000);
        QVERIFY2(sinkInput().contains(QStringLiteral("/  50%")), qPrintable(sinkInput()));
        const Pcm heard =
            record([&] { return rec.firstSoundFrom(before) >= 0 && rec.size() > before + 9600; });
        const double ratio =
            double(peak(Pcm(heard.begin() + before, heard.end()))) / peak(ClickTone());
        QVERIFY2(ratio > 0.08 && ratio < 0.2, qPrintable(QString::number(ratio))); // 50% is -18 dB
        server.pactl({QStringLiteral("set-sink-input-volume"),
                      QRegularExpression(QStringLiteral("Sink Input #(\\d+)"))
                          .match(sinkInput())
                          .captured(1),
                      QStringLiteral("100%")});
    }
};

SMODDER_TEST_MAIN(SoundServerTest)
#include "sound_server_test.moc"
