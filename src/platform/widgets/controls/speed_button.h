// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A speed button: a glyph and/or caption on a classic button face. It takes
// the keyboard focus by Tab only (a mouse press leaves the focus where it is).
//
// GroupIndex 0: a plain push button that never stays down. Buttons with the
// same GroupIndex on the same parent form a group: pressing one puts it down
// and releases the others, and with AllowAllUp off exactly one stays down
// (pressing the down one again leaves it down). A button alone in its group
// with AllowAllUp on toggles.
#include "platform/graphics/bitmap.h"
#include "platform/widgets/controls/control.h"
#include "platform/widgets/controls/glyph_caption.h"

class SpeedButton : public Control<QAbstractButton> {
    Q_OBJECT

  public:
    explicit SpeedButton(QWidget* parent);

    // The glyph is the named picture, drawn for the window's scale.
    void SetGlyph(const QString& name);
    const Bitmap& Glyph() const { return content_.glyph; }
    QString GlyphName() const { return content_.glyphName; }
    void SetCaption(const QString& caption);
    QString Caption() const { return text(); }
    void SetLayout(GlyphLayout layout);
    void SetMargin(int margin);

    void SetGroupIndex(int index);
    int GroupIndex() const { return group_; }
    void SetAllowAllUp(bool allow);
    bool AllowAllUp() const { return allowAllUp_; }
    // Follows the group rules: putting a button down releases the others;
    // releasing the down button of a group without AllowAllUp is refused.
    void SetDown(bool down);
    bool Down() const { return down_; }
    // Flat: no frame until the mouse is over the button or it is down.
    void SetFlat(bool flat);

    QAccessible::Role AccessibleRole() const override;
    bool AccessibleCheckable() const override { return group_ != 0; }
    bool AccessibleChecked() const override { return down_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void pressed();

    GlyphCaption content_;
    int group_ = 0;
    bool allowAllUp_ = false;
    bool down_ = false;
    bool flat_ = false;
    bool hover_ = false;
};
