// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_menu.h"

#include <QActionGroup>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include "app/about_box.h"
#include "app/activity_frame.h"
#include "app/help_viewer.h"
#include "app/resources_check.h"
#include "language/catalogue.h"
#include "language/colour_names.h"
#include "language/message_boxes.h"
#include "language/qt_translations.h"
#include "platform/audio/beep.h"
#include "platform/audio/sound_driver.h"
#include "platform/base/ini_file.h"
#include "platform/base/waits.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/application.h"
#include "platform/widgets/controls/bevel.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/pro_panel.h"
#include "platform/widgets/controls/progress_bar_3d.h"
#include "platform/widgets/controls/scroll_bar.h"
#include "platform/widgets/controls/speed_button.h"
#include "platform/widgets/controls/spin_button.h"
#include "platform/widgets/controls/spin_edit.h"
#include "platform/widgets/menu_accelerators.h"
#include "platform/widgets/owned_window.h"
#include "services/hub.h"
#include "services/melodies.h"

TSmodMenu* SmodMenu = nullptr;

namespace {
// The menu's glyphs, given once every button is made: their pictures are
// read from the cache directory side by side meanwhile.
class Glyphs {
  public:
    explicit Glyphs(double scale) : scale_(scale) {}
    template <class Button> void add(Button* button, const QString& name) {
        if (!Resources::Exists(name))
            return;
        Resources::ReadAhead(name, Resources::ScaledSize(Resources::PictureSize(name), scale_),
                             Resources::PictureForm::Indexed);
        set_.push_back([button, name] { button->SetGlyph(name); });
    }
    void set() {
        for (const auto& f : set_)
            f();
    }

  private:
    double scale_;
    std::vector<std::function<void()>> set_;
};

void setAllHints(std::initializer_list<QWidget*> targets, const QString& hint) {
    for (QWidget* w : targets)
        w->setToolTip(hint);
}
} // namespace

TSmodMenu::TSmodMenu(TFMuziek& hub, int startWaitMs, ActivityList activities,
                     FreeResourcesProbe freeResources)
    : Form(nullptr, 640, 442), activities_(std::move(activities)),
      freeResources_(std::move(freeResources)), hub_(hub) {
    // 1. The start of the wait.
    QElapsedTimer started;
    started.start();

    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    SetMainWindow(true);
    SetColor(0x808080); // 128,128,128 until the first activation
    setWindowTitle(Tekst("menu.title"));
    // Hints: pure yellow, after 1 ms, in the whole program. The program's
    // style is set before the controls are made, so none is styled twice.
    SetupHintAppearance();
    buildMenuBar();

    // 2. The screen adaptation (the form's, as it was made). The menu is the
    // first window shown, adapted before any window manager's frame could be
    // measured: once shown it is adapted again to its real frame. The
    // controls are made at the scale already known, so each picture is drawn
    // at its size on screen while the splash is up.
    SetRefitToFrame(true);
    buildControls();
    // The menu bar goes on once the scale is known: its texts grow with the
    // window like every other text.
    MainMenu1->setFont(menuBarFont());
    // Its menus take the window's scale as they open (a full-screen switch
    // changes it), their texts in the bar's font.
    for (QMenu* m : {Bestand1, Opties1, Help1}) {
        m->setPalette(classic::Palette());
        scaleMenu(m);
        connect(m, &QMenu::aboutToShow, this, [this, m] { scaleMenu(m); });
    }
    SetMenuBar(MainMenu1);
    // 3. All progress bars empty.
    for (ProgressBar3D* g : gauges_)
        g->SetProgress(0);
    // 4. Keep the start window up until `startWaitMs` have passed.
    const qint64 left = startWaitMs - started.elapsed();
    if (left > 0)
        WaitMs(static_cast<int>(left));
}

TSmodMenu::~TSmodMenu() {
    if (SmodMenu == this)
        SmodMenu = nullptr;
}

