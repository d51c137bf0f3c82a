// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print password window: a masked edit, OK and Cancel. It is created for
// one check and destroyed after it; the check reads the text typed in it.
#include "platform/widgets/form.h"

class Edit;
class GlyphButton;
class Label;

class TFPwrd : public Form {
    Q_OBJECT
  public:
    explicit TFPwrd(QWidget* owner);

    Label* LPWrd;
    Edit* Edit1;
    GlyphButton* BtnOK;
    GlyphButton* BtnAnn;

    // Puts the window 4 pixels inside the bottom right corner of the screen
    // (the shapes activity keeps its play area free).
    void SetBottomRight();

    void BtnAnnClick();

  protected:
    void FormActivate() override;

  private:
    void placeBottomRight();

    bool bottomRight_ = false;
};

// The window during a check; empty otherwise.
extern TFPwrd* FPwrd;
