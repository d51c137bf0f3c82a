// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

#include "platform/audio/media_player.h"
#include "platform/audio/synth.h"
#include "support/test_main.h"

// The two wave files beside the program: what the sound tool makes, and
// pleasant to hear by the numbers (length, level, no clipping, no clicks).
class FeedbackSoundsTest : public QObject {
    Q_OBJECT
  private slots:
    void sounds_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("minSeconds");
        QTest::addColumn<double>("maxSeconds");
        QTest::newRow("bingo") << "bingo.wav" << 0.8 << 1.3;
        QTest::newRow("uh-oh") << "ohoh.wav" << 0.4 << 0.99;
    }
    void sounds() {
        QFETCH(QString, name);
        QFETCH(double, minSeconds);
        QFETCH(double, maxSeconds);
        QString error;
        const auto pcm = DecodeSoundFile(QStringLiteral(SMODDER_BIN_DIR "/") + name, &error);
        QVERIFY2(!pcm.empty(), qPrintable(error));
        const double seconds = double(pcm.size()) / Synth::SampleRate;
        QVERIFY2(seconds >= minSeconds && seconds <= maxSeconds,
                 qPrintable(QString::number(seconds)));
        int peak = 0;
        double sum = 0.0;
        for (auto s : pcm) {
            peak = std::max(peak, std::abs(int(s)));
            sum += double(s) * s;
        }
        const double rmsDb = 20.0 * std::log10(std::sqrt(sum / pcm.size()) / 32768.0);
        QVERIFY2(peak < 32000 && peak > 16000, qPrintable(QString::number(peak)));
        QVERIFY2(rmsDb > -24.0 && rmsDb < -10.0, qPrintable(QString::number(rmsDb)));
        // Starts and ends in silence: no click at either end.
        QVERIFY(std::abs(pcm.front()) < 200);
        QVERIFY(std::abs(pcm.back()) < 200);
    }

    // The committed files are the sound tool's output.
    void madeByTheSoundTool() {
        QTemporaryDir out;
        const QString tool = QStringLiteral(SMODDER_BIN_DIR "/../tools/soundgen");
        QCOMPARE(QProcess::execute(tool, {out.path()}), 0);
        for (const char* name : {"bingo.wav", "ohoh.wav"}) {
            const auto made = DecodeSoundFile(out.filePath(QLatin1String(name)));
            const auto kept =
                DecodeSoundFile(QStringLiteral(SMODDER_SOURCE_DIR "/resources/sounds/") + name);
            QCOMPARE(made.size(), kept.size());
            for (std::size_t i = 0; i < made.size(); ++i)
                QVERIFY2(std::abs(made[i] - kept[i]) <= 1, name); // libm may round differently
        }
    }
};

SMODDER_TEST_MAIN(FeedbackSoundsTest)
#include "feedback_sounds_test.moc"
