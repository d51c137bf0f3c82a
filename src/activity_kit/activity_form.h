// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every activity window is: the menu creates it on demand, hands it the
// level, the time limit and the hint switch, shows it modally and frees it
// when it closes (the frame in app/activity_frame.h).
//
// An activity window derives from ActivityForm and is handed the services it
// may use (Env()) when it is made, and fits the screen as it is made (Form),
// so its constructor, its creation handler, makes its controls at their size
// on screen: its own state, then its DoeTaal. An error there is the window's own to show (wrap the
// body in RunGuarded), so the window is still used, with whatever state was built. The inputs
// arrive after creation and before the window is shown, so the window reads them in FormActivate or
// later.
#include <QWidget>
#include <functional>

#include "platform/widgets/form.h"
#include "services/environment.h"
#include "services/feedback.h"
#include "services/printing.h"

class GlyphButton;
class PrintDialog;
struct ActivityDescription;

// What the menu hands every activity before showing it.
struct ActivityInputs {
    qint16 level = 1;     // 1, 2 or 3: the menu's level button that is down
    qint16 timeLimit = 0; // tenths of a second or seconds, by the activity (0 when none)
    bool hints = false;   // the menu's hint button is down
};

class ActivityForm : public Form {
    Q_OBJECT
  public:
    ActivityForm(QWidget* owner, const Environment& env, int designWidth, int designHeight)
        : Form(owner, designWidth, designHeight), env_(env) {}

    // The services the window was handed.
    const Environment& Env() const { return env_; }

    // Called by the menu after creation, before showing: the inputs kept
    // for Inputs(), the level for Level().
    void SetInputs(const ActivityInputs& inputs);
    const ActivityInputs& Inputs() const { return inputs_; }

    // The level the window plays: the menu's, 1 to 3 (a value outside taken
    // to the nearest), or the one the window switched to in play (SetLevel).
    // The one place a window keeps its level.
    qint16 Level() const { return level_; }

  protected:
    // A level chosen in the window itself (activity 4's fourth level).
    void SetLevel(qint16 level) { level_ = level; }

    // The print button's work for activity `activity`: the print password
    // (its window centred over this one), `dialog`, then the picture printed
    // with the activity's print kind and orientation. True when a page was
    // printed.
    bool PrintPicture(PrintDialog& dialog, const ActivityDescription& activity,
                      const PictureForPrint& picture);

    // A glyph button named `name` (may be empty) with the embedded glyph
    // `glyph`.
    GlyphButton* AddButton(const QString& name, int left, int top, int width, int height,
                           const QString& glyph);
    // The never-visible button named `name` that Escape presses; its click
    // handler is what Escape does.
    GlyphButton* AddCancelButton(const QString& name, int left, int top, int width, int height);

  private:
    const Environment env_;
    ActivityInputs inputs_;
    qint16 level_ = 1;
};

// How an activity takes the menu's timer value.
enum class TimeLimitUnit {
    None,   // no time limit
    Tenths, // the timer value x 10 (activities 1 and 2)
    Seconds // the timer value unchanged (activity 6)
};

// Creates an activity window with the menu as owner and the services `env`.
using ActivityFactory = std::function<ActivityForm*(QWidget* owner, const Environment& env)>;

// Creates a window of class W, owned by `owner`, using the services `env`.
template <class W> ActivityForm* CreateActivity(QWidget* owner, const Environment& env) {
    return new W(owner, env);
}
