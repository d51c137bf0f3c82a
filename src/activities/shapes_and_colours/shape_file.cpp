// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/shapes_and_colours/shape_file.h"

#include <algorithm>

#include "language/catalogue.h"
#include "platform/base/errors.h"
#include "platform/base/file_reading.h"
#include "platform/base/random.h"

namespace shapes {

namespace {

QChar charAt(const QString& line, int position) {
    return position <= line.size() ? line.at(position - 1) : QLatin1Char(' ');
}

// A bad field as the message shows it: control characters and bytes of a
// binary file become "?", so the box shows a short printable text.
QString printable(const QString& field) {
    QString shown = field;
    for (QChar& c : shown)
        if (!c.isPrint())
            c = QLatin1Char('?');
    return shown;
}

// A number field: optional leading blanks, an optional sign, then digits.
int numberField(const QString& line, int position, int length) {
    const QString text = line.mid(position - 1, length);
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    int sign = 1;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        sign = text.at(i) == QLatin1Char('-') ? -1 : 1;
        ++i;
    }
    if (i == text.size())
        throw EConvertError(Tekst("shapes.bad_number").arg(printable(text)));
    int value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw EConvertError(Tekst("shapes.bad_number").arg(printable(text)));
        value = value * 10 + (c.unicode() - '0');
    }
    return sign * value;
}

} // namespace

QString PictureName(const QString& line) {
    return line.left(kNameLength);
}

Shape ParseShape(const QString& line) {
    Shape shape;
    shape.kind = charAt(line, 13);
    shape.size = charAt(line, 14);
    shape.orientation = charAt(line, 15);
    shape.x = numberField(line, 16, 3);
    shape.y = numberField(line, 19, 3);
    return shape;
}

void ShapePictures::Open(const QString& path) {
    const FileContents file = ReadRegularFile(path, FileLimit::kShapes);
    if (file.failure == FileFailure::Missing) {
        SetContents({});
        throw EInOutError(Tekst("shapes.file_missing").arg(path));
    }
    // A FIFO, a device, a huge file or an empty one holds no pictures.
    if (!file.Ok() || file.data.isEmpty()) {
        SetContents({});
        throw EInOutError(Tekst("shapes.file_unreadable").arg(path));
    }
    SetContents(file.data);
}

void ShapePictures::SetContents(const QByteArray& contents) {
    lines_.clear();
    qsizetype start = 0;
    const qsizetype n = contents.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && contents[end] != '\n' && contents[end] != '\r')
            ++end;
        lines_.append(QString::fromLatin1(contents.constData() + start,
                                          std::min<qsizetype>(end - start, kLineLength)));
        if (end < n && contents[end] == '\r' && end + 1 < n && contents[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    reset();
    current_.clear();
    currentName_.clear();
    nextName_.clear();
}

void ShapePictures::readLine() {
    current_ = atEnd() ? QString() : lines_.at(position_++);
}

void ShapePictures::readWrapped() {
    readLine();
    if (atEnd()) {
        reset();
        readLine();
    }
}

void ShapePictures::ChooseFirst() {
    reset();
    const int skip = 1 + Random(256);
    for (int i = 0; i < skip; ++i)
        readWrapped();
    const QString noted = PictureName(current_);
    int reads = 0;
    while (PictureName(current_) == noted) {
        if (++reads > LineCount()) {
            // The whole ring is one picture: it starts at the top.
            reset();
            readLine();
            break;
        }
        readWrapped();
    }
    nextName_ = currentName_ = PictureName(current_);
}

void ShapePictures::skipPicture(const QString& name) {
    for (int reads = 0; reads < LineCount(); ++reads) {
        readWrapped();
        if (PictureName(current_) != name) {
            nextName_ = PictureName(current_);
            return;
        }
    }
}

void ShapePictures::DrawPicture(const std::function<void(const Shape&)>& draw) {
    const QString name = nextName_;
    // A ring that holds one picture only is drawn once round.
    const int most = std::max(1, LineCount() - 1);
    for (int drawn = 0; !atEnd() && drawn < most; ++drawn) {
        Shape shape;
        try {
            shape = ParseShape(current_);
        } catch (const EConvertError&) {
            skipPicture(name);
            throw;
        }
        draw(shape);
        readWrapped();
        if (PictureName(current_) != name) {
            nextName_ = PictureName(current_);
            return;
        }
    }
}

void ShapePictures::findFromTop(const QString& name) {
    reset();
    readLine();
    while (!atEnd() && PictureName(current_) != name)
        readLine();
}

void ShapePictures::StepSame() {
    findFromTop(currentName_);
    nextName_ = currentName_;
}

void ShapePictures::StepPrevious() {
    reset();
    readLine();
    bool noted = false;
    QString previous;
    while (!atEnd() && PictureName(current_) != currentName_) {
        previous = PictureName(current_);
        noted = true;
        readLine();
    }
    if (!noted) {
        while (!atEnd())
            readLine();
        previous = PictureName(current_);
    }
    findFromTop(previous);
    nextName_ = currentName_ = previous;
}

} // namespace shapes
