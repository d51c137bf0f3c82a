// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing on a bitmap: pen, brush, pixels, flood fill, figures and copies.
//
// Figures take (left, top, right, bottom) with right and bottom exclusive;
// reversed corners are put in order first. Everything is drawn aliased onto
// the scan lines directly, so every pixel gets an exact colour and each pixel
// of a figure is touched once: a not-xor figure drawn twice leaves the
// picture as it was. The outline lies inside the figure's box; the brush fills
// the rest (the two never overlap).
#include <QFont>
#include <QPoint>
#include <QString>
#include <QVector>
#include <vector>

#include "platform/graphics/tcolor.h"

struct FillRun;

class Bitmap;

struct TRect {
    int Left, Top, Right, Bottom; // Right and Bottom exclusive
};

// How the pen and the brush of a figure combine with the picture:
// Copy sets the colour, NotXor sets NOT(picture XOR colour), White and Black
// set white or black whatever the colour.
enum class PenMode { Copy, NotXor, White, Black };
// Border: the area bounded by a colour; Surface: the region of one colour.
enum class FillStyle { Border, Surface };
// Copy puts the source; And and Or combine it bit by bit with the picture.
enum class CopyMode { Copy, And, Or };

class Canvas {
  public:
    explicit Canvas(Bitmap& owner) : bitmap_(owner) {}
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() = default;

    TColor PenColor = clBlack;
    int PenWidth = 1; // below 1 counts as 1
    PenMode Mode = PenMode::Copy;
    TColor BrushColor = clWhite;
    bool BrushClear = false; // a clear brush draws outlines only
    QPoint PenPos;           // where the next LineTo starts
    QFont Font;              // for TextOut; drawn without antialiasing
    TColor FontColor = clBlack;

    // clInvalid outside the bitmap.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor c);
    // Every pixel of colour `from` takes colour `to`.
    void ReplaceColour(TColor from, TColor to);

    // Fills with BrushColor (the pen mode plays no part). Border: the area
    // around (x, y) up to pixels of `colour`, every other colour replaced.
    // Surface: the region of `colour` that holds (x, y), nothing when the
    // pixel there has another colour; with `runs`, the stretches a surface
    // fill changed are added there.
    void FloodFill(int x, int y, TColor colour, FillStyle style,
                   std::vector<FillRun>* runs = nullptr);
    // Every area bounded by `border` with fewer than `smallest` pixels takes
    // the border colour (see CloseSmallAreas in flood_fill.h).
    void CloseSmallAreas(TColor border, int smallest);

    void FillRect(const TRect& r);               // the brush in Copy mode, no outline
    void Rectangle(int l, int t, int r, int b);  // brush inside, pen outline
    void Ellipse(int l, int t, int r, int b);    // the ellipse touching the box's sides
    void Polygon(const QVector<QPoint>& points); // closed; the outline runs through the points
    void MoveTo(int x, int y);
    void LineTo(int x, int y); // draws up to, not including, (x, y); PenPos := (x, y)

    // Copies `src` of `source` onto `dest`, stretched nearest-neighbour when
    // the sizes differ. Source pixels outside `source` leave the picture as it is.
    void CopyRect(const TRect& dest, const Bitmap& source, const TRect& src,
                  CopyMode mode = CopyMode::Copy);
    // The whole source over `dest`, nearest neighbour.
    void StretchDraw(const TRect& dest, const Bitmap& source);
    // The whole source, unscaled, with its top-left corner at (x, y).
    void Draw(int x, int y, const Bitmap& source);

    // Text with its top-left corner at (x, y), in FontColor, on the brush
    // unless the brush is clear.
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

  private:
    // The pixels to draw on, RGB32 and owned by this bitmap alone; with
    // `overwritten`, the caller sets every pixel, so shared pixels are not
    // copied first.
    QImage& surface(bool overwritten = false);
    Bitmap& bitmap_;
};

// Canvas is used through Bitmap; including either header gives both.
#include "platform/graphics/bitmap.h"
