#include "platform/ini_file.h"

#include <QFile>
#include <QSaveFile>

#define SI_CONVERT_ICU
#include <SimpleIni.h>

namespace {

// Case-insensitive, comments and order kept, duplicate keys kept as they are.
using Ini = CSimpleIniA;

// Windows profile style: "key=value", one value per key, UTF-8 text.
void configure(Ini& ini) {
    ini.SetUnicode(true);
    ini.SetMultiKey(false);
    ini.SetSpaces(false);
}

bool loadInto(Ini& ini, const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = f.readAll();
    return ini.LoadData(data.constData(), static_cast<size_t>(data.size())) >= 0;
}

} // namespace

IniFile::IniFile(const QString& fileName) : fileName_(fileName) {}
IniFile::~IniFile() = default;

bool IniFile::HasKey(const QString& section, const QString& key) const {
    Ini ini;
    configure(ini);
    if (!loadInto(ini, fileName_))
        return false;
    return ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr) != nullptr;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    Ini ini;
    configure(ini);
    if (!loadInto(ini, fileName_))
        return def;
    const char* v = ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
    if (!v)
        return def;
    return QString::fromUtf8(v);
}

int IniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    const QString text = ReadString(section, key, QString()).trimmed();
    if (text.isEmpty())
        return def;
    bool ok = false;
    int value = 0;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toInt(&ok, 16);
    else if (text.startsWith(QLatin1String("-0x"), Qt::CaseInsensitive))
        value = -text.mid(3).toInt(&ok, 16);
    else
        value = text.toInt(&ok, 10);
    return ok ? value : def;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    const std::string message = "Unable to write to " + fileName_.toStdString();
    Ini ini;
    configure(ini);
    if (QFile::exists(fileName_) && !loadInto(ini, fileName_))
        throw EIniFileError(message);
    ini.SetValue(section.toUtf8().constData(), key.toUtf8().constData(),
                 value.toUtf8().constData());
    std::string out;
    if (ini.Save(out, false) < 0)
        throw EIniFileError(message);
    // A new file renamed over the old one: a crash or a full disk never
    // leaves a half-written settings file.
    QSaveFile file(fileName_);
    if (!file.open(QIODevice::WriteOnly))
        throw EIniFileError(message);
    if (file.write(out.data(), static_cast<qint64>(out.size())) !=
            static_cast<qint64>(out.size()) ||
        !file.commit())
        throw EIniFileError(message);
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}
