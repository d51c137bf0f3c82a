#pragma once
// The program's own question and message boxes, in the interface language:
// the title and the button captions follow the language word, not the
// desktop's language.
#include <QString>

#include "platform/message_box.h"

enum class MsgKind { Warning, Error, Information, Confirmation, Custom };

// The language word: high 16 bits 0 = translate, anything else = Dutch;
// low 16 bits the language index.
using LanguageWord = qint32;

// The title of every box for `word`.
QString MessageBoxTitle(LanguageWord word);
// The caption of a Dutch base caption for `word` (unchanged when the table
// has no translation for it).
QString TranslateCaption(const QString& dutch, LanguageWord word);

// Shows a box with `buttons` (a set of MsgButton bits) and returns the button
// that closed it.
MsgButton ToonBericht(const QString& text, MsgKind kind, unsigned buttons, LanguageWord word);

// A plain message without an icon and with one OK button.
void ToonMelding(const QString& text, LanguageWord word);
