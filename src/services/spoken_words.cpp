// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/spoken_words.h"

#include <QFileInfo>

#include "language/catalogue.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/media_player.h"
#include "platform/base/paths.h"

void SpokenWords::Say(const QString& name, int language, bool soundOn) {
    if (!soundOn || name.isEmpty())
        return;
    std::vector<std::int16_t> pcm = playable(name, language, nullptr);
    if (pcm.empty())
        return;
    if (OnSaid)
        OnSaid(name);
    AudioMixer::instance().playSpeech(std::move(pcm));
}

void SpokenWords::Stop() {
    AudioMixer::instance().stopSpeech();
}

namespace {
QString& builtWordsForTesting() {
    static QString folder;
    return folder;
}
} // namespace

void SetBuiltWordsForTesting(const QString& folderWithSlash) {
    builtWordsForTesting() = folderWithSlash;
}

std::vector<std::int16_t> SpokenWords::playable(const QString& name, int language, QString* from) {
    const QString code = LanguageCode(language);
    if (code.isEmpty() || name.isEmpty())
        return {};
    const QString file = code + QLatin1Char('/') + name + QStringLiteral(".wav");
    const QString beside = Paths::ProgramFilesDir();
    const QString built = builtWordsForTesting().isEmpty() ? beside + QStringLiteral("spoken/")
                                                           : builtWordsForTesting();
    // A recording that cannot be played (empty, broken, no sound at all)
    // gives way to the next place, and at last to the built word.
    for (const QString& path : {Paths::WindowsDir() + QStringLiteral("/voice/") + file,
                                beside + QStringLiteral("voice/") + file, built + file}) {
        if (!QFileInfo(path).isFile())
            continue;
        std::vector<std::int16_t> pcm = DecodeSoundFile(path);
        if (pcm.empty())
            continue;
        if (from)
            *from = path;
        return pcm;
    }
    return {};
}

QString SpokenWords::FileFor(const QString& name, int language) {
    QString path;
    playable(name, language, &path);
    return path;
}

QString ColourWord(TColor colour) {
    switch (colour) {
    case clRed:
        return QStringLiteral("red");
    case clLime:
        return QStringLiteral("lightgreen");
    case clGreen:
        return QStringLiteral("darkgreen");
    case clBlue:
        return QStringLiteral("blue");
    case clYellow:
        return QStringLiteral("yellow");
    case clAqua:
        return QStringLiteral("lightblue");
    case clFuchsia:
        return QStringLiteral("pink");
    case clMaroon:
        return QStringLiteral("brown");
    case clNavy:
        return QStringLiteral("darkblue");
    case clPurple:
        return QStringLiteral("purple");
    case clTeal:
        return QStringLiteral("bluegreen");
    case clOlive:
        return QStringLiteral("olive");
    case clGray:
        return QStringLiteral("grey");
    case clSilver:
        return QStringLiteral("silver");
    case clBlack:
        return QStringLiteral("black");
    case clWhite:
        return QStringLiteral("white");
    // Say returns at once on an empty name, so such a colour stays silent.
    default:
        return {};
    }
}

QString InstructionWord(int number) {
    return QStringLiteral("activity%1").arg(number);
}
