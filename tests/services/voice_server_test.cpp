// SPDX-License-Identifier: GPL-3.0-or-later
// The voice through a real sound server: a word chosen in each language is
// heard on the private null sink, whole, and nothing with the voice off.
#include <QtTest>

#include "language/catalogue.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/media_player.h"
#include "services/feedback.h"
#include "support/language_rows.h"
#include "support/pulse_server.h"
#include "support/test_hub.h"
#include "support/test_main.h"

class VoiceServerTest : public QObject {
    Q_OBJECT

    PulseServer server;
    std::unique_ptr<MonitorRecorder> recorder;
    testsupport::TestHub hub;

    // The stretch of sound heard from sample `from` on, in samples: from its
    // first to its last audible sample (0 when nothing was heard).
    std::size_t heardFrom(std::size_t from) const {
        const auto pcm = recorder->samples();
        const std::int64_t first = recorder->firstSoundFrom(from, 200);
        if (first < 0)
            return 0;
        std::size_t last = pcm.size();
        while (last > std::size_t(first) && std::abs(int(pcm[last - 1])) <= 200)
            --last;
        return last - std::size_t(first);
    }

  private slots:
    void initTestCase() {
        if (!server.start())
            QSKIP(qPrintable(QStringLiteral("no private sound server: ") + server.error()));
        recorder = std::make_unique<MonitorRecorder>();
        QVERIFY(recorder->start());
        hub->Sound.SetSoundMode(1);
    }
    void cleanupTestCase() { recorder.reset(); }

    void aChosenColourIsHeard_data() { AddLanguageRows(); }
    void aChosenColourIsHeard() {
        QFETCH(int, language);
        Taal = static_cast<qint8>(language);
        const auto word = DecodeSoundFile(SpokenWords::FileFor(QStringLiteral("yellow"), language));
        QVERIFY(!word.empty());
        const std::size_t before = recorder->size();
        hub->Env().feedback.SayColour(clYellow);
        QTRY_VERIFY_WITH_TIMEOUT(!AudioMixer::instance().speechSounding(), 5000);
        QTest::qWait(200);
        const std::size_t heard = heardFrom(before);
        // The whole word, give or take the margins the monitor may cut.
        QVERIFY2(heard + Synth::SampleRate / 20 >= word.size() && heard <= word.size(),
                 qPrintable(QStringLiteral("heard %1 of %2").arg(heard).arg(word.size())));
    }

    void nothingIsHeardWithTheVoiceOff() {
        hub->Settings.Voice = false;
        const std::size_t before = recorder->size();
        hub->Env().feedback.SayColour(clRed);
        QTest::qWait(600);
        QCOMPARE(heardFrom(before), std::size_t(0));
        hub->Settings.Voice = true;
    }
};

SMODDER_TEST_MAIN(VoiceServerTest)
#include "voice_server_test.moc"
