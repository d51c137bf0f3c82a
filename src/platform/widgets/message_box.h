// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform's standard message box: a text, an optional icon and a row of
// buttons, modal, at the scale of the active window and centred over it.
#include <QString>
#include <vector>

enum class MsgIcon { None, Warning, Error, Information, Question };

// The standard buttons, laid out left to right in this order.
enum MsgButton : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbHelp = 1u << 4,
    mbAbort = 1u << 5,
    mbRetry = 1u << 6,
    mbIgnore = 1u << 7,
    mbAll = 1u << 8,
};

struct MessageBoxButton {
    MsgButton button; // also the result when it is pressed
    QString caption;  // with '&' before the accelerator letter
};

struct MessageBoxRequest {
    QString title;
    QString text;
    MsgIcon icon = MsgIcon::None;
    std::vector<MessageBoxButton> buttons; // left to right
    MsgButton escapeButton = mbCancel;     // pressed by Escape (and the title bar's close box)
    MsgButton defaultButton{};             // pressed by Enter; none given: the leftmost
    unsigned helpContext = 0;
};

// Shows the box modally and returns the button that closed it.
MsgButton ShowMessageBox(const MessageBoxRequest& request);

// Who answers the program's message boxes: the program hands the one that
// shows them on screen to its windows, a test hands in one that answers.
class MessageBoxes {
  public:
    MessageBoxes() = default;
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;
    virtual ~MessageBoxes() = default;
    // Asks `request` and returns the button that answered it.
    virtual MsgButton Ask(const MessageBoxRequest& request) = 0;
};

// The boxes on screen (ShowMessageBox).
class ScreenMessageBoxes final : public MessageBoxes {
  public:
    MsgButton Ask(const MessageBoxRequest& request) override { return ShowMessageBox(request); }
};
