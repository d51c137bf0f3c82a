#include "language/catalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QVector>

qint8 Taal = 0;

namespace {

constexpr int kEntries = 580;

// The catalogue source holds, per message group, its four texts in the order
// Dutch, German, English, French; group n fills entries 4n-3 .. 4n.
const QVector<QString>& entries() {
    static const QVector<QString> table = [] {
        QVector<QString> t(kEntries + 1);
        QFile f(QStringLiteral(":/strings/catalogue.json"));
        if (!f.open(QIODevice::ReadOnly))
            return t;
        const QJsonObject groups = QJsonDocument::fromJson(f.readAll()).object();
        for (auto it = groups.begin(); it != groups.end(); ++it) {
            bool ok = false;
            const int group = it.key().toInt(&ok);
            if (!ok)
                continue;
            const QJsonArray texts = it.value().toArray();
            for (int lang = 0; lang < 4 && lang < texts.size(); ++lang) {
                const int entry = 4 * group - 3 + lang;
                if (entry >= 1 && entry <= kEntries)
                    t[entry] = texts.at(lang).toString();
            }
        }
        return t;
    }();
    return table;
}

} // namespace

QString CatalogueEntry(int entry) {
    if (entry < 1 || entry > kEntries)
        return QString();
    return entries().at(entry);
}

QString TaalTekst(int group) {
    return CatalogueEntry(4 * group - 3 + Taal).left(80);
}

QString LanguageCode(int index) {
    static const char* const codes[] = {"nl", "de", "en", "fr"};
    if (index < 0 || index > 3)
        return QString();
    return QString::fromLatin1(codes[index]);
}

int LanguageForLocale(const QLocale& locale) {
    // The first interface language of the locale ("de-AT" for de_AT, or the
    // first of a LANGUAGE list), reduced to its language.
    const QString first = locale.uiLanguages().value(0, locale.name());
    const QString code = QLocale(first).name().section(QLatin1Char('_'), 0, 0);
    for (int index = 1; !LanguageCode(index).isEmpty(); ++index)
        if (LanguageCode(index) == code)
            return index;
    return 0;
}
