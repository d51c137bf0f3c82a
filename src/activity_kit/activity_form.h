// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every activity window is: the menu creates it on demand, hands it the
// level, the time limit and the hint switch, shows it modally and frees it
// when it closes (the frame in app/activity_frame.h).
//
// An activity window derives from ActivityForm. Its constructor is its
// creation handler: the screen adaptation first, then its own state and its
// DoeTaal. An error there is the window's own to show (wrap the body in
// RunGuarded), so the window is still used, with whatever state was built.
// The inputs arrive after creation and before the window is shown, so the
// window reads them in FormActivate or later.
#include <QWidget>
#include <functional>

#include "platform/widgets/form.h"

class GlyphButton;

// What the menu hands every activity before showing it.
struct ActivityInputs {
    qint16 level = 1;     // 1, 2 or 3: the menu's level button that is down
    qint16 timeLimit = 0; // tenths of a second or seconds, by the activity (0 when none)
    bool hints = false;   // the menu's hint button is down
};

class ActivityForm : public Form {
    Q_OBJECT
  public:
    using Form::Form;

    // Called by the menu after creation, before showing. The default keeps
    // the inputs for Inputs(); a window that keeps them in fields of its own
    // overrides this (and may call the base).
    virtual void SetInputs(const ActivityInputs& inputs) { inputs_ = inputs; }
    const ActivityInputs& Inputs() const { return inputs_; }

  protected:
    // A glyph button named `name` (may be empty) with the embedded glyph
    // `glyph`.
    GlyphButton* AddButton(const QString& name, int left, int top, int width, int height,
                           const QString& glyph);
    // The never-visible button named `name` that Escape presses; its click
    // handler is what Escape does.
    GlyphButton* AddCancelButton(const QString& name, int left, int top, int width, int height);

  private:
    ActivityInputs inputs_;
};

// How an activity takes the menu's timer value.
enum class TimeLimitUnit {
    None,   // no time limit
    Tenths, // the timer value x 10 (activities 1 and 2)
    Seconds // the timer value unchanged (activity 6)
};

// Creates activity window with the menu as owner.
using ActivityFactory = std::function<ActivityForm*(QWidget* owner)>;

// Creates a window of class W, owned by `owner`.
template <class W> ActivityForm* CreateActivity(QWidget* owner) {
    return new W(owner);
}
