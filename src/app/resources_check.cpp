// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/resources_check.h"

#include <QFile>
#include <QList>

namespace {
// The value in kB of the line "<key>: <value> kB", or -1.
qint64 meminfoValue(const QByteArray& meminfo, const QByteArray& key) {
    for (const QByteArray& line : meminfo.split('\n')) {
        // The colon makes the whole name match, not just the start of a longer one.
        if (!line.startsWith(key + ':'))
            continue;
        bool ok = false;
        const qint64 v = line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong(&ok);
        return ok && v >= 0 ? v : -1;
    }
    return -1;
}
} // namespace

FreeResources FreeResourcesFromMeminfo(const QByteArray& meminfo) {
    const qint64 total = meminfoValue(meminfo, "MemTotal");
    const qint64 available = meminfoValue(meminfo, "MemAvailable");
    if (total <= 0 || available < 0)
        return {};
    // The division rounds down: 3000000 of 16000000 kB gives 18, which ResourcesLow counts as low;
    // exactly 20 is not.
    const int percent = static_cast<int>(qMin<qint64>(100, available * 100 / total));
    return {percent, percent, percent};
}

FreeResources FreeSystemResources() {
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return FreeResourcesFromMeminfo(file.readAll());
}

bool ResourcesLow(const FreeResources& free) {
    return free.user < 20 || free.graphics < 20 || free.system < 20;
}
