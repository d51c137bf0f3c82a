// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the settings file: every key the program reads
// must come back as a value or its default, and a write must keep the file
// readable. Never a crash, never a hang.
#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#include "platform/base/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString path =
        QDir::tempPath() + QStringLiteral("/settings_file_fuzz-%1.ini").arg(::getpid());
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    IniFile ini(path);
    const QString section = QStringLiteral("SMODDER");
    (void)ini.ReadInteger(section, QStringLiteral("Taal"), 0);
    (void)ini.ReadString(section, QStringLiteral("Data"), QStringLiteral(" "));
    (void)ini.ReadString(section, QStringLiteral("PWrd"), QStringLiteral(" "));
    try {
        ini.WriteInteger(section, QStringLiteral("Taal"), 2);
        // What was written must read back.
        if (ini.ReadInteger(section, QStringLiteral("Taal"), -1) != 2)
            std::abort();
    } catch (const EIniFileError&) {
        // A file the library cannot parse is refused, not overwritten.
    }
    return 0;
}
