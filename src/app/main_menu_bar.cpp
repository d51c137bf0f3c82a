// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu's menu bar: File, Options (restart, the levels, the voice,
// full screen, scanning) and Help, with their texts in the current language.
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "app/main_menu.h"
#include "language/catalogue.h"
#include "platform/widgets/application.h"
#include "platform/widgets/controls/bevel.h"
#include "platform/widgets/owned_window.h"
#include "services/hub.h"

QFont TSmodMenu::menuBarFont() const {
    QFont font = DesignFont(QStringLiteral("Arial"), 13);
    font.setPixelSize(ScaleLength(13));
    return font;
}

void TSmodMenu::scaleMenu(QMenu* menu) {
    if (GivenScale(menu) == Scale())
        return;
    ScaleToOwner(menu, this);
    menu->setFont(menuBarFont());
}

void TSmodMenu::buildMenuBar() {
    MainMenu1 = new QMenuBar(this);
    Bestand1 = MainMenu1->addMenu(QString());
    Stoppen2 = Bestand1->addAction(QString());
    Opties1 = MainMenu1->addMenu(QString());
    Stoppen1 = Opties1->addAction(QString());
    N6 = Opties1->addSeparator();
    levels_ = new QActionGroup(this);
    levels_->setExclusive(true);
    MNivo1 = Opties1->addAction(QString());
    MNivo2 = Opties1->addAction(QString());
    MNivo3 = Opties1->addAction(QString());
    for (QAction* a : {MNivo1, MNivo2, MNivo3}) {
        a->setCheckable(true);
        levels_->addAction(a);
    }
    MNivo1->setChecked(true);
    MNivo2->setEnabled(false);
    MNivo3->setEnabled(false);
    Opties1->addSeparator();
    MStem = Opties1->addAction(QString());
    MStem->setCheckable(true);
    MStem->setChecked(true);
    MKiosk = Opties1->addAction(QString());
    MKiosk->setCheckable(true);
    MScan = Opties1->addAction(QString());
    MScan->setCheckable(true);
    Help1 = MainMenu1->addMenu(QString());
    Over1 = Help1->addAction(QString());
    WindowsHelp1 = Help1->addAction(QString());
    menuTexts();
    Stoppen1->setText(Tekst("menu.Stoppen1"));

    auto guarded = [](auto handler) { return [handler] { RunGuarded(handler); }; };
    connect(Stoppen2, &QAction::triggered, this, guarded([this] { BtnStopClick(); }));
    connect(Stoppen1, &QAction::triggered, this, guarded([this] { BtnVuilClick(); }));
    connect(MNivo1, &QAction::triggered, this, guarded([this] { BtnNivo1Click(true); }));
    connect(MNivo2, &QAction::triggered, this, guarded([this] { BtnNivo2Click(true); }));
    connect(MNivo3, &QAction::triggered, this, guarded([this] { BtnNivo3Click(true); }));
    connect(MStem, &QAction::toggled, this, [this](bool on) {
        if (hub_.Settings.Voice != on)
            guardedSettings([this, on] { hub_.SetVoice(on); });
    });
    connect(MKiosk, &QAction::triggered, this,
            [this](bool on) { RunGuarded([this, on] { MKioskClick(on); }); });
    connect(MScan, &QAction::toggled, this, [this](bool on) {
        if (hub_.Settings.Scanning != on)
            guardedSettings([this, on] { hub_.SetScanning(on); });
    });
    connect(Over1, &QAction::triggered, this, guarded([this] { Over1Click(); }));
    connect(WindowsHelp1, &QAction::triggered, this, guarded([this] { BtnHelpClick(); }));
    // The bar keeps the classic silver whatever the background colour.
    MainMenu1->setPalette(classic::Palette());
    MainMenu1->setAutoFillBackground(true);
}

void TSmodMenu::menuTexts() {
    Bestand1->setTitle(TaalTekst(10));
    Stoppen2->setText(TaalTekst(5));
    Help1->setTitle(TaalTekst(20));
    Over1->setText(TaalTekst(21));
    WindowsHelp1->setText(TaalTekst(22));
    Opties1->setTitle(TaalTekst(12));
    MNivo1->setText(TaalTekst(13));
    MNivo2->setText(TaalTekst(14));
    MNivo3->setText(TaalTekst(15));
    MStem->setText(Tekst("menu.MStem"));
    MKiosk->setText(Tekst("menu.MKiosk"));
    MScan->setText(Tekst("menu.MScan"));
}