void TSmodMenu::buildControls() {
    Glyphs glyphs(FormScale(this));
    // The eight activities: a picture button with its progress bar below.
    for (int i = 0; i < kActivityCount; ++i) {
        const int left = 32 + 152 * (i % 4);
        const int top = i < 4 ? 8 : 168;
        SpeedButton* b = Add<SpeedButton>(nullptr, left, top, 121, 117);
        const int number = i + 1;
        glyphs.add(b, activities_[number - 1].menuPicture);
        b->SetEnabled(static_cast<bool>(activities_[number - 1].create));
        b->OnClick = [this, number] { StartActivity(number); };
        // The activity buttons are where the keyboard focus rests: the
        // first at the start, the one just played after an activity.
        b->setFocusPolicy(Qt::TabFocus);
        buttons_[i] = b;

        ProgressBar3D* g = Add<ProgressBar3D>(nullptr, left, top + 120, 121, 20);
        g->SetMinValue(0);
        g->SetMaxValue(100);
        g->SetBarColor(clBlue);
        g->SetBackColor(clAqua);
        g->SetBorderColor(clSilver);
        gauges_[i] = g;
    }
    Optie1 = buttons_[0], optie2 = buttons_[1], optie3 = buttons_[2], optie4 = buttons_[3];
    optie5 = buttons_[4], optie6 = buttons_[5], optie7 = buttons_[6], optie8 = buttons_[7];
    Gauge1 = gauges_[0], Gauge2 = gauges_[1], gauge3 = gauges_[2], gauge4 = gauges_[3];
    gauge5 = gauges_[4], gauge6 = gauges_[5], gauge7 = gauges_[6], gauge8 = gauges_[7];

    // Language.
    SpnTaal = Add<SpinButton>(nullptr, 24, 333, 33, 32);
    SpnTaal->OnUpClick = [this] { SpnTaalUpClick(); };
    SpnTaal->OnDownClick = [this] { SpnTaalDownClick(); };
    ImgVlag = Add<ImageControl>(nullptr, 56, 333, 52, 32);
    ImgVlag->SetStretch(true);
    // The flag is what a child clicks: it goes on to the next language, as
    // the down arrow does.
    ImgVlag->OnClick = [this] { SpnTaalDownClick(); };

    buildBackgroundMixer();

    // Levels: one group, level 1 down; 2 and 3 wait for the activation.
    auto levelButton = [this, &glyphs](int left, const char* glyph) {
        SpeedButton* b = Add<SpeedButton>(nullptr, left, 381, 65, 45);
        b->SetGroupIndex(1);
        glyphs.add(b, QLatin1String(glyph));
        return b;
    };
    BtnNivo1 = levelButton(14, "btnnivo1");
    BtnNivo2 = levelButton(85, "btnnivo2");
    BtnNivo3 = levelButton(155, "btnnivo3");
    BtnNivo1->SetDown(true);
    BtnNivo2->SetEnabled(false);
    BtnNivo3->SetEnabled(false);
    BtnNivo1->OnClick = [this] { BtnNivo1Click(); };
    BtnNivo2->OnClick = [this] { BtnNivo2Click(); };
    BtnNivo3->OnClick = [this] { BtnNivo3Click(); };

    SpnTimer = Add<SpinEdit>(nullptr, 253, 384, 64, 39);
    SpnTimer->SetColor(clAqua);
    SetFont(SpnTimer, DesignFont(QStringLiteral("Arial"), 24, true));
    SpnTimer->SetMinValue(10);
    SpnTimer->SetMaxValue(500);
    SpnTimer->SetIncrement(10);
    SpnTimer->SetValue(60);
    SpnTimer->SetVisible(false);

    // Hints and music: each toggles alone.
    BtnHint = Add<SpeedButton>(nullptr, 328, 381, 65, 45);
    BtnHint->SetGroupIndex(2);
    BtnHint->SetAllowAllUp(true);
    glyphs.add(BtnHint, QStringLiteral("btnhint"));
    BtnHint->SetDown(true);
    BtnHint->OnClick = [this] { BtnHintClick(); };
    BtnMuziek = Add<SpeedButton>(nullptr, 400, 381, 65, 45);
    BtnMuziek->SetGroupIndex(3);
    BtnMuziek->SetAllowAllUp(true);
    glyphs.add(BtnMuziek, QStringLiteral("btnmuziek"));
    BtnMuziek->OnClick = [this] { BtnMuziekClick(); };

    // Restart empties every bar once asked: it never holds the focus unasked
    // (a Space would press it), only a Tab takes the focus there.
    BtnVuil = Add<GlyphButton>(nullptr, 478, 381, 65, 45);
    glyphs.add(BtnVuil, QStringLiteral("btnvuil"));
    BtnVuil->OnClick = [this] { BtnVuilClick(); };
    BtnStop = Add<GlyphButton>(nullptr, 552, 381, 65, 45);
    glyphs.add(BtnStop, QStringLiteral("btnstop"));
    BtnStop->OnClick = [this] { BtnStopClick(); };
    SetCancelButton(BtnStop);
    glyphs.set();
}

void TSmodMenu::guardedSettings(const std::function<void()>& f) {
    try {
        f();
    } catch (const EIniFileError& e) {
        // A file that could not be read is not written either: that it
        // cannot be read is all there is to say.
        const QString what = QString::fromUtf8(e.what());
        const QString unread =
            QString::fromUtf8(EIniFileError(EIniFileError::Kind::Read, e.path).what());
        if (errorsShown_.contains(what) || errorsShown_.contains(unread))
            return;
        errorsShown_.append(what);
        if (activating_)
            pending_.push_back(e);
        else
            showSettingsError(e);
    }
}

