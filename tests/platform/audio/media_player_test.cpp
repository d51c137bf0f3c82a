// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <QTemporaryDir>
#include <sndfile.h>

#include "platform/audio/media_player.h"
#include "platform/audio/synth.h"
#include "platform/base/errors.h"
#include "platform/base/paths.h"
#include "support/fake_media_backend.h"
#include "support/test_main.h"
#include "support/test_seams.h"

using NV = MediaPlayer::NotifyValue;
Q_DECLARE_METATYPE(NV)

namespace {
void touch(const QString& path) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("RIFF");
}

// Writes a small 16-bit wave file.
void writeWave(const QString& path, int rate, int channels, const std::vector<short>& samples) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    QVERIFY(f);
    sf_write_short(f, samples.data(), sf_count_t(samples.size()));
    sf_close(f);
}
} // namespace

class MediaPlayerTest : public QObject {
    Q_OBJECT

    QTemporaryDir programDir;
    QTemporaryDir currentDir;
    QString oldCurrent;
    QStringList log;
    QList<NV> notes;
    FakeMediaBackend* backend = nullptr;
    std::unique_ptr<MediaPlayer> player;

    void settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    void openSound() {
        player->FileName = QStringLiteral("sound.wav");
        player->Open();
    }

  private slots:
    void initTestCase() {
        Paths::SetProgramForTesting(programDir.path() + QLatin1Char('/'),
                                    QStringLiteral("smodder"));
        oldCurrent = QDir::currentPath();
        QDir::setCurrent(currentDir.path());
        touch(programDir.filePath(QStringLiteral("sound.wav")));
    }
    void cleanupTestCase() { QDir::setCurrent(oldCurrent); }
    void init() {
        log.clear();
        notes.clear();
        auto fake = std::make_unique<FakeMediaBackend>(&log);
        backend = fake.get();
        player = std::make_unique<MediaPlayer>(std::move(fake));
        player->OnNotify = [this](NV v) { notes << v; };
    }
    void cleanup() { player.reset(); }

    // Which commands report, by the switch set before them.
    void notifySwitch_data() {
        QTest::addColumn<int>("switchBeforeOpen"); // -1 untouched, 0 off, 1 on
        QTest::addColumn<int>("switchBeforePlay");
        QTest::addColumn<QList<NV>>("expected");
        QTest::newRow("defaults: only the play") << -1 << -1 << QList<NV>{NV::Successful};
        QTest::newRow("open reports when asked")
            << 1 << -1 << QList<NV>{NV::Successful, NV::Successful};
        QTest::newRow("play silenced") << -1 << 0 << QList<NV>{};
        QTest::newRow("switch is used up by the open") << 0 << -1 << QList<NV>{NV::Successful};
    }
    void notifySwitch() {
        QFETCH(int, switchBeforeOpen);
        QFETCH(int, switchBeforePlay);
        QFETCH(QList<NV>, expected);
        if (switchBeforeOpen >= 0)
            player->SetNotify(switchBeforeOpen == 1);
        openSound();
        if (switchBeforePlay >= 0)
            player->SetNotify(switchBeforePlay == 1);
        player->Play();
        settle();
        backend->end();
        // Nothing is reported from inside a command: only through the event loop.
        QCOMPARE(notes.size(), expected.isEmpty() ? 0 : expected.size() - 1);
        settle();
        QCOMPARE(notes, expected);
        QVERIFY(!player->IsPlaying());
    }

    void failedPlayReportsFailure() {
        openSound();
        player->Play();
        backend->end(false);
        settle();
        QCOMPARE(notes, QList<NV>{NV::Failure});
    }

    // Closing cuts the play off (aborted), then reports itself when asked.
    void closeDuringPlay() {
        openSound();
        player->Play();
        player->SetNotify(true);
        player->Close();
        settle();
        QCOMPARE(notes, (QList<NV>{NV::Aborted, NV::Successful}));
        QCOMPARE(log, (QStringList{QStringLiteral("open ") + programDir.filePath("sound.wav"),
                                   "play", "stop", "close"}));
        backend->end(); // a late end of the cut-off play is not reported
        settle();
        QCOMPARE(notes.size(), 2);
    }

    void playDuringPlayIsSuperseded() {
        openSound();
        player->Play();
        player->Play();
        backend->end();
        settle();
        QCOMPARE(notes, (QList<NV>{NV::Superseded, NV::Successful}));
    }

    void closeWithoutFileDoesNothing() {
        player->SetNotify(true);
        player->Close();
        settle();
        QVERIFY(notes.isEmpty());
        QVERIFY(log.isEmpty());
    }

    void missingFileFailsToOpen() {
        player->FileName = QStringLiteral("nothere.wav");
        QVERIFY_THROWS_EXCEPTION(EMCIDeviceError, player->Open());
        QVERIFY(!player->IsOpen());
        QVERIFY_THROWS_EXCEPTION(EMCIDeviceError, player->Play());
        settle();
        QVERIFY(notes.isEmpty());
    }

    // A bare name: the current directory first, then the program directory.
    void lookup() {
        const QString inProgram = programDir.filePath(QStringLiteral("sound.wav"));
        QCOMPARE(MediaPlayer::Locate(QStringLiteral("sound.wav")), inProgram);
        touch(currentDir.filePath(QStringLiteral("sound.wav")));
        QCOMPARE(MediaPlayer::Locate(QStringLiteral("sound.wav")),
                 QDir::current().filePath(QStringLiteral("sound.wav")));
        QFile::remove(currentDir.filePath(QStringLiteral("sound.wav")));
        QCOMPARE(MediaPlayer::Locate(QStringLiteral("/x/sound.wav")),
                 QStringLiteral("/x/sound.wav"));
        QCOMPARE(MediaPlayer::Locate(QStringLiteral("gone.wav")), programDir.filePath("gone.wav"));
    }

    // Stereo at half the rate comes out mono at the mixer's rate.
    void decodeMixesDownAndResamples() {
        const QString path = currentDir.filePath(QStringLiteral("stereo.wav"));
        std::vector<short> samples;
        for (int i = 0; i < 2400; ++i)
            samples.insert(samples.end(), {short(10000), short(-2000)});
        writeWave(path, Synth::SampleRate / 2, 2, samples);
        QString error;
        const auto pcm = DecodeSoundFile(path, &error);
        QVERIFY2(!pcm.empty(), qPrintable(error));
        QVERIFY(std::abs(int(pcm.size()) - 4800) <= 1);
        for (auto s : pcm)
            QVERIFY(std::abs(s - 4000) <= 1);
    }

    void decodeRejectsBadFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("this is no sound at all");
        QTest::newRow("truncated header") << QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16);
    }
    void decodeRejectsBadFiles() {
        QFETCH(QByteArray, content);
        const QString path = currentDir.filePath(QStringLiteral("bad.wav"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        QString error;
        QVERIFY(DecodeSoundFile(path, &error).empty());
        QVERIFY(!error.isEmpty());
        QVERIFY(DecodeSoundFile(currentDir.filePath(QStringLiteral("none.wav"))).empty());
    }
};

SMODDER_TEST_MAIN(MediaPlayerTest)
#include "media_player_test.moc"
