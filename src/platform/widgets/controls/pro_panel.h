// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A panel: a coloured area with a classic frame (a single border, an outer
// bevel, a border band, an inner bevel, from the outside in), an optional
// caption, and child controls placed in its design coordinates.
#include "platform/graphics/tcolor.h"
#include "platform/widgets/controls/bevel.h"
#include "platform/widgets/controls/control.h"

class ProPanel : public Control<QWidget> {
    Q_OBJECT

  public:
    explicit ProPanel(QWidget* parent);

    void SetColor(TColor colour);
    TColor Color() const { return colour_; }
    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    void SetFontColor(TColor colour);
    void SetAlignment(Qt::Alignment alignment);

    // Frame, in design pixels; all scaled by the window's scale.
    void SetBevelOuter(Bevel bevel);
    void SetBevelInner(Bevel bevel);
    void SetBevelWidth(int width);
    void SetBorderWidth(int width);
    void SetBorderColor(TColor colour);
    // A one-pixel black line around everything else.
    void SetSingleBorder(bool single);

    Bevel BevelOuter() const { return outer_; }
    Bevel BevelInner() const { return inner_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    TColor colour_ = clSilver;
    TColor fontColour_ = clBlack;
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    Bevel outer_ = Bevel::Raised;
    Bevel inner_ = Bevel::None;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    TColor borderColour_ = clSilver;
    bool borderColourSet_ = false;
    bool single_ = false;
};
