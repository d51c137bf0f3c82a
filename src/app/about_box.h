// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about box: the program's picture, name and version, that it is free
// software, and the project's address, where its source code and licence
// are. Any mouse button pressed anywhere closes it (it captures the mouse
// while it is shown), and so do its OK button, Enter and Escape.
#include "platform/widgets/form.h"

class GlyphButton;
class ImageControl;
class Label;
class ProPanel;

class TFOver : public Form {
    Q_OBJECT
  public:
    explicit TFOver(QWidget* owner = nullptr);

    ImageControl* Image1;
    ProPanel* Panel1;
    Label* LblNaam;
    Label* LblStraat;
    Label* LblPlaats;
    Label* LblTel;
    Label* LblFax;
    Label* Label1;
    Label* LblEmail;
    GlyphButton* BtnOK;

  protected:
    void FormActivate() override;
    void FormClose() override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormMouseDownAnywhere();
    bool capturing_ = false;
};
