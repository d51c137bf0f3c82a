// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the program's spoken words for one language from its translation file:
// every message whose id is "voice.<name>" is spoken by espeak-ng and written
// as <output directory>/<name>.wav, 48 kHz 16-bit mono (the mixer's format),
// its silence trimmed and its loudness evened out.
//
// Usage: voicegen <translation file (.ts)> <output directory>
//
// Each file chooses its voice: the message "voice.espeak" names the
// espeak-ng voice with its variant ("nl+f4"), "voice.speed" the words per
// minute (espeak's default is 175; a little slower for young children).
// Without them the voice is the file's language with the friendly variant
// "f4" at 140 words a minute. The pitch is a little higher than espeak's
// default. The program runs espeak-ng directly, with the word as one
// argument: no shell ever sees a text.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/audio/media_player.h"
#include "platform/audio/synth.h"

namespace {

constexpr char kVariant[] = "+f4";
constexpr int kSpeed = 140;     // words per minute
constexpr char kPitch[] = "60"; // 0..99 (default 50)

struct Translations {
    QString language;
    std::map<QString, QString> voice; // "voice.<name>" -> the text to say
};

bool readTranslations(const QString& path, Translations& out, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString id, source, translation;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                out.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("message")) {
                id = xml.attributes().value(QLatin1String("id")).toString();
                source.clear();
                translation.clear();
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            if (id.startsWith(QLatin1String("voice.")))
                out.voice[id] = translation.isEmpty() ? source : translation;
        }
    }
    if (xml.hasError()) {
        error = xml.errorString();
        return false;
    }
    if (out.language.isEmpty()) {
        error = QStringLiteral("the file names no language");
        return false;
    }
    return true;
}

// Cuts the silence before and after the word (keeping 20 ms on each side)
// and scales its loudest sample to about 70 % of full scale.
void trimAndLevel(std::vector<std::int16_t>& pcm) {
    constexpr int threshold = 300;
    const auto loud = [](std::int16_t s) { return std::abs(int(s)) > threshold; };
    auto first = std::find_if(pcm.begin(), pcm.end(), loud);
    if (first == pcm.end()) {
        pcm.clear();
        return;
    }
    auto last = std::find_if(pcm.rbegin(), pcm.rend(), loud).base();
    const std::ptrdiff_t margin = Synth::SampleRate / 50;
    first -= std::min(margin, first - pcm.begin());
    last += std::min(margin, pcm.end() - last);
    pcm = std::vector<std::int16_t>(first, last);

    int peak = 1;
    for (std::int16_t s : pcm)
        peak = std::max(peak, std::abs(int(s)));
    const double gain = 0.7 * 32767.0 / peak;
    for (std::int16_t& s : pcm)
        s = static_cast<std::int16_t>(std::clamp(std::lround(s * gain), -32768L, 32767L));
}

bool writeWave(const QString& path, const std::vector<std::int16_t>& pcm) {
    SF_INFO info{};
    info.samplerate = Synth::SampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    const sf_count_t n = static_cast<sf_count_t>(pcm.size());
    const bool ok = sf_write_short(file, pcm.data(), n) == n;
    return sf_close(file) == 0 && ok;
}

int fail(const QString& what) {
    std::fprintf(stderr, "voicegen: %s\n", qPrintable(what));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: voicegen <translation file> <output directory>"));

    Translations ts;
    QString error;
    if (!readTranslations(args[1], ts, error))
        return fail(args[1] + QStringLiteral(": ") + error);
    const QString voice = ts.voice.count(QStringLiteral("voice.espeak"))
                              ? ts.voice[QStringLiteral("voice.espeak")]
                              : ts.language + QLatin1String(kVariant);
    ts.voice.erase(QStringLiteral("voice.espeak"));
    int speed = kSpeed;
    if (const auto it = ts.voice.find(QStringLiteral("voice.speed")); it != ts.voice.end()) {
        bool ok = false;
        speed = it->second.toInt(&ok);
        if (!ok || speed < 80 || speed > 450)
            return fail(QStringLiteral("voice.speed \"%1\" is not a speed of 80 to 450 words a "
                                       "minute")
                            .arg(it->second));
        ts.voice.erase(it);
    }

    const QDir out(args[2]);
    if (!QDir().mkpath(out.path()))
        return fail(QStringLiteral("cannot make ") + out.path());
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return fail(QStringLiteral("no scratch directory"));

    for (const auto& [id, text] : ts.voice) {
        const QString name = id.mid(int(qstrlen("voice.")));
        const QString raw = scratch.filePath(name + QStringLiteral(".raw.wav"));
        QProcess espeak;
        espeak.start(QStringLiteral("espeak-ng"),
                     {QStringLiteral("-v"), voice, QStringLiteral("-s"), QString::number(speed),
                      QStringLiteral("-p"), QLatin1String(kPitch), QStringLiteral("-w"), raw,
                      QStringLiteral("--"), text});
        if (!espeak.waitForFinished(30000) || espeak.exitStatus() != QProcess::NormalExit ||
            espeak.exitCode() != 0)
            return fail(QStringLiteral("espeak-ng failed on \"%1\": %2")
                            .arg(text, QString::fromLocal8Bit(espeak.readAllStandardError())));
        std::vector<std::int16_t> pcm = DecodeSoundFile(raw, &error);
        trimAndLevel(pcm);
        if (pcm.empty())
            return fail(QStringLiteral("espeak-ng said nothing for \"%1\"").arg(text));
        if (!writeWave(out.filePath(name + QStringLiteral(".wav")), pcm))
            return fail(QStringLiteral("cannot write ") + out.filePath(name + ".wav"));
    }
    // A word the file no longer has is not left behind from an earlier build.
    for (const QString& old : out.entryList({QStringLiteral("*.wav")}, QDir::Files)) {
        if (!ts.voice.count(QStringLiteral("voice.") + old.chopped(4)))
            QFile::remove(out.filePath(old));
    }
    return 0;
}