void TSmodMenu::showSettingsError(const EIniFileError& e) {
    const char* key =
        e.kind == EIniFileError::Kind::Read ? "settings.read_failed" : "settings.write_failed";
    ToonBericht(hub_.Boxes, Tekst(key).arg(e.path), MsgKind::Error, mbOK, Taal);
}

void TSmodMenu::FormActivate() {
    activating_ = true;

    // 1. Resources.
    if (ResourcesLow(freeResources_())) {
        if (ToonBericht(hub_.Boxes, Tekst("menu.low_resources"), MsgKind::Confirmation,
                        mbYes | mbNo, 0) == mbYes)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    // 2. The settings.
    guardedSettings([this] { hub_.ReadIniFile(); });
    MStem->setChecked(hub_.Settings.Voice);
    MScan->setChecked(hub_.Settings.Scanning);
    applyFullScreen();
    // 3. The language.
    DoeTaal();
    // 4. Levels 2 and 3, hints off, the language again.
    BtnNivo2->SetEnabled(true);
    BtnNivo3->SetEnabled(true);
    MNivo2->setEnabled(true);
    MNivo3->setEnabled(true);
    BtnHint->SetDown(false);
    SetShowHint(false);
    DoeTaal();
    // 5. The background: each scroll bar that moves sets the colour.
    red_ = green_ = blue_ = 127;
    SBRed->SetPosition(127);
    SBLime->SetPosition(127);
    SBBlauw->SetPosition(127);

    Optie1->setFocus(Qt::OtherFocusReason);

    activating_ = false;
    // The menu is whole (flag, levels, colours): now the settings' failures.
    const std::vector<EIniFileError> failures = std::move(pending_);
    pending_.clear();
    for (const EIniFileError& e : failures)
        showSettingsError(e);
}

void TSmodMenu::FormClose() {
    QCoreApplication::quit();
}

void TSmodMenu::klik() {
    // The sound mode the music button sets, read where every window reads it.
    hub_.Env().feedback.ClickBeep();
}

// ------------------------------------------------------------------ language

void TSmodMenu::SpnTaalDownClick() {
    klik();
    Taal = static_cast<qint8>(NextLanguage(Taal));
    DoeTaal();
    Announce(Tekst("language.name"));
}

void TSmodMenu::SpnTaalUpClick() {
    klik();
    Taal = static_cast<qint8>(PreviousLanguage(Taal));
    DoeTaal();
    Announce(Tekst("language.name"));
}

void TSmodMenu::DoeTaal() {
    // 1. Store the language. A failed write is shown and the texts are still set.
    guardedSettings([this] { hub_.WriteIniFile(); });
    // Qt's own dialogs (printing, page set-up, file chooser) follow.
    UseQtTranslations(Taal);
    // 2. Captions that are the same in every language.
    setWindowTitle(Tekst("menu.title"));
    // 3. The menu bar.
    menuTexts();
    // 4. Hints.
    BtnNivo1->SetHint(TaalTekst(24));
    BtnNivo2->SetHint(TaalTekst(25));
    BtnNivo3->SetHint(TaalTekst(26));
    BtnVuil->SetHint(TaalTekst(50));
    SpnTaal->SetHint(TaalTekst(27));
    BtnHint->SetHint(TaalTekst(28));
    BtnMuziek->SetHint(TaalTekst(29));
    BtnStop->SetHint(TaalTekst(5));
    Gauge1->SetHint(TaalTekst(31));
    // 5. Blanks space out the menu bar.
    Help1->setTitle(TaalTekst(20) + QString(14, QLatin1Char(' ')));
    // 6.
    setAllHints({Gauge2, gauge3, gauge4, gauge5, gauge6}, Gauge1->Hint());

    // 7. Per language.
    SetHelpFile(Tekst("language.help"));
    Stoppen1->setText(Tekst("menu.Stoppen1"));
    SpnTimer->SetHint(Tekst("menu.SpnTimer.hint"));
    for (int i = 0; i < kActivityCount; ++i)
        buttons_[i]->SetHint(Tekst(activities_[i].titleKey));
    PnlBlue->SetHint(Tekst("menu.PnlBlue.hint"));
    // 8.
    setAllHints({PnlLime, PnlRed, SBBlauw, SBLime, SBRed}, PnlBlue->Hint());
    // 9.
    setAllHints({Gauge2, gauge3, gauge4, gauge5, gauge6, gauge7, gauge8}, Gauge1->Hint());
    // 10. The flag.
    const QString flag = Tekst("language.flag");
    if (Resources::Exists(flag))
        ImgVlag->LoadPicture(flag);

    // 11. The underlined letters of the menu bar, and the names a screen
    // reader speaks where the hint is shared: the language, the colours, the
    // activity of each progress bar.
    SetAccelerators(MainMenu1);
    ImgVlag->SetAccessibleName(Tekst("language.name"));
    // The switch says the language that is on; its hint says what it does.
    SpnTaal->SetAccessibleName(Tekst("language.name"));
    SpnTaal->UpButton()->setAccessibleName(Tekst("language.previous"));
    SpnTaal->DownButton()->setAccessibleName(Tekst("language.next"));
    for (auto [panel, bar, colour] :
         {std::tuple{PnlBlue, SBBlauw, clBlue}, std::tuple{PnlLime, SBLime, clLime},
          std::tuple{PnlRed, SBRed, clRed}}) {
        panel->SetAccessibleName(ColourName(colour));
        bar->SetAccessibleName(ColourName(colour));
    }
    for (int i = 0; i < kActivityCount; ++i)
        gauges_[i]->SetAccessibleName(Tekst(activities_[i].titleKey));
}

// ------------------------------------------------------------------ activities

void TSmodMenu::StartActivity(int number) {
    klik();
    const QPointer<TSmodMenu> self(this);
    const bool closed =
        RunActivity(number, activities_[number - 1].create, this, hub_.Env(), [this, number] {
            ActivityInputs in;
            if (BtnNivo1->Down())
                in.level = 1;
            if (BtnNivo2->Down())
                in.level = 2;
            if (BtnNivo3->Down())
                in.level = 3;
            in.timeLimit = TimeLimitFor(activities_[number - 1].timeLimit, SpnTimer->Value());
            in.hints = BtnHint->Down();
            return in;
        });
    if (!self)
        return; // the menu's stop was confirmed meanwhile: the program ends
    if (closed) {
        // A full bar ignores the value above its maximum and stays full.
        ProgressBar3D* g = ActivityGauge(number);
        g->SetProgress(g->Progress() + 10);
    }
    buttons_[number - 1]->setFocus(Qt::OtherFocusReason);
}

// ------------------------------------------------------------------ levels

void TSmodMenu::levelChosen(int level, bool fromMenu) {
    klik();
    (level == 1 ? MNivo1 : level == 2 ? MNivo2 : MNivo3)->setChecked(true);
    SpnTimer->SetVisible(level == 3);
    if (fromMenu)
        (level == 1 ? BtnNivo1 : level == 2 ? BtnNivo2 : BtnNivo3)->SetDown(true);
}

void TSmodMenu::BtnNivo1Click(bool fromMenu) {
    levelChosen(1, fromMenu);
}
void TSmodMenu::BtnNivo2Click(bool fromMenu) {
    levelChosen(2, fromMenu);
}
void TSmodMenu::BtnNivo3Click(bool fromMenu) {
    levelChosen(3, fromMenu);
}

// ------------------------------------------------------------------ hints, music

void TSmodMenu::BtnHintClick() {
    klik();
    SetShowHint(BtnHint->Down());
}

void TSmodMenu::BtnMuziekClick() {
    MessageBeep();
    if (BtnMuziek->Down()) {
        hub_.Sound.SetSoundMode(1);
        OpenSound();
        hub_.Sound.Speel(kSuccessTune);
    } else {
        hub_.Sound.SetSoundMode(2);
        OpenSound();
        hub_.Sound.Speel(kFailureTone);
        StopSound();
        CloseSound();
    }
}

// ------------------------------------------------------------------ the rest

void TSmodMenu::BtnVuilClick() {
    klik();
    // A child's click must not empty eight bars of play: an adult answers.
    if (ToonBericht(hub_.Boxes, Tekst("menu.restart_question"), MsgKind::Confirmation, mbYes | mbNo,
                    Taal) != mbYes)
        return;
    for (ProgressBar3D* g : gauges_)
        g->SetProgress(0);
}

void TSmodMenu::BtnHelpClick() {
    klik();
    HelpViewer::ShowContents(this);
}

void TSmodMenu::Over1Click() {
    auto* box = new TFOver(this);
    box->setWindowTitle(Tekst("about.title"));
    box->ShowModal(); // freed when it closes
}

void TSmodMenu::BtnStopClick() {
    klik();
    StopSound();
    CloseSound();
    if (ToonBericht(hub_.Boxes, TaalTekst(5) + QStringLiteral(" ?"), MsgKind::Confirmation,
                    mbYes | mbNo, Taal) != mbYes)
        return;
    if (!passwordLetsOut())
        return;
    quitting_ = true;
    close();
}
