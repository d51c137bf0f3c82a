// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "language/catalogue.h"

void UseQtTranslations(int index) {
    static std::unique_ptr<QTranslator> installed;
    static QString installedCode;
    const QString code = LanguageCode(index);
    if (installed && code == installedCode)
        return;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    installedCode = code;
    if (code.isEmpty())
        return;
    auto next = std::make_unique<QTranslator>();
    // qtbase holds the dialogs of Qt Widgets and Qt Print Support. Qt has
    // Norwegian only in Nynorsk, which every reader of Bokmål reads.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& qtCode :
         {code, code == QLatin1String("nb") ? QStringLiteral("nn") : QString()}) {
        if (!qtCode.isEmpty() &&
            next->load(QLocale(qtCode), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(next.get());
            installed = std::move(next);
            return;
        }
    }
}
