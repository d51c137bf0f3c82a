// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print password window: a masked edit, OK and Cancel, at the scale of
// the window it is opened over and centred over it. It is created for one
// check and destroyed after it; the check reads the text typed in it.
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

    void BtnAnnClick();

  protected:
    void FormActivate() override;
};

// The window during a check; empty otherwise.
extern TFPwrd* FPwrd;
