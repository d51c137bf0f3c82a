// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines of a shape file for tests: name, kind-size-orientation, x and y in
// the file's own layout.
#include <QByteArray>
#include <QString>

namespace testsupport {

inline QByteArray ShapeLine(const char* name, const char* kso, int x, int y) {
    return QStringLiteral("%1%2%3%4\n")
        .arg(QLatin1String(name), -12)
        .arg(QLatin1String(kso))
        .arg(x, 3)
        .arg(y, 3)
        .toLatin1();
}

} // namespace testsupport
