// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/controls/glyph_caption.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/controls/bevel.h"

namespace {

// The glyph's opaque pixels, in their own colours or all in `flat`, drawn
// over `target`. A flat (greyed) glyph keeps only its dark parts, as the
// classic disabled look does: light pixels (white, silver, yellow, aqua ...)
// drop out with the transparent colour, so a picture on a white card shows
// its embossed outlines, not a grey block.
void drawGlyph(QPainter& painter, const QRect& target, const Bitmap& glyph, const QColor* flat) {
    const QImage& src = glyph.Image();
    if (src.isNull())
        return;
    const QRgb transparent = src.pixel(0, src.height() - 1) | 0xFF000000u;
    const QRgb colour = flat ? flat->rgba() : 0u;
    // Each colour as drawn: the transparent one and (flat) the light ones
    // left out, every other fully opaque.
    const auto shown = [&](QRgb c) {
        c |= 0xFF000000u;
        if (c == transparent || (flat && qGray(c) >= 128))
            return QRgb(0);
        return flat ? colour : c;
    };
    if (src.format() == QImage::Format_Indexed8) {
        // The 16-colour form: only its colour table changes, on a copy the
        // painter may keep (a recording, a printer).
        QList<QRgb> table = src.colorTable();
        for (QRgb& c : table)
            c = shown(c);
        QImage out = src.copy();
        out.setColorTable(table);
        painter.drawImage(target, out);
        return;
    }
    // On the screen the copy is drawn at once, so one buffer serves every
    // paint (no new memory for each button each time); a painter that may
    // keep what it is given (a recording, a printer) gets a copy of its own.
    const int device = painter.device() ? painter.device()->devType() : 0;
    const bool drawnAtOnce =
        device == QInternal::Widget || device == QInternal::Image || device == QInternal::Pixmap;
    static std::vector<QRgb> reused;
    QImage out;
    if (drawnAtOnce) {
        reused.resize(std::max(reused.size(), size_t(src.width()) * size_t(src.height())));
        out = QImage(reinterpret_cast<uchar*>(reused.data()), src.width(), src.height(),
                     src.width() * int(sizeof(QRgb)), QImage::Format_ARGB32_Premultiplied);
    } else {
        out = QImage(src.size(), QImage::Format_ARGB32_Premultiplied);
    }
    // Every pixel is either fully transparent or opaque, so the
    // premultiplied form (the one painting blends fastest) holds the same.
    const int width = src.width();
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x)
            o[x] = shown(in[x]);
    }
    painter.drawImage(target, out);
}

int scaled(double scale, int v) {
    return static_cast<int>(std::lround(scale * v));
}

} // namespace

void GlyphCaption::SetGlyph(const QString& name, double scale,
                            std::function<void(Bitmap&)> finishing) {
    glyphName = name;
    glyphSize = Resources::PictureSize(name);
    finish = std::move(finishing);
    sharp_ = Bitmap();
    glyph = drawn(Resources::ScaledSize(glyphSize, scale));
}

void GlyphCaption::FitGlyph(double scale) {
    const QSize size = Resources::ScaledSize(glyphSize, scale);
    if (glyphName.isEmpty() || glyph.Image().size() == size)
        return;
    glyph = drawn(size);
}

const Bitmap& GlyphCaption::GlyphAt(QSize pixels) const {
    if (glyphName.isEmpty() || pixels == glyph.Image().size())
        return glyph;
    if (sharp_.Image().size() != pixels)
        sharp_ = drawn(pixels);
    return sharp_;
}

Bitmap GlyphCaption::drawn(QSize pixels) const {
    // A glyph nothing recolours is only drawn: its 16-colour form will do.
    if (!finish)
        return Resources::LoadIndexedBitmap(glyphName, pixels);
    Bitmap b = Resources::LoadBitmap(glyphName, pixels);
    finish(b);
    return b;
}

void DrawGlyphCaption(QPainter& painter, const QRect& r, const GlyphCaption& content, double scale,
                      bool enabled) {
    const bool hasGlyph = !content.glyph.Empty();
    const QSize glyphSize =
        hasGlyph ? Resources::ScaledSize(content.glyphSize, scale) : QSize(0, 0);
    const QFontMetrics fm(painter.font());
    const QSize textSize = content.caption.isEmpty()
                               ? QSize(0, 0)
                               : QSize(fm.horizontalAdvance(content.caption), fm.height());
    const int spacing = hasGlyph && !content.caption.isEmpty() ? scaled(scale, content.spacing) : 0;
    const bool horizontal =
        content.layout == GlyphLayout::Left || content.layout == GlyphLayout::Right;

    // Along the layout axis: glyph, spacing, caption (or the reverse).
    const int along = horizontal ? r.width() : r.height();
    const int total = horizontal ? glyphSize.width() + spacing + textSize.width()
                                 : glyphSize.height() + spacing + textSize.height();
    const bool glyphFirst =
        content.layout == GlyphLayout::Left || content.layout == GlyphLayout::Top;
    int start = content.margin < 0 ? (along - total) / 2 : scaled(scale, content.margin);
    if (!glyphFirst && content.margin >= 0)
        start = along - start - total;
    const int glyphAlong =
        glyphFirst ? start : start + total - (horizontal ? glyphSize.width() : glyphSize.height());
    const int textAlong =
        glyphFirst ? start + total - (horizontal ? textSize.width() : textSize.height()) : start;

    QRect glyphRect, textRect;
    if (horizontal) {
        glyphRect = QRect(r.left() + glyphAlong, r.top() + (r.height() - glyphSize.height()) / 2,
                          glyphSize.width(), glyphSize.height());
        textRect = QRect(r.left() + textAlong, r.top(), textSize.width(), r.height());
    } else {
        glyphRect = QRect(r.left() + (r.width() - glyphSize.width()) / 2, r.top() + glyphAlong,
                          glyphSize.width(), glyphSize.height());
        textRect = QRect(r.left(), r.top() + textAlong, r.width(), textSize.height());
    }

    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const int one = std::max(1, scaled(scale, 1));
    if (hasGlyph) {
        // On a high-density screen, drawn for the device pixels it covers.
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        const Bitmap& glyph = content.GlyphAt((QSizeF(glyphRect.size()) * ratio).toSize());
        if (enabled) {
            drawGlyph(painter, glyphRect, glyph, nullptr);
        } else {
            // Greyed out: the shape embossed, white under grey.
            drawGlyph(painter, glyphRect.translated(one, one), glyph, &classic::Highlight);
            drawGlyph(painter, glyphRect, glyph, &classic::Shadow);
        }
    }
    if (!content.caption.isEmpty()) {
        const int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
        if (!enabled) {
            painter.setPen(classic::Highlight);
            painter.drawText(textRect.translated(one, one), flags, content.caption);
            painter.setPen(classic::Shadow);
        }
        painter.drawText(textRect, flags, content.caption);
    }
    painter.restore();
}
