// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label: a caption in the control's font and font colour, on its own
// colour or (transparent, the default) on whatever lies below it.
#include "platform/graphics/tcolor.h"
#include "platform/widgets/controls/control.h"

class Label : public Control<QWidget> {
    Q_OBJECT

  public:
    explicit Label(QWidget* parent);

    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    void SetFontColor(TColor colour);
    TColor FontColor() const { return fontColour_; }
    // Gives the label its own background; SetTransparent(true) removes it.
    void SetColor(TColor colour);
    void SetTransparent(bool transparent);
    bool Transparent() const { return transparent_; }
    void SetAlignment(Qt::Alignment alignment);
    void SetWordWrap(bool wrap);

    // A screen reader reads the name set for it, else what it shows, else
    // its hint.
    QString AccessibleText() const override {
        if (!accessibleName().isEmpty() || caption_.trimmed().isEmpty())
            return Control::AccessibleText();
        return caption_.trimmed();
    }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
    TColor fontColour_ = clBlack;
    TColor colour_ = clSilver;
    bool transparent_ = true;
    bool wrap_ = false;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
};
