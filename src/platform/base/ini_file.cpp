// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/base/ini_file.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>
#include <vector>

#include "platform/base/file_writing.h"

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

// The encodings a settings file is read and written back in. A Windows
// editor saves "Unicode" as UTF-16 with a byte-order mark; such a file is
// read as text and written back in its own encoding, never mixed.
enum class Encoding { Utf8, Utf16LE, Utf16BE };

struct Loaded {
    Lines lines;
    Encoding encoding = Encoding::Utf8;
};

Encoding encodingOf(const QByteArray& data) {
    if (data.startsWith("\xFF\xFE"))
        return Encoding::Utf16LE;
    if (data.startsWith("\xFE\xFF"))
        return Encoding::Utf16BE;
    return Encoding::Utf8;
}

QStringConverter::Encoding converterFor(Encoding e) {
    return e == Encoding::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
}

// The file's lines; a missing file has none. Nothing when it cannot be read
// (or is UTF-16 that does not decode: it is then never rewritten).
std::optional<Loaded> load(const QString& fileName) {
    const FileContents read = ReadRegularFile(fileName, FileLimit::kSettings);
    if (read.failure == FileFailure::Missing)
        return Loaded{Lines(QByteArray())};
    if (!read.Ok())
        return std::nullopt;
    const Encoding encoding = encodingOf(read.data);
    if (encoding == Encoding::Utf8)
        return Loaded{Lines(read.data)};
    QStringDecoder decode(converterFor(encoding), QStringConverter::Flag::Stateless);
    const QString text = decode(QByteArrayView(read.data).sliced(2));
    if (decode.hasError() || read.data.size() % 2 != 0)
        return std::nullopt;
    return Loaded{Lines(text.toUtf8()), encoding};
}

QByteArray encoded(const Loaded& file) {
    const QByteArray text = file.lines.Text();
    if (file.encoding == Encoding::Utf8)
        return text;
    QStringEncoder encode(converterFor(file.encoding), QStringConverter::Flag::WriteBom);
    return encode(QString::fromUtf8(text));
}

} // namespace

EIniFileError::EIniFileError(Kind k, const QString& p)
    : std::runtime_error((k == Kind::Write ? "Unable to write to " : "Unable to read ") +
                         p.toStdString()),
      kind(k), path(p) {}

IniFile::IniFile(const QString& fileName) : fileName_(fileName) {}
IniFile::~IniFile() = default;

FileFailure IniFile::ReadFailure() const {
    const FileFailure failure = ReadRegularFile(fileName_, FileLimit::kSettings).failure;
    if (failure != FileFailure::None)
        return failure;
    return load(fileName_) ? FileFailure::None : FileFailure::Unreadable;
}

bool IniFile::HasKey(const QString& section, const QString& key) const {
    const std::optional<Loaded> file = load(fileName_);
    return file && file->lines.Value(section, key).has_value();
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    const std::optional<Loaded> file = load(fileName_);
    if (!file)
        return def;
    const std::optional<QByteArray> v = file->lines.Value(section, key);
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
    // A file that cannot be read is never replaced: what it holds would be lost.
    std::optional<Loaded> file = load(fileName_);
    if (!file)
        throw EIniFileError(EIniFileError::Kind::Write, fileName_);
    file->lines.Set(section, key, value.toUtf8());
    if (!WriteFileSafely(fileName_, encoded(*file), WriteRule::User).Ok())
        throw EIniFileError(EIniFileError::Kind::Write, fileName_);
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}
