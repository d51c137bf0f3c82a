#pragma once
// The frame every activity follows: the menu creates the activity's window on
// demand, hands it the level, the time limit and the hint switch, shows it
// modally and frees it when it closes; then the activity's progress bar in
// the menu grows by 10.
//
// An activity window derives from ActivityForm. Its constructor is its
// creation handler: the screen adaptation first, then its own state and its
// DoeTaal. An error there is the window's own to show (wrap the body in
// RunGuarded), so the window is still used, with whatever state was built.
// The inputs arrive after creation and before the window is shown, so the
// window reads them in FormActivate or later.
#include <QWidget>
#include <array>
#include <functional>

#include "platform/form.h"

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

struct ActivityEntry {
    int number;             // 1..8
    ActivityFactory create; // empty while the activity is not built: its button is disabled
    TimeLimitUnit timeLimit;
};

// The table as built (activity_table.cpp), in activity order.
const std::array<ActivityEntry, 8>& ActivityTable();

// The entry of activity `number` (1..8), with any test factory in place.
const ActivityEntry& Activity(int number);

// Tests put a window of their own in place of an activity; an empty factory
// restores the table's own.
void SetActivityFactoryForTesting(int number, ActivityFactory factory);

// The time limit activity `number` receives for the menu's timer value.
qint16 TimeLimitFor(int number, int timerValue);

// The window of activity `number` while it exists, else null (the one
// reference per activity).
ActivityForm* ActivityWindow(int number);

// Runs activity `number` as its menu button does, from step 2 on: creates the
// window when none exists, hands it `inputs()` (read after creation), shows
// it modally, and frees it (deleteLater) whichever way it ends, emptying the
// reference. Returns true when the window closed normally (any close, the
// title bar's included), false when it could not be created. An exception
// leaving the modal display is passed on after the window is freed.
bool RunActivity(int number, QWidget* owner, const std::function<ActivityInputs()>& inputs);
