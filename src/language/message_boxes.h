// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own question and message boxes, in the interface language:
// the title and the button captions follow the language word, not the
// desktop's language. A word whose high 16 bits are not 0, or whose language
// does not exist, gives Dutch.
#include <QString>

#include "platform/widgets/message_box.h"

enum class MsgKind { Warning, Error, Information, Confirmation, Custom };

// The language word: high 16 bits 0 = translate, anything else = Dutch;
// low 16 bits the language index.
using LanguageWord = qint32;

// The title of a box of `kind` for `word`.
QString MessageBoxTitle(MsgKind kind, LanguageWord word);

// Asks `boxes` a box with `buttons` (a set of MsgButton bits) and returns the
// button that closed it. Its title is the text of `titleKey`, or the title of
// its kind when that is null.
MsgButton ToonBericht(MessageBoxes& boxes, const QString& text, MsgKind kind, unsigned buttons,
                      LanguageWord word, const char* titleKey = nullptr);

// A plain message without an icon and with one OK button.
void ToonMelding(MessageBoxes& boxes, const QString& text, LanguageWord word,
                 const char* titleKey = nullptr);
