// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/password_window.h"

#include "language/catalogue.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/controls/edit.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/label.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/screen_fit.h"

TFPwrd* FPwrd = nullptr;

TFPwrd::TFPwrd(QWidget* owner) : Form(owner, 200, 78) {
    setWindowTitle(Tekst("password.title"));
    setFixedSize(DesignSize());
    const QFont bold = DesignFont(QStringLiteral("Arial"), 11, true);

    // Room across the whole window for the longest language's words.
    LPWrd = Add<Label>(nullptr, 10, 4, 183, 13);
    SetFont(LPWrd, bold);
    LPWrd->SetCaption(Tekst("password.LPWrd"));

    Edit1 = Add<Edit>(nullptr, 8, 20, 185, 20);
    SetFont(Edit1, bold);
    Edit1->SetFontColor(clBlack);
    Edit1->SetPasswordChar(true);
    // Enter presses OK, as in every dialog with a default button.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { BtnOK->click(); });

    BtnOK = Add<GlyphButton>(nullptr, 8, 48, 84, 27);
    BtnOK->SetGlyph(QStringLiteral("pwrdok"));
    BtnOK->SetCaption(Tekst("password.BtnOK"));
    BtnOK->SetModalResult(mrOk);

    BtnAnn = Add<GlyphButton>(nullptr, 98, 48, 94, 27);
    BtnAnn->SetGlyph(QStringLiteral("pwrdann"));
    BtnAnn->SetCaption(Tekst("password.BtnAnn"));
    BtnAnn->SetModalResult(mrCancel);
    BtnAnn->OnClick = [this] { BtnAnnClick(); };
    SetCancelButton(BtnAnn);

    // Centred on the screen unless the caller places it.
    const QRect screen = ScreenAvailableGeometry();
    move(CentredWithin(size(), screen, screen));
    Edit1->setFocus();
}

void TFPwrd::BtnAnnClick() {
    Edit1->clear();
}

void TFPwrd::FormActivate() {
    setWindowTitle(Tekst("password.title"));
    LPWrd->SetCaption(Tekst("password.LPWrd"));
    BtnAnn->SetCaption(Tekst("password.BtnAnn"));
    if (bottomRight_)
        placeBottomRight();
    Edit1->setFocus();
}

void TFPwrd::SetBottomRight() {
    bottomRight_ = true;
    placeBottomRight();
}

void TFPwrd::placeBottomRight() {
    // Placed again once shown, when the frame's size is known.
    const QSize outer = frameGeometry().size();
    move(ScreenWidth() - outer.width() - 4, ScreenHeight() - outer.height() - 4);
}
