// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (the print and page set-up dialogs, the file chooser, the
// standard buttons) in the program's language.

// Installs Qt's translation for language `index` in place of the one before;
// Qt's open windows retranslate themselves. A language without a Qt
// translation on this machine leaves Qt's texts in English.
void UseQtTranslations(int index);
