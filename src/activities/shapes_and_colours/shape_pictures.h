// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shape pictures of activity 7: line pictures made of circles, squares,
// rectangles, ellipses, triangles and right triangles, big or small, read from
// a plain-text shape file (one file per level, beside the program).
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
#include <QChar>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <stdexcept>

#include "platform/graphics/tcolor.h"

class Bitmap;

namespace shapes {

// A shape file that cannot be read: the platform's input/output error.
class EInOutError : public std::runtime_error {
  public:
    explicit EInOutError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Only this much of a line is read.
inline constexpr int kLineLength = 24;
inline constexpr int kNameLength = 12;

// The unit of the shapes on a 640-pixel screen: a small shape is one unit
// across, a big one two.
inline constexpr int kDesignUnit = 28;

// The shape unit for a window whose layout is scaled by `scale`: the design
// unit scaled the same way (rounded down), so a picture keeps its
// proportions and fills the play area as on the design screen.
int UnitForScale(double scale);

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

// The top-left pixel of a shape at file coordinates (x, y): the file's grid
// of 12 steps from (8, 16), each step half a unit on the screen (divisions
// truncate toward zero).
QPoint PixelPosition(int x, int y, int unit);

// The colour slot of a kind of shape, 1..12 (big circle, square, right
// triangle, triangle, rectangle, ellipse, then the same small); 0 for a kind
// letter that has none.
int SlotOf(QChar kind, QChar size);

// The colours of the slots when the window is made: ten colours, red and
// yellow twice. The game shuffles them for every picture.
using SlotColours = std::array<TColor, 12>;
inline constexpr SlotColours kCreationColours = {clRed,   clYellow, clBlue, clFuchsia,
                                                 clLime,  clGray,   clAqua, clMaroon,
                                                 clGreen, clNavy,   clRed,  clYellow};

// Draws one shape filled with `colour` and outlined in one-pixel black.
void DrawShape(Bitmap& surface, const Shape& shape, int unit, TColor colour);

// Clears a surface for a picture: white with a one-pixel black frame.
void ClearSurface(Bitmap& surface);

// Where outlines of overlapping shapes nearly meet, they may enclose an area
// of a pixel or two: too small to see, to click or to colour. Areas of fewer
// than this many pixels become part of the outline once a picture is drawn.
inline constexpr int kSmallestArea = 12;
void CloseSlivers(Bitmap& surface);

// What the check of a coloured picture against its answer finds on the
// sample grid, column by column: how many points lie in an area to colour
// (neither the picture's nor the answer's pixel is black, the picture's is
// not white), and the first such point whose colour differs from the
// answer's. A picture wins only when it has an area to colour and no wrong
// point: a play area with nothing to colour (all whitened, no picture) does not.
struct PictureCheck {
    int areaPoints = 0;
    std::optional<QPoint> wrong;
    bool Won() const { return areaPoints > 0 && !wrong; }
};
PictureCheck CheckPicture(const Bitmap& picture, const Bitmap& answer);

// Draws legend sample `slot` (1..12) in `colour` on `sample`, its figure
// scaled by `scale` from the design sizes (53 x 53, 53 x 26 or 26 x 26).
void DrawLegendSample(Bitmap& sample, int slot, TColor colour, double scale);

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
