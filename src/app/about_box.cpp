// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_box.h"

#include <QMouseEvent>
#include <QTimer>

#include "language/catalogue.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/label.h"
#include "platform/widgets/controls/pro_panel.h"

// Over its owner, so that every control is made at its size on screen.
TFOver::TFOver(QWidget* owner) : Form(owner, 283, 339, Fitting::OverOwner()) {
    SetColor(clSilver);

    // The picture across the middle of the window.
    Image1 = Add<ImageControl>(nullptr, (283 - 218) / 2, 0, 218, 125);
    if (Resources::Exists(QStringLiteral("over")))
        Image1->LoadPicture(QStringLiteral("over"));

    Panel1 = Add<ProPanel>(nullptr, 8, 128, 265, 169);
    Panel1->SetBevelInner(Bevel::Raised);
    Panel1->SetBevelOuter(Bevel::Lowered);

    const QFont font = DesignFont(QStringLiteral("Arial"), 12);
    const QFont bold = DesignFont(QStringLiteral("Arial"), 14, true);
    auto label = [&](int top, const QFont& f) {
        // Centred on the panel, across its whole width inside the bevels.
        Label* l = Add<Label>(Panel1, 4, top, 257, f.pixelSize() + 4);
        l->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->SetFontColor(clNavy);
        SetFont(l, f);
        return l;
    };
    LblNaam = label(16, bold);
    LblStraat = label(32, font);
    LblPlaats = label(48, font);
    LblTel = label(74, font);
    LblFax = label(90, font);
    Label1 = label(118, font);
    LblEmail = label(136, font);

    LblNaam->SetCaption(Tekst("about.name").arg(QStringLiteral(SMODDER_VERSION)));
    Label1->SetCaption(Tekst("about.url"));
    LblEmail->SetCaption(Tekst("about.qt").arg(QString::fromLatin1(qVersion())));

    // Enter (it has the focus), Space, Escape and a click close the box.
    BtnOK = Add<GlyphButton>(nullptr, 101, 303, 81, 30);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->SetGlyph(QStringLiteral("btnok"));
    BtnOK->SetCaption(Tekst("about.BtnOK"));
    BtnOK->SetModalResult(mrOk);
    SetCancelButton(BtnOK);
}

void TFOver::FormActivate() {
    LblStraat->SetCaption(TaalTekst(124));
    LblPlaats->SetCaption(TaalTekst(125));
    LblTel->SetCaption(TaalTekst(126));
    LblFax->SetCaption(TaalTekst(127));
    BtnOK->setFocus(Qt::OtherFocusReason);
    // Every mouse press reaches this window now, also outside it.
    // (The form already watches the whole program's events: see eventFilter.)
    capturing_ = true;
    grabMouse();
    // Under a window manager the window may not be on screen yet when it is
    // first activated, and a pointer grab of a window not yet mapped fails
    // without a word: grab again once it surely is.
    for (int ms : {50, 250, 1000})
        QTimer::singleShot(ms, this, [this] {
            if (capturing_ && isVisible())
                grabMouse();
        });
}

void TFOver::FormClose() {
    if (capturing_) {
        capturing_ = false;
        releaseMouse();
    }
}

void TFOver::FormMouseDownAnywhere() {
    if (isVisible())
        SetModalResult(mrOk);
}

void TFOver::mousePressEvent(QMouseEvent* event) {
    event->accept();
    FormMouseDownAnywhere();
}

bool TFOver::eventFilter(QObject* watched, QEvent* event) {
    // Presses on the picture, the panel and its labels, or on any other
    // window of the program, close the box too (where the platform gives no
    // capture of its own).
    if (capturing_ &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonDblClick) &&
        watched->isWidgetType()) {
        FormMouseDownAnywhere();
        return true;
    }
    return Form::eventFilter(watched, event);
}
