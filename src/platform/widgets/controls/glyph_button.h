// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button with a glyph and a caption (a bitmap button). A button with
// a ModalResult closes its modal window with that result after its OnClick.
#include "platform/graphics/bitmap.h"
#include "platform/widgets/controls/control.h"
#include "platform/widgets/controls/glyph_caption.h"

class GlyphButton : public Control<QAbstractButton> {
    Q_OBJECT

  public:
    explicit GlyphButton(QWidget* parent);

    // The glyph is the named picture, drawn for the window's scale; `finish`
    // is done to each drawing of it (see GlyphCaption).
    void SetGlyph(const QString& name, std::function<void(Bitmap&)> finish = {});
    const Bitmap& Glyph() const { return content_.glyph; }
    QString GlyphName() const { return content_.glyphName; }
    void SetCaption(const QString& caption);
    QString Caption() const { return text(); }
    void SetLayout(GlyphLayout layout);
    // Design pixels from the edge to the glyph; -1 centres glyph and caption.
    void SetMargin(int margin);
    int Margin() const { return content_.margin; }
    void SetSpacing(int spacing);

    void SetModalResult(int result) { modalResult_ = result; }
    int ModalResult() const { return modalResult_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void pressed();

    GlyphCaption content_;
    int modalResult_ = 0;
};
