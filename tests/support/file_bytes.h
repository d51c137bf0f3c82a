// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file's bytes in a test: read whole (empty when it cannot be read), and
// written whole (false when that fails).
#include <QByteArray>
#include <QFile>
#include <QString>

namespace testsupport {

inline QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteBytes(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

} // namespace testsupport
