// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/catalogue.h"

#include <QDir>
#include <QLocale>
#include <QTranslator>
#include <map>
#include <memory>

qint8 Taal = 0;

namespace {

constexpr int kEntries = 580;

struct Language {
    QString code;
    std::unique_ptr<QTranslator> texts;
};

void addFolder(std::map<int, Language>& languages, const QString& folder) {
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        auto texts = std::make_unique<QTranslator>();
        if (!texts->load(dir.filePath(name))) {
            qWarning("Smodder: the language file %s cannot be read", qPrintable(name));
            continue;
        }
        bool ok = false;
        const int index = texts->translate(nullptr, "language.index").toInt(&ok);
        if (!ok || index < 0 || index > 127) {
            qWarning("Smodder: the language file %s gives no language.index", qPrintable(name));
            continue;
        }
        if (languages.contains(index)) {
            qWarning("Smodder: the language file %s gives number %d, which is taken",
                     qPrintable(name), index);
            continue;
        }
        QString code = texts->language();
        languages[index] = Language{code, std::move(texts)};
    }
}

std::map<int, Language>& languages() {
    static std::map<int, Language> all = [] {
        std::map<int, Language> l;
        addFolder(l, QStringLiteral(":/translations"));
        return l;
    }();
    return all;
}

QString lookup(int index, const char* key) {
    const auto& all = languages();
    const auto it = all.find(index);
    if (it == all.end())
        return QString();
    return it->second.texts->translate(nullptr, key);
}

} // namespace

QString TekstIn(int index, const char* key) {
    const QString text = lookup(index, key);
    // A null text means the key was not found; for language 0 a second lookup would only repeat
    // the first.
    if (!text.isNull() || index == 0)
        return text;
    return lookup(0, key);
}

QString Tekst(const char* key) {
    return TekstIn(Taal, key);
}

QString CatalogueEntry(int entry) {
    if (entry < 1 || entry > kEntries)
        return QString();
    // Entry 6 gives group 9 / 4 = 2 and language 9 % 4 = 1; the last, 580, gives group 145 and
    // language 3.
    const int group = (entry + 3) / 4;
    const int language = (entry + 3) % 4;
    return lookup(language, QStringLiteral("group.%1").arg(group).toLatin1().constData());
}

QString TaalTekst(int group) {
    if (group < 1)
        return QString();
    return TekstIn(Taal, QStringLiteral("group.%1").arg(group).toLatin1().constData()).left(80);
}

bool LanguageExists(int index) {
    return languages().contains(index);
}

int NextLanguage(int index) {
    const auto& all = languages();
    if (all.empty())
        return 0;
    // The index itself need not exist: with 0, 1 and 3 loaded, 2 leads to 3, and 3 wraps round to
    // 0.
    const auto it = all.upper_bound(index);
    return it == all.end() ? all.begin()->first : it->first;
}

int PreviousLanguage(int index) {
    const auto& all = languages();
    if (all.empty())
        return 0;
    auto it = all.lower_bound(index);
    if (it == all.begin())
        return all.rbegin()->first;
    return std::prev(it)->first;
}

QString LanguageCode(int index) {
    const auto& all = languages();
    const auto it = all.find(index);
    return it == all.end() ? QString() : it->second.code;
}

int LanguageForLocale(const QLocale& locale) {
    // The interface languages of the locale in the user's order ("pt-BR" for
    // pt_BR, or the list LANGUAGE gives): the first that a language file
    // gives, by its country where the file names one ("pt_BR"), else by the
    // language alone (a Portuguese desktop in Portugal gets "pt_BR").
    QStringList wanted = locale.uiLanguages();
    if (wanted.isEmpty())
        wanted << locale.name();
    const auto& all = languages();
    for (const QString& name : wanted) {
        const QLocale one(name);
        if (one.language() == QLocale::C)
            continue;
        int sameLanguage = -1;
        for (const auto& [index, language] : all) {
            const QLocale given(language.code);
            if (given.language() != one.language())
                continue;
            const bool countryNamed = language.code.contains(QLatin1Char('_'));
            if (!countryNamed || given.territory() == one.territory())
                return index;
            if (sameLanguage < 0)
                sameLanguage = index;
        }
        if (sameLanguage >= 0)
            return sameLanguage;
    }
    return 0;
}

void AddLanguageFolder(const QString& folder) {
    addFolder(languages(), folder);
}
