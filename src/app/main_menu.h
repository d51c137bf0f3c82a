// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu: the program's main window. It offers the eight activities,
// the level, the level-3 timer, hints, music, the background colour, the
// language, restart, help, the about box and stop. Closing it ends the
// program.
//
// Its constructor is the creation handler (screen adaptation, hint look, the
// wait that keeps the start window up for 4 s); its first activation reads the
// settings file, applies the language and sets up the controls.
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "app/activity_frame.h"
#include "app/resources_check.h"
#include "platform/base/ini_file.h"
#include "platform/widgets/form.h"

class GlyphButton;
class ImageControl;
class ProPanel;
class ProgressBar3D;
class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class ScrollBar;
class SpeedButton;
class SpinButton;
class SpinEdit;

class TFMuziek;

class TSmodMenu : public Form {
    Q_OBJECT
  public:
    // The menu uses the services of `hub` and hands them to every activity
    // of `activities` it opens; its start reads the free resources from
    // `freeResources`. Its creation keeps the start window up until
    // `startWaitMs` have passed (4 s; tests and benchmarks need no wait).
    explicit TSmodMenu(TFMuziek& hub, int startWaitMs = 4000,
                       ActivityList activities = ActivityTable(),
                       FreeResourcesProbe freeResources = FreeSystemResources);
    ~TSmodMenu() override;
    Q_DISABLE_COPY_MOVE(TSmodMenu)

    // --- controls, with their design names
    SpeedButton *Optie1 = nullptr, *optie2 = nullptr, *optie3 = nullptr, *optie4 = nullptr,
                *optie5 = nullptr, *optie6 = nullptr, *optie7 = nullptr, *optie8 = nullptr;
    ProgressBar3D *Gauge1 = nullptr, *Gauge2 = nullptr, *gauge3 = nullptr, *gauge4 = nullptr,
                  *gauge5 = nullptr, *gauge6 = nullptr, *gauge7 = nullptr, *gauge8 = nullptr;
    SpinButton* SpnTaal = nullptr;
    ImageControl* ImgVlag = nullptr;
    ProPanel *PnlBlue = nullptr, *PnlLime = nullptr, *PnlRed = nullptr;
    ScrollBar *SBBlauw = nullptr, *SBLime = nullptr, *SBRed = nullptr;
    SpeedButton *BtnNivo1 = nullptr, *BtnNivo2 = nullptr, *BtnNivo3 = nullptr;
    SpinEdit* SpnTimer = nullptr;
    SpeedButton *BtnHint = nullptr, *BtnMuziek = nullptr;
    GlyphButton *BtnVuil = nullptr, *BtnStop = nullptr;

    // --- the menu bar
    QMenuBar* MainMenu1 = nullptr;
    QMenu *Bestand1 = nullptr, *Opties1 = nullptr, *Help1 = nullptr;
    QAction *Stoppen2 = nullptr, *Stoppen1 = nullptr, *N6 = nullptr, *MNivo1 = nullptr,
            *MNivo2 = nullptr, *MNivo3 = nullptr, *Over1 = nullptr, *WindowsHelp1 = nullptr;
    QAction* MStem = nullptr;  // Options > Voice: the spoken words on or off
    QAction* MKiosk = nullptr; // Options > Full screen: every window fills the screen
    QAction* MScan = nullptr;  // Options > Scanning: the switch scan on or off

    // The activity buttons and progress bars by activity number 1..8.
    SpeedButton* ActivityButton(int number) const { return buttons_[number - 1]; }
    ProgressBar3D* ActivityGauge(int number) const { return gauges_[number - 1]; }

    // The background colour parts.
    int Red() const { return red_; }
    int Green() const { return green_; }
    int Blue() const { return blue_; }

    // --- handlers
    void StartActivity(int number); // Optie1Click, optie2Click .. optie8Click
    void BtnNivo1Click(bool fromMenu = false);
    void BtnNivo2Click(bool fromMenu = false);
    void BtnNivo3Click(bool fromMenu = false);
    void BtnHintClick();
    void BtnMuziekClick();
    void BtnVuilClick();
    void BtnStopClick();
    void BtnHelpClick();
    void Over1Click();
    void SBRedChange();
    void SBLimeChange();
    void SBBlauwChange();
    void PnlRedClick();
    void PnlLimeClick();
    void PnlBlueClick();
    void SpnTaalDownClick();
    void SpnTaalUpClick();
    void MKioskClick(bool on);

    // Applies the current language to every text of the window and stores it
    // in the settings file.
    void DoeTaal();

  protected:
    void FormActivate() override;
    // Closing the main menu, by the stop question or the title bar, ends the
    // program (also with the help window still open).
    void FormClose() override;
    // In full-screen mode a close by the window manager (Alt+F4) asks the
    // stop question (and the print password) first.
    bool FormCloseQuery() override;

  private:
    ActivityList activities_;
    FreeResourcesProbe freeResources_;

    void buildControls();
    // The panels and scroll bars of the background colour (main_menu_background.cpp).
    void buildBackgroundMixer();
    // The menu bar (main_menu_bar.cpp).
    void buildMenuBar();
    // The captions of the menu bar in the current language.
    void menuTexts();
    // The bar's text at the window's scale; a menu of the bar given that
    // scale and text (when it has another).
    QFont menuBarFont() const;
    void scaleMenu(QMenu* menu);
    // The click beep, when the music button is down.
    void klik();
    void levelChosen(int level, bool fromMenu);
    void setBackground();
    void pureColour(int red, int green, int blue);
    // Runs a settings-file operation; a failure is shown once per run, in
    // the window's language, and the caller goes on with its settings in
    // memory. While the window starts, the box waits until the menu is whole.
    void guardedSettings(const std::function<void()>& f);
    void showSettingsError(const EIniFileError& e);
    // Full-screen mode as the settings say, for the menu and every window
    // made from now on (main_menu_full_screen.cpp).
    void applyFullScreen();
    // In full-screen mode, quitting (or leaving the mode) needs the print
    // password when one is set: true when it may go on.
    bool passwordLetsOut();

    TFMuziek& hub_;
    std::array<SpeedButton*, kActivityCount> buttons_{};
    std::array<ProgressBar3D*, kActivityCount> gauges_{};
    QActionGroup* levels_ = nullptr;
    int red_ = 128, green_ = 128, blue_ = 128;
    bool activating_ = false;
    bool quitting_ = false;              // the stop question was answered Yes
    QStringList errorsShown_;            // each failure told this run, by kind and file
    std::vector<EIniFileError> pending_; // failures of the start, told at its end
};

// The main menu of the run.
extern TSmodMenu* SmodMenu;
