// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of every window of the program.
//
// A form is a dialog with a design client size (640 x 480 for most windows).
// Its controls keep their design rectangles; the form places them by its
// scale, so handlers and hit tests can stay in design coordinates. A form
// takes its scale and its place as it is made (Fitting), so the controls a
// window's constructor adds are placed at their size on screen as they come.
#include <QDialog>
#include <QFont>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <utility>

#include "platform/graphics/tcolor.h"

class QAbstractButton;
class QMenuBar;

// The results a modal window closes with.
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

// How a window takes its size and its place, as it is made.
struct Fitting {
    // Fits the screen (AdaptToScreen): the menu and the activities.
    static Fitting Screen() { return {}; }
    // Its design size at its owner's scale, centred over it, its controls'
    // text of `designTextPixels` (FitOverOwner): the boxes over a window.
    static Fitting OverOwner(int designTextPixels = 13) { return {true, designTextPixels}; }
    bool overOwner = false;
    int designTextPixels = 13;
};

class Form : public QDialog {
    Q_OBJECT
  public:
    Form(QWidget* owner, int designWidth, int designHeight, Fitting fitting = Fitting::Screen());
    // What the window's pictures and drawing took goes back to the system
    // once control is back in the event loop (platform/graphics/memory.h).
    ~Form() override;
    Q_DISABLE_COPY_MOVE(Form)

    QSize DesignSize() const { return design_; }

    // The screen adaptation, done as a window is made (Fitting::Screen) and
    // again when the full-screen mode changes or the real frame is known. On
    // a screen exactly 640 pixels wide the window keeps its design size and is
    // centred; on any other screen it fills the screen (it is "maximised")
    // and its layout is scaled by min(screen width / 640, screen height / 480)
    // and centred in the window. The window manager's frame is counted in:
    // a window and its title bar fit on the screen whole, and where a 640 x
    // 480 design does not fit under a title bar it is scaled down a little.
    // The window's size is fixed either way. (The scale is that of every
    // window: screen_fit.h.)
    //
    // In full-screen mode (below) the window covers the whole screen without
    // a frame instead, its layout scaled to fit and centred on the
    // full-screen background.
    void AdaptToScreen();
    // For a window opened over another one (a dialog) instead: its layout
    // takes the scale of the window it belongs to (the owner it was created
    // with; the screen's when none), the window is its design size at that
    // scale, and it stands centred over its owner (owned_window.h). Its
    // controls without a font of their own take the program's text of
    // `designTextPixels` design pixels.
    void FitOverOwner(int designTextPixels = 13);
    // Full-screen mode for every window that adapts to the screen from now
    // on (a kiosk for young children: nothing outside the program to click).
    static void SetFullScreen(bool on);
    static bool FullScreen();
    // The colour around a scaled layout in full-screen mode (the menu's).
    static void SetFullScreenBackground(TColor colour);
    static TColor FullScreenBackground();
    bool IsFullScreen() const { return fullScreen_; }
    // Adapt again once the window is shown and its real frame is known (for
    // the first window, adapted before any frame could be measured).
    void SetRefitToFrame(bool refit);
    double Scale() const { return scale_; }
    bool Maximised() const { return maximised_; }

    // Design coordinates (relative to the form) to form widget coordinates,
    // and back. A rectangle's edges are scaled, so neighbours stay neighbours.
    QRect ToWidget(const QRect& design) const;
    QPoint ToWidget(QPoint design) const;
    QPoint ToDesign(QPoint widget) const;
    // A design length (a bevel, a pen) in widget pixels: at least 1 when the
    // design length is positive.
    int ScaleLength(int designLength) const;

    // Gives `control` its design rectangle: relative to the form, or to its
    // parent when the parent is itself a placed control (a panel).
    void Place(QWidget* control, int left, int top, int width, int height);
    QRect DesignRect(const QWidget* control) const;

    // Creates a control of type C as a child of `parent` (the form when null)
    // and places it: C is constructed as C(parent, args...).
    template <class C, class... Args>
    C* Add(QWidget* parent, int left, int top, int width, int height, Args&&... args) {
        C* control = new C(parent ? parent : this, std::forward<Args>(args)...);
        Place(control, left, top, width, height);
        return control;
    }

