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
    auto next = std::make_unique<QTranslator>();
    // qtbase holds the dialogs of Qt Widgets and Qt Print Support.
    if (!code.isEmpty() && next->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(next.get());
        installed = std::move(next);
    }
}
