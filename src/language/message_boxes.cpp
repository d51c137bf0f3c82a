// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/message_boxes.h"

#include <array>

#include "language/catalogue.h"

namespace {

struct Base {
    MsgButton button;
    const char* key; // its caption in the catalogue
};

// Left-to-right order and captions of the standard buttons.
constexpr std::array<Base, 9> kBase = {{
    {mbYes, "box.button.yes"},
    {mbNo, "box.button.no"},
    {mbOK, "box.button.ok"},
    {mbCancel, "box.button.cancel"},
    {mbHelp, "box.button.help"},
    {mbAbort, "box.button.abort"},
    {mbRetry, "box.button.retry"},
    {mbIgnore, "box.button.ignore"},
    {mbAll, "box.button.all"},
}};

// The language the box is translated into, or 0 for Dutch.
int translatedLanguage(LanguageWord word) {
    const quint32 w = static_cast<quint32>(word);
    if ((w >> 16) != 0)
        return 0;
    const int language = static_cast<int>(w & 0xFFFFu);
    return LanguageExists(language) ? language : 0;
}

// The title of a box of `kind`: a question asks to confirm; a warning, an
// error and a plain message say what they are.
const char* titleKey(MsgKind kind) {
    switch (kind) {
    case MsgKind::Confirmation:
        return "box.title.confirm";
    case MsgKind::Warning:
        return "box.title.warning";
    case MsgKind::Error:
        return "box.title.error";
    case MsgKind::Information:
    case MsgKind::Custom:
        break;
    }
    return "box.title.message";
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

QString MessageBoxTitle(MsgKind kind, LanguageWord word) {
    return TekstIn(translatedLanguage(word), titleKey(kind));
}

MsgButton ToonBericht(MessageBoxes& boxes, const QString& text, MsgKind kind, unsigned buttons,
                      LanguageWord word, const char* titleKey) {
    const int language = translatedLanguage(word);
    MessageBoxRequest request;
    request.text = text;
    request.icon = iconOf(kind);
    request.title = titleKey ? TekstIn(language, titleKey) : MessageBoxTitle(kind, word);
    request.helpContext = static_cast<quint32>(word);
    for (const Base& b : kBase)
        if (buttons & b.button)
            request.buttons.push_back({b.button, TekstIn(language, b.key)});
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
    // Enter answers No where there is a No: every question of the program
    // asks whether to throw something away (stop the program and with it
    // the progress bars, empty the bars), and the answer that keeps it is
    // the one a stray key gives.
    if (buttons & mbNo)
        request.defaultButton = mbNo;
    return boxes.Ask(request);
}

void ToonMelding(MessageBoxes& boxes, const QString& text, LanguageWord word,
                 const char* titleKey) {
    ToonBericht(boxes, text, MsgKind::Custom, mbOK, word, titleKey);
}
