// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <QTemporaryDir>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/sound_driver.h"
#include "platform/base/errors.h"
#include "platform/base/paths.h"
#include "services/melody_player.h"
#include "support/test_main.h"
#include "support/test_seams.h"

namespace {
const QString SuccessTune =
    QStringLiteral("T240O2E8G4A8MLB8.>C16.MN<B8A4F#8MLD8.E16.MNF#8G4E8MLE8.D#16.MNE8F#4.<B4>");

QString note(int value, int length, int dots) {
    return QStringLiteral("SetVoiceNote(1,%1,%2,%3)").arg(value).arg(length).arg(dots);
}
QString accent(int tempo, int mode) {
    return QStringLiteral("SetVoiceAccent(1,%1,1,%2,0)").arg(tempo).arg(mode);
}
const QString QueueSize = QStringLiteral("SetVoiceQueueSize(1,192)");
const QString Start = QStringLiteral("StartSound()");

QStringList successTuneCalls() {
    QStringList c{QueueSize, accent(120, 0), accent(240, 0)};
    c << note(28, 8, 0) << note(31, 4, 0) << note(33, 8, 0);
    c << accent(240, 1) << note(35, 8, 1) << note(36, 16, 1);
    c << accent(240, 0) << note(35, 8, 0) << note(33, 4, 0) << note(30, 8, 0);
    c << accent(240, 1) << note(26, 8, 1) << note(28, 16, 1);
    c << accent(240, 0) << note(30, 8, 0) << note(31, 4, 0) << note(28, 8, 0);
    c << accent(240, 1) << note(28, 8, 1) << note(27, 16, 1);
    c << accent(240, 0) << note(28, 8, 0) << note(30, 4, 1) << note(23, 4, 0);
    c << Start;
    return c;
}
} // namespace

class MelodyPlayerTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    AudioMixer mixer{AudioMixer::Output::Pulled};
    std::unique_ptr<MelodyPlayer> player;
    QStringList calls;
    QList<int> results;

    // Plays `melody` and returns the voice calls it made.
    QStringList play(const QString& melody) {
        calls.clear();
        results.clear();
        player->Speaker(melody);
        return calls;
    }

  private slots:
    void initTestCase() {
        Paths::SetProgramForTesting(dir.path() + QLatin1Char('/'), QStringLiteral("smodder"));
        SoundDriver::SetMixer(&mixer);
        SoundDriver::SetRecorder([this](const SoundDriver::VoiceCall& c) {
            calls << c.text;
            results << c.result;
        });
    }
    void cleanupTestCase() {
        SoundDriver::SetRecorder(nullptr);
        SoundDriver::SetMixer(nullptr);
    }
    void init() {
        player = std::make_unique<MelodyPlayer>();
        OpenSound();
    }
    void cleanup() {
        CloseSound();
        player.reset();
    }

    void callSequences_data() {
        QTest::addColumn<QString>("melody");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty") << "" << QStringList{QueueSize, accent(120, 0), Start};
        QTest::newRow("C alone") << "C"
                                 << QStringList{QueueSize, accent(120, 0), note(36, 4, 0), Start};
        QTest::newRow("C of octave 0 is a rest")
            << "O0C" << QStringList{QueueSize, accent(120, 0), note(0, 4, 0), Start};
        QTest::newRow("sharp then length and dot")
            << "C#8." << QStringList{QueueSize, accent(120, 0), note(37, 8, 1), Start};
        QTest::newRow("sharp after the length")
            << "C8#" << QStringList{QueueSize, accent(120, 0), note(37, 8, 0), Start};
        QTest::newRow("fourth digit ignored")
            << "T2000" << QStringList{QueueSize, accent(120, 0), accent(200, 0), Start};
        QTest::newRow("staccato") << "MSC"
                                  << QStringList{QueueSize, accent(120, 0), accent(120, 2),
                                                 note(36, 4, 0), Start};
        QTest::newRow("numbered note")
            << "N30" << QStringList{QueueSize, accent(120, 0), note(65, 4, 0), Start};
        QTest::newRow("flat C is a rest")
            << "C-" << QStringList{QueueSize, accent(120, 0), note(0, 4, 0), Start};
        QTest::newRow("pause with length")
            << "P4" << QStringList{QueueSize, accent(120, 0), note(0, 4, 0), Start};
        QTest::newRow("default length")
            << "L8CD2E" << QStringList{QueueSize,      accent(120, 0), note(36, 8, 0),
                                       note(38, 2, 0), note(40, 8, 0), Start};
        QTest::newRow("octave steps take the note that waits")
            << "C>C<<C" << QStringList{QueueSize,      accent(120, 0), note(36, 4, 0),
                                       note(48, 4, 0), note(24, 4, 0), Start};
        QTest::newRow("lower case, blanks and zero ignored")
            << "c 0 D" << QStringList{QueueSize, accent(120, 0), note(38, 4, 0), Start};
        QTest::newRow("legato then unknown mode keeps it")
            << "MLCMXD"
            << QStringList{QueueSize,      accent(120, 0), accent(120, 1), note(36, 4, 0),
                           accent(120, 1), note(38, 4, 0), Start};
        QTest::newRow("failure tone")
            << "<<<A2" << QStringList{QueueSize, accent(120, 0), note(9, 2, 0), Start};
        QTest::newRow("success tune") << SuccessTune << successTuneCalls();
    }
    void callSequences() {
        QFETCH(QString, melody);
        QFETCH(QStringList, expected);
        QCOMPARE(play(melody), expected);
        // The driver took every call of these melodies.
        for (int r : results)
            QVERIFY(r >= 0);
    }

    // The whole success tune reaches the voice: 12.375 quarters at tempo 240.
    void successTunePlaysInFull() {
        play(SuccessTune);
        std::vector<std::int16_t> block(480);
        std::int64_t frames = 0;
        while (mixer.voiceSounding() && frames < 10 * Synth::SampleRate) {
            mixer.mix(block.data(), int(block.size()));
            frames += std::int64_t(block.size());
        }
        const std::int64_t expected = 148500; // 3.09375 s
        QVERIFY2(frames >= expected && frames < expected + 480,
                 qPrintable(QString::number(frames)));
    }

    // A note that the driver refuses is passed over: the rest still plays.
    void refusedNotesAreIgnored() {
        const QStringList got = play(QStringLiteral("O9CO3D"));
        QCOMPARE(got,
                 (QStringList{QueueSize, accent(120, 0), note(108, 4, 0), note(38, 4, 0), Start}));
        QCOMPARE(results.at(2), int(SoundBadNote));
        QCOMPARE(results.at(3), int(SoundOk));
    }

    // Without an open driver nothing is taken and nothing fails.
    void closedDriverTakesNothing() {
        CloseSound();
        const QStringList got = play(QStringLiteral("<<<A2"));
        QCOMPARE(got, (QStringList{QueueSize, accent(120, 0), note(9, 2, 0), Start}));
        for (int r : results)
            QCOMPARE(r, int(SoundNotOpen));
        QVERIFY(!mixer.voiceSounding());
    }

    void missingNumber_data() {
        QTest::addColumn<QString>("melody");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("before");
        QTest::newRow("T at the end") << "CT"
                                      << "'' is not a valid integer value"
                                      << QStringList{QueueSize, accent(120, 0), note(36, 4, 0)};
        QTest::newRow("O then a letter")
            << "OC"
            << "'C' is not a valid integer value" << QStringList{QueueSize, accent(120, 0)};
        QTest::newRow("L then a blank")
            << "L 4"
            << "' ' is not a valid integer value" << QStringList{QueueSize, accent(120, 0)};
        QTest::newRow("N then a sharp") << "DN#"
                                        << "'#' is not a valid integer value"
                                        << QStringList{QueueSize, accent(120, 0), note(38, 4, 0)};
    }
    // The conversion error leaves the rest unqueued and the sound unstarted.
    void missingNumber() {
        QFETCH(QString, melody);
        QFETCH(QString, message);
        QFETCH(QStringList, before);
        calls.clear();
        try {
            player->Speaker(melody);
            QFAIL("no conversion error");
        } catch (const EConvertError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), message);
        }
        QCOMPARE(calls, before);
    }

    // A length that was read but never used carries over to the next melody.
    void oneShotLengthCarriesOver() {
        QVERIFY_THROWS_EXCEPTION(EConvertError, player->Speaker(QStringLiteral("8T")));
        QCOMPARE(play(QStringLiteral("C")),
                 (QStringList{QueueSize, accent(120, 0), note(36, 8, 0), Start}));
    }

    // Only the first 128 characters are a melody.
    void longMelodyIsCut() {
        const QString melody = QString(127, QLatin1Char(' ')) + QStringLiteral("CD");
        QCOMPARE(play(melody), (QStringList{QueueSize, accent(120, 0), note(36, 4, 0), Start}));
    }
};

SMODDER_TEST_MAIN(MelodyPlayerTest)
#include "melody_player_test.moc"
