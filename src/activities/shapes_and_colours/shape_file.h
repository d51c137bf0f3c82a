// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shape file of activity 7: a plain-text file (one per level, beside the
// program) of line pictures made of circles, squares, rectangles, ellipses,
// triangles and right triangles, big or small, and the reading state over it.
//
// One line is one shape; only its first 24 characters count:
//   1-12  picture name (blank padded; every line of a picture has the same)
//   13    kind: C circle, V square, R rectangle, E ellipse, D triangle,
//         T right triangle (any other letter draws as a right triangle)
//   14    size: G big, anything else small
//   15    orientation: N, O, Z, anything else west
//   16-18 x, 19-21 y: integers right-aligned in three characters
// A picture is a run of consecutive lines with the same name; the file is a
// ring of pictures. Its last line is never drawn: it closes the file, and its
// name is the picture before the first one.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace shapes {

// A shape file that cannot be read: the platform's input/output error.
class EInOutError : public std::runtime_error {
  public:
    explicit EInOutError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Only this much of a line is read.
inline constexpr int kLineLength = 24;
inline constexpr int kNameLength = 12;

struct Shape {
    QChar kind = QLatin1Char(' ');
    QChar size = QLatin1Char(' ');
    QChar orientation = QLatin1Char(' ');
    int x = 0;
    int y = 0;
};

// The picture name of a line: its first 12 characters (fewer on a shorter line).
QString PictureName(const QString& line);

// The shape a line describes. Missing characters read as blanks. Throws
// EConvertError ("'<text>' is not a valid integer value") when x or y is not
// an integer (leading blanks and a sign are allowed).
Shape ParseShape(const QString& line);

// The reading state over a shape file: the line last read, the picture being
// played and the picture that starts at the current line. Reading past the
// end always continues at the first line; no file, however odd, makes a
// loop go round the ring more than once.
class ShapePictures {
  public:
    // Reads the file; throws EInOutError when it cannot be read (the state is
    // then an empty file). Reading starts again from the top.
    void Open(const QString& path);
    // The file's contents given directly (tests, fuzzing).
    void SetContents(const QByteArray& contents);

    const QString& CurrentLine() const { return current_; }
    const QString& CurrentName() const { return currentName_; }
    const QString& NextName() const { return nextName_; }
    int LineCount() const { return int(lines_.size()); }

    // The first picture: 1 + Random(256) lines from the top, then on to the
    // first line of the picture that follows; that picture becomes the next
    // and the current one.
    void ChooseFirst();

    // Draws the picture that starts at the current line, calling `draw` for
    // each of its shapes, and moves on to the following picture (the next
    // name). A bad number stops the drawing: the reading still moves on to
    // the following picture, then the conversion error is raised.
    void DrawPicture(const std::function<void(const Shape&)>& draw);

    // Next picture: the next name becomes the current one.
    void StepNext() { currentName_ = nextName_; }
    // Same picture again (and the answer picture): reading stands at the
    // current picture's first line, which is also the next name again.
    void StepSame();
    // Previous picture: the one before the current picture in the file (the
    // name of the file's last line before the first picture) becomes the
    // next and the current one, reading at its first line.
    void StepPrevious();

  private:
    void reset() { position_ = 0; }
    bool atEnd() const { return position_ >= int(lines_.size()); }
    void readLine();
    void readWrapped();
    // Reading from the top up to the first line named `name`, or the last line.
    void findFromTop(const QString& name);
    void skipPicture(const QString& name);

    QStringList lines_;
    int position_ = 0; // index of the line the next read gives
    QString current_;
    QString currentName_;
    QString nextName_;
};

} // namespace shapes
