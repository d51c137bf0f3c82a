#pragma once
// The glyph and caption of a button, laid out the classic way: the glyph
// beside (or above, below) the caption, both centred unless a margin fixes
// the glyph's distance from the edge. The glyph's bottom-left pixel colour is
// transparent; a glyph is scaled by the window's scale, nearest neighbour.
#include <QFont>
#include <QRect>
#include <QString>

class Bitmap;
class QPainter;

enum class GlyphLayout { Left, Right, Top, Bottom };

struct GlyphCaption {
    const Bitmap* glyph = nullptr; // none when null or empty
    QString caption;
    GlyphLayout layout = GlyphLayout::Left;
    int margin = -1; // design pixels from the edge to the glyph; -1 centres
    int spacing = 4; // design pixels between glyph and caption
};

void DrawGlyphCaption(QPainter& painter, const QRect& r, const GlyphCaption& content, double scale,
                      bool enabled);
