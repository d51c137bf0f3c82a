#pragma once
// The numbered catalogue of texts and the current language.
#include <QString>

class QLocale;

// The language index: 0 Dutch, 1 German, 2 English, 3 French.
extern qint8 Taal;

// The language code ("nl", "de", ...) of language `index`; empty when there
// is no such language.
QString LanguageCode(int index);

// The language that a first start takes from the desktop's locale: the one
// whose code is the locale's interface language, else Dutch (0).
int LanguageForLocale(const QLocale& locale);

// Catalogue entry `entry` (1 .. 580); empty when it does not exist.
QString CatalogueEntry(int entry);

// The text of message group `group` in the current language: entry
// 4 * group - 3 + Taal, cut to its first 80 characters.
QString TaalTekst(int group);

// One of four literal variants by the current language; `nl` for any index
// outside 0..3.
inline const char* PerTaal(const char* nl, const char* de, const char* en, const char* fr) {
    switch (Taal) {
    case 1:
        return de;
    case 2:
        return en;
    case 3:
        return fr;
    default:
        return nl;
    }
}

// PerTaal of four UTF-8 literals, as a QString.
inline QString PerTaalString(const char* nl, const char* de, const char* en, const char* fr) {
    return QString::fromUtf8(PerTaal(nl, de, en, fr));
}
