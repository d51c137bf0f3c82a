// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard, screen-reader and touch support every control shares, one
// job a file:
//
// - A focus mark (focus_mark.cpp): a thick black-and-yellow ring around
//   the control that has the keyboard focus, sized by the window's scale.
//   It shows once the keyboard is used and goes at the next mouse press,
//   so a mouse user sees the windows as they are.
// - The accessibility factory (control_accessibility.cpp) that hands
//   assistive tools our controls' roles, names and values (accessible.h).
// - A long press (long_press.cpp) of half a second by touch on a control
//   with a hint shows the hint (when the window shows hints) and presses
//   the control on its release, unless it moved off after the hint. A
//   shorter tap, or a press that moves before, reaches the control as a
//   click or a drag; without hints every press is an ordinary one.
// - The arrow keys within a group of controls (arrow_focus.cpp).
#include <QAccessible>
#include <QString>

class QMouseEvent;
class QWidget;

// Sets all of the above up for the application, once; every control's
// constructor calls it.
void InstallKeyboardSupport();

// Moves the focus from `from` to the nearest control of the same kind beside
// it on the same parent, in the direction of arrow key `key`. False when
// `key` is no arrow or no such control lies that way.
bool MoveFocusInGroup(QWidget* from, int key);

// Gives picture `picture` a keyboard pointer (keyboard_pointer.h) whose mouse
// events go to `receiver` (the picture itself when null).
void AttachKeyboardPointer(QWidget* picture, QWidget* receiver = nullptr);

// Tells assistive tools that the name (or the value) of `control` changed.
void TellNameChanged(QWidget* control);
// Has a screen reader speak `text` now: a notification on the active window
// (the window's name changes are not spoken by every reader; a notification
// that shows is).
void Announce(const QString& text);
// The text last announced on `window` (empty when none).
QString LastAnnouncement(const QWidget* window);

// Tells assistive tools that `control` was checked or unchecked.
void TellCheckedChanged(QWidget* control);
void TellValueChanged(QWidget* control, int value);

// Whether a mouse event comes from a finger on a touch screen.
bool FromTouch(const QMouseEvent* event);

// Whether the focus mark is showing now (the keyboard was used last).
bool FocusMarkShowing();
// How long a touch must stay to count as a long press.
inline constexpr int kLongPressMs = 500;
