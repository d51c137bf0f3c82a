#include "language/message_boxes.h"

#include <array>

namespace {

struct Base {
    MsgButton button;
    const char* caption; // the Dutch base caption
};

// Left-to-right order and base captions of the standard buttons.
constexpr std::array<Base, 9> kBase = {{
    {mbYes, "&Ja"},
    {mbNo, "&Nee"},
    {mbOK, "OK"},
    {mbCancel, "&Annuleer"},
    {mbHelp, "&Help"},
    {mbAbort, "&Stop"},
    {mbRetry, "&Herhaal"},
    {mbIgnore, "&Overslaan"},
    {mbAll, "&Alles"},
}};

struct Translation {
    const char* dutch;
    const char* other[3]; // German, English, French
};

constexpr std::array<Translation, 8> kTranslations = {{
    {"&Ja", {"&Ja", "&Yes", "&Oui"}},
    {"&Nee", {"&Nein", "&No", "&Non"}},
    {"&Annuleer", {"&Abbrechen", "&Cancel", "&Annuler"}},
    {"&Geen", {"&Kein", "&None", "&Ne pas"}},
    {"&Annuleren", {"&Abbrechen", "&Cancel", "&Annuler"}},
    {"&Herhaal", {"&Wiederholen", "&Retry", "&Recommencer"}},
    {"&Overslaan", {"&Ignorieren", "&Ignore", "&Sauter"}},
    {"&Alles", {"&Alle", "&All", "&Tout"}},
}};

// The language 1..3 the box is translated into, or 0 for Dutch.
int translatedLanguage(LanguageWord word) {
    const quint32 w = static_cast<quint32>(word);
    if ((w >> 16) != 0)
        return 0;
    const int language = static_cast<int>(w & 0xFFFFu);
    return (language >= 1 && language <= 3) ? language : 0;
}

MsgIcon iconOf(MsgKind kind) {
    switch (kind) {
    case MsgKind::Warning:
        return MsgIcon::Warning;
    case MsgKind::Error:
        return MsgIcon::Error;
    case MsgKind::Information:
        return MsgIcon::Information;
    case MsgKind::Confirmation:
        return MsgIcon::Question;
    case MsgKind::Custom:
        break;
    }
    return MsgIcon::None;
}

} // namespace

QString MessageBoxTitle(LanguageWord word) {
    switch (translatedLanguage(word)) {
    case 1:
        return QStringLiteral("Bestätigen");
    case 2:
        return QStringLiteral("Confirm");
    case 3:
        return QStringLiteral("Confirmation");
    default:
        return QStringLiteral("Bevestigen");
    }
}

QString TranslateCaption(const QString& dutch, LanguageWord word) {
    const int language = translatedLanguage(word);
    if (language == 0)
        return dutch;
    for (const Translation& t : kTranslations)
        if (dutch == QLatin1String(t.dutch))
            return QString::fromUtf8(t.other[language - 1]);
    return dutch;
}

MsgButton ToonBericht(const QString& text, MsgKind kind, unsigned buttons, LanguageWord word) {
    MessageBoxRequest request;
    request.text = text;
    request.icon = iconOf(kind);
    request.title = MessageBoxTitle(word);
    request.helpContext = static_cast<quint32>(word);
    for (const Base& b : kBase)
        if (buttons & b.button)
            request.buttons.push_back(
                {b.button, TranslateCaption(QString::fromUtf8(b.caption), word)});
    // Escape: the Cancel button; without one, OK when there is one; No is
    // never the cancel button while Cancel is there.
    if (buttons & mbCancel)
        request.escapeButton = mbCancel;
    else if (buttons & mbOK)
        request.escapeButton = mbOK;
    else if (buttons & mbNo)
        request.escapeButton = mbNo;
    else if (!request.buttons.empty())
        request.escapeButton = request.buttons.back().button;
    return ShowMessageBox(request);
}

void ToonMelding(const QString& text, LanguageWord word) {
    ToonBericht(text, MsgKind::Custom, mbOK, word);
}
