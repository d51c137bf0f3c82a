// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message boxes and the clock a test program hands to its application
// and to every hub it makes: a test says how boxes are answered and how a
// wait passes; left alone they behave as the program's own (boxes on
// screen, real time).
#include <functional>

#include "platform/base/clock.h"
#include "platform/widgets/message_box.h"

namespace testsupport {

class AnsweringBoxes final : public MessageBoxes {
  public:
    // How a box is answered; none: it is shown on screen.
    std::function<MsgButton(const MessageBoxRequest&)> answer;
    MsgButton Ask(const MessageBoxRequest& request) override;
};

class SteppedClock final : public Clock {
  public:
    // What a wait of `ms` does; none: the real time passes.
    std::function<void(int ms)> onWait;
    void Wait(int ms) override;
};

// The test program's own, for its whole run.
AnsweringBoxes& TestBoxes();
SteppedClock& TestClock();

} // namespace testsupport
