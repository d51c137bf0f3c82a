// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/password_window.h"

#include "language/catalogue.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/controls/edit.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/label.h"

TFPwrd* FPwrd = nullptr;

// Over its owner, so that every control is made at its size on screen; its
// buttons' captions as small as its label's text, so that the longest
// language's words fit.
TFPwrd::TFPwrd(QWidget* owner) : Form(owner, 200, 78, Fitting::OverOwner(11)) {
    setWindowTitle(Tekst("password.title"));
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

    Edit1->setFocus();
}

// PasswordAccepted ignores the modal result and compares only the text, so without this clearing a
// correct password followed by Cancel would still be accepted. The empty text is refused without a
// message box.
void TFPwrd::BtnAnnClick() {
    Edit1->clear();
}

void TFPwrd::FormActivate() {
    setWindowTitle(Tekst("password.title"));
    LPWrd->SetCaption(Tekst("password.LPWrd"));
    BtnAnn->SetCaption(Tekst("password.BtnAnn"));
    Edit1->setFocus();
}
