// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/base/ini_file.h"

#include <QSaveFile>
#include <optional>
#include <vector>

#include "platform/base/file_reading.h"

namespace {

// The file as its lines, each with its own line end, so that a write changes
// the one line of its key and leaves every other byte as it was: comments,
// repeated keys, unknown sections, blank lines, order, "\r\n" or "\n".
class Lines {
  public:
    explicit Lines(const QByteArray& text) {
        qsizetype start = 0;
        while (start < text.size()) {
            const qsizetype nl = text.indexOf('\n', start);
            const qsizetype end = nl < 0 ? text.size() : nl + 1;
            lines_.push_back(text.mid(start, end - start));
            start = end;
        }
    }

    QByteArray Text() const {
        QByteArray out;
        for (const QByteArray& line : lines_)
            out += line;
        return out;
    }

    // The value of the first `key` in a section named `section`.
    std::optional<QByteArray> Value(const QString& section, const QString& key) const {
        const std::optional<size_t> i = find(section, key);
        if (!i)
            return std::nullopt;
        const QByteArray body = bodyOf(lines_[*i]);
        return body.mid(body.indexOf('=') + 1).trimmed();
    }

    // Sets the first `key` of `section`, or adds it at the end of the
    // section, or adds the section at the end of the file.
    void Set(const QString& section, const QString& key, const QByteArray& value) {
        if (const std::optional<size_t> i = find(section, key)) {
            QByteArray& line = lines_[*i];
            const QByteArray body = bodyOf(line);
            line = body.left(body.indexOf('=') + 1) + value + line.mid(body.size());
            return;
        }
        const QByteArray entry = key.toUtf8() + '=' + value;
        std::optional<size_t> last; // the section's last entry, or its header
        bool inSection = false;
        for (size_t i = 0; i < lines_.size(); ++i) {
            if (const std::optional<QString> name = sectionName(lines_[i])) {
                inSection = name->compare(section, Qt::CaseInsensitive) == 0;
                if (inSection && !last)
                    last = i;
                else if (!inSection && last)
                    break;
            } else if (inSection && keyOf(lines_[i])) {
                last = i;
            }
        }
        if (last) {
            endLine(*last);
            lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*last) + 1,
                          entry + lineEnd());
            return;
        }
        if (!lines_.empty())
            endLine(lines_.size() - 1);
        lines_.push_back('[' + section.toUtf8() + ']' + lineEnd());
        lines_.push_back(entry + lineEnd());
    }

  private:
    // The line without its line end (and without a byte-order mark).
    static QByteArray bodyOf(const QByteArray& line) {
        QByteArray body = line;
        if (body.endsWith('\n'))
            body.chop(1);
        if (body.endsWith('\r'))
            body.chop(1);
        return body;
    }
    static QByteArray stripped(const QByteArray& line) {
        QByteArray body = bodyOf(line);
        if (body.startsWith("\xEF\xBB\xBF"))
            body.remove(0, 3);
        return body.trimmed();
    }
    static std::optional<QString> sectionName(const QByteArray& line) {
        const QByteArray t = stripped(line);
        const qsizetype close = t.indexOf(']');
        if (!t.startsWith('[') || close < 0)
            return std::nullopt;
        return QString::fromUtf8(t.mid(1, close - 1)).trimmed();
    }
    static std::optional<QString> keyOf(const QByteArray& line) {
        const QByteArray t = stripped(line);
        if (t.startsWith(';') || t.startsWith('#') || t.startsWith('['))
            return std::nullopt;
        const qsizetype eq = t.indexOf('=');
        if (eq <= 0)
            return std::nullopt;
        return QString::fromUtf8(t.left(eq)).trimmed();
    }

    std::optional<size_t> find(const QString& section, const QString& key) const {
        bool inSection = false;
        for (size_t i = 0; i < lines_.size(); ++i) {
            if (const std::optional<QString> name = sectionName(lines_[i]))
                inSection = name->compare(section, Qt::CaseInsensitive) == 0;
            else if (const std::optional<QString> k = keyOf(lines_[i]);
                     inSection && k && k->compare(key, Qt::CaseInsensitive) == 0)
                return i;
        }
        return std::nullopt;
    }

    // The file's own line end (its first one), "\n" for a new file.
    QByteArray lineEnd() const {
        for (const QByteArray& line : lines_)
            if (line.endsWith('\n'))
                return line.endsWith("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
        return QByteArrayLiteral("\n");
    }
    // A last line without a line end gets one before a line follows it.
    void endLine(size_t i) {
        if (!lines_[i].endsWith('\n'))
            lines_[i] += lineEnd();
    }

    std::vector<QByteArray> lines_;
};

// The file's lines; a missing file has none. Empty when it cannot be read.
std::optional<Lines> load(const QString& fileName) {
    const FileContents read = ReadRegularFile(fileName, FileLimit::kSettings);
    if (read.failure == FileFailure::Missing)
        return Lines(QByteArray());
    if (!read.Ok())
        return std::nullopt;
    return Lines(read.data);
}

} // namespace

IniFile::IniFile(const QString& fileName) : fileName_(fileName) {}
IniFile::~IniFile() = default;

bool IniFile::HasKey(const QString& section, const QString& key) const {
    const std::optional<Lines> lines = load(fileName_);
    return lines && lines->Value(section, key).has_value();
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    const std::optional<Lines> lines = load(fileName_);
    if (!lines)
        return def;
    const std::optional<QByteArray> v = lines->Value(section, key);
    return v ? QString::fromUtf8(*v) : def;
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
    // A file that cannot be read is never replaced: what it holds would be lost.
    std::optional<Lines> lines = load(fileName_);
    if (!lines)
        throw EIniFileError(message);
    lines->Set(section, key, value.toUtf8());
    const QByteArray out = lines->Text();
    // A new file renamed over the old one: a crash or a full disk never
    // leaves a half-written settings file.
    QSaveFile file(fileName_);
    if (!file.open(QIODevice::WriteOnly))
        throw EIniFileError(message);
    if (file.write(out) != out.size() || !file.commit())
        throw EIniFileError(message);
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}
