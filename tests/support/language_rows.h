// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>

#include "language/catalogue.h"

// The data of a test run once per language the catalogue has: a column
// "language" with the language's number, each row named by its code.
inline void AddLanguageRows() {
    QTest::addColumn<int>("language");
    for (int language = 0; LanguageExists(language); ++language)
        QTest::newRow(qPrintable(LanguageCode(language))) << language;
}
