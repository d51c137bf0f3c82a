// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the program in every language, and the current language.
//
// Every text a user sees lives in the translation files of
// resources/translations/ (one Qt Linguist file per language, Dutch the
// source language), compiled into the program at build time. Window code
// names a text by its key; the catalogue finds it in the current language.
// A language is one file: its message "language.index" gives the number the
// settings file stores for it, "language.flag" and "language.help" its flag
// picture and help file.
#include <QString>

class QLocale;

// The language index: 0 Dutch, 1 German, 2 English, 3 French, then 4 Czech,
// 5 Danish, 6 Spanish, 7 Italian, 8 Norwegian Bokmål, 9 Polish,
// 10 Portuguese (Brazil), 11 Swedish, 12 Turkish, 13 Ukrainian (the order of
// their own names), then any further language by the number its file gives.
// The settings file stores these numbers: they never change.
extern qint8 Taal;

// The text of `key` in the current language; the Dutch text when that
// language lacks it, empty when Dutch lacks it too.
QString Tekst(const char* key);
// The text of `key` in language `index` (Dutch, as above, when missing).
QString TekstIn(int index, const char* key);

// The numbered catalogue: entry 4n - 3 + L is the text of message group n
// in language L (0..3); empty when it does not exist.
QString CatalogueEntry(int entry);
// The text of message group `group` in the current language, cut to its
// first 80 characters.
QString TaalTekst(int group);

// Whether a language file gives language `index`.
bool LanguageExists(int index);
// The languages in the order of their numbers, round: the one after
// `index` and the one before it.
int NextLanguage(int index);
int PreviousLanguage(int index);
// The language code of language `index` as its file gives it ("nl", "de",
// "pt_BR", ...); empty when there is no such language.
QString LanguageCode(int index);

// The language that a first start takes from the desktop's locale: the
// first of the locale's interface languages that a file gives (its country
// preferred where a file names one), else Dutch (0).
int LanguageForLocale(const QLocale& locale);

// Adds the languages of the compiled files (*.qm) in `folder`; a file whose
// number is already taken, or that gives none, is left out with a warning.
void AddLanguageFolder(const QString& folder);
