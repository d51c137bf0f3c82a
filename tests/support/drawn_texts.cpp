// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/drawn_texts.h"

#include <QAbstractScrollArea>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace testsupport {

namespace {

// A paint engine that keeps the texts drawn and draws nothing.
class TextRecorder : public QPaintEngine {
  public:
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QTransform toDevice = painter()->deviceTransform();
        const QFontMetricsF fm(item.font());
        const QRectF logical(p.x(), p.y() - fm.ascent(), item.width(), fm.ascent() + fm.descent());
        QRectF room = systemClip().boundingRect();
        if (painter()->hasClipping())
            room &= toDevice.mapRect(painter()->clipBoundingRect());
        texts.append({item.text(), toDevice.mapRect(logical), room, scrolling});
    }
    Type type() const override { return QPaintEngine::User; }

    QList<DrawnText> texts;
    bool scrolling = false;
};

class Recording : public QPaintDevice {
  public:
    explicit Recording(const QWidget* like) : like_(like) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable TextRecorder engine;

  protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return like_->width();
        case PdmHeight:
            return like_->height();
        case PdmWidthMM:
            return like_->widthMM();
        case PdmHeightMM:
            return like_->heightMM();
        case PdmDpiX:
            return like_->logicalDpiX();
        case PdmDpiY:
            return like_->logicalDpiY();
        case PdmPhysicalDpiX:
            return like_->physicalDpiX();
        case PdmPhysicalDpiY:
            return like_->physicalDpiY();
        case PdmDepth:
            return like_->depth();
        case PdmNumColors:
            return like_->colorCount();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

  private:
    const QWidget* like_;
};

} // namespace

QList<DrawnText> DrawnTexts(QWidget* widget) {
    Recording device(widget);
    widget->render(&device);
    QList<DrawnText> texts = device.engine.texts;
    // A scrolled view's lines run past its edges by design.
    const auto mark = [&](const QWidget* view, bool DrawnText::*flag) {
        const QRect r(view->mapTo(widget, QPoint(0, 0)), view->size());
        for (DrawnText& t : texts)
            if (r.contains(t.room.center().toPoint()))
                t.*flag = true;
    };
    for (const QAbstractScrollArea* area : widget->findChildren<QAbstractScrollArea*>())
        mark(area->viewport(), &DrawnText::scrolls);
    for (const QLineEdit* edit : widget->findChildren<QLineEdit*>())
        mark(edit, &DrawnText::typed);
    return texts;
}

QStringList CutTexts(QWidget* widget, const QString& what) {
    QStringList cut;
    for (const DrawnText& t : DrawnTexts(widget)) {
        if (t.text.trimmed().isEmpty() || t.typed)
            continue;
        // The rounding of the text's place, and the empty side bearings of
        // its first and last letters.
        const double kSlack = std::max(1.0, 0.1 * t.rect.height());
        // (A button whose whole text is "…" is no elided text.)
        const bool elided = t.text.contains(QChar(0x2026)) && t.text.trimmed() != QChar(0x2026);
        const bool across =
            t.rect.left() < t.room.left() - kSlack || t.rect.right() > t.room.right() + kSlack;
        const bool down = !t.scrolls && (t.rect.top() < t.room.top() - kSlack ||
                                         t.rect.bottom() > t.room.bottom() + kSlack);
        if (elided || across || down)
            cut << QStringLiteral("%1: \"%2\" at %3,%4 %5x%6 in %7,%8 %9x%10")
                       .arg(what, t.text)
                       .arg(t.rect.x(), 0, 'f', 0)
                       .arg(t.rect.y(), 0, 'f', 0)
                       .arg(t.rect.width(), 0, 'f', 0)
                       .arg(t.rect.height(), 0, 'f', 0)
                       .arg(t.room.x(), 0, 'f', 0)
                       .arg(t.room.y(), 0, 'f', 0)
                       .arg(t.room.width(), 0, 'f', 0)
                       .arg(t.room.height(), 0, 'f', 0);
    }
    return cut;
}

} // namespace testsupport
