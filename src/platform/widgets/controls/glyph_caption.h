// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The glyph and caption of a button, laid out the classic way: the glyph
// beside (or above, below) the caption, both centred unless a margin fixes
// the glyph's distance from the edge. The glyph's bottom-left pixel colour is
// transparent. A glyph is a picture drawn at its design size times the
// window's scale, so it is as sharp on a large screen as on a small one.
#include <QFont>
#include <QRect>
#include <QString>
#include <functional>

#include "platform/graphics/bitmap.h"

class QPainter;

enum class GlyphLayout { Left, Right, Top, Bottom };

struct GlyphCaption {
    Bitmap glyph;      // as drawn (see drawn()): none when empty
    QString glyphName; // the picture it is drawn from
    QSize glyphSize;   // its design size
    // What the owner does to each drawing of the glyph (recolours it).
    std::function<void(Bitmap&)> finish;
    QString caption;
    GlyphLayout layout = GlyphLayout::Left;
    int margin = -1; // design pixels from the edge to the glyph; -1 centres
    int spacing = 4; // design pixels between glyph and caption

    // Draws the glyph from the named picture for a window of `scale`, and
    // hands each drawing to `finish` when given.
    void SetGlyph(const QString& name, double scale, std::function<void(Bitmap&)> finishing = {});
    // Draws the glyph again when the window's scale is no longer the one it
    // was drawn for (a window laid out after its buttons were made).
    void FitGlyph(double scale);
    // The glyph drawn at `pixels`: on a screen with more device pixels than
    // pixels, the glyph is drawn at the device pixels it covers there.
    const Bitmap& GlyphAt(QSize pixels) const;

  private:
    // The picture at `pixels`, finished; without a finish in its 16-colour
    // form (Format_Indexed8, a quarter of the memory of its pixels).
    Bitmap drawn(QSize pixels) const;
    mutable Bitmap sharp_; // the last glyph drawn for device pixels
};

void DrawGlyphCaption(QPainter& painter, const QRect& r, const GlyphCaption& content, double scale,
                      bool enabled);