    // Gives `target` (a control or the form itself) a font whose pixel size
    // is in design pixels; it is scaled once by the form's scale.
    void SetFont(QWidget* target, const QFont& designFont);
    // A font of `family` with `designPixels` design pixels, bold or not.
    static QFont DesignFont(const QString& family, int designPixels, bool bold = false);

    // The window's colour (also the margin around a scaled layout).
    void SetColor(TColor colour);
    TColor Color() const { return colour_; }

    // Shows the window modally and returns the result it closed with.
    int ShowModal();
    // Closes a window shown modally with `result` (mrNone does nothing).
    void SetModalResult(int result);
    int ModalResult() const { return result(); }

    // Whether the window is freed (deleteLater) when it closes, a modal one
    // once its modal loop has returned; on by default.
    void SetFreeOnClose(bool free) { freeOnClose_ = free; }

    // The hint switch: when off, no tooltip of any control on the window pops up.
    void SetShowHint(bool show);
    bool ShowHint() const { return showHint_; }

    // A menu bar along the top of the window; the design client area (and
    // the scaled layout) lies below it.
    void SetMenuBar(QMenuBar* bar);
    QMenuBar* MenuBar() const { return menuBar_; }

    // The program's main window: a frame to a screen reader, not a dialog.
    void SetMainWindow(bool main) { mainWindow_ = main; }
    bool MainWindow() const { return mainWindow_; }

    // Escape presses this button (its click handler runs).
    void SetCancelButton(QAbstractButton* button);
    QAbstractButton* CancelButton() const { return cancel_; }

    // Mouse on the form itself, in the layout's widget pixels (the origin at
    // the top left of the scaled layout).
    virtual void FormMouseDown(Qt::MouseButton, int, int) {}
    virtual void FormMouseMove(int, int) {}
    virtual void FormMouseUp(Qt::MouseButton, int, int) {}

    void done(int result) override;
    // The close box and the like close with mrCancel.
    void reject() override { done(mrCancel); }

  protected:
    // Runs once, right after the window is first shown (queued, so the
    // window is on screen by then), or before the first click or key that
    // comes sooner.
    virtual void FormActivate() {}
    // Runs when the window closes, whichever way.
    virtual void FormClose() {}
    // Asked before a close by the window manager or by close(): false keeps
    // the window open. (Closes by a modal result are not asked.)
    virtual bool FormCloseQuery() { return true; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab go through the controls in reading order
    // (reading_order.h), whatever order they were made in.
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void relayout();
    void placeClient(const QRect& client);
    void refitIfFramed();
    void placeOne(QWidget* control);
    QRect absoluteDesignRect(const QWidget* control) const;
    QPoint layoutOffset() const;
    int menuHeight() const;

    QSize design_;
    double scale_ = 1.0;
    bool maximised_ = false;
    bool fullScreen_ = false; // adapted in full-screen mode
    bool adapted_ = false;
    bool refitToFrame_ = false;
    QMargins frameUsed_;
    TColor colour_ = clSilver;
    bool showHint_ = true;
    // Whether `object` is a widget of this window.
    bool isOwn(QObject* object) const;
    // Runs FormActivate once, when the window is still shown.
    void activate();

    bool activationRun_ = false;     // FormActivate has run
    bool activationPending_ = false; // shown, FormActivate queued
    bool freeOnClose_ = true;
    int modalDepth_ = 0;       // ShowModal calls running
    int inUse_ = 0;            // handlers on the stack (WindowInUse)
    bool freePending_ = false; // closed while in use: freed when no longer
    // Frees the window (deleteLater) now or, while it is in use, later.
    void free();
    friend class WindowInUse;
    bool mainWindow_ = false;
    QAbstractButton* cancel_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
};

// The scale of the form that `widget` is on (1 when it is on no form).
double FormScale(const QWidget* widget);
// A design length in widget pixels for a control on a form (see ScaleLength).
int ScaledLength(const QWidget* widget, int designLength);

// Application-wide look of hints: pure yellow, shown after 1 ms. Called once
// by the main menu.
void SetupHintAppearance();
