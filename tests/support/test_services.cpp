// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_services.h"

#include "platform/base/waits.h"

namespace testsupport {

MsgButton AnsweringBoxes::Ask(const MessageBoxRequest& request) {
    return answer ? answer(request) : ShowMessageBox(request);
}

void SteppedClock::Wait(int ms) {
    if (onWait)
        onWait(ms);
    else
        WaitMs(ms);
}

AnsweringBoxes& TestBoxes() {
    static AnsweringBoxes boxes;
    return boxes;
}

SteppedClock& TestClock() {
    static SteppedClock clock;
    return clock;
}

} // namespace testsupport
