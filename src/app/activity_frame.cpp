// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/activity_frame.h"

#include <QPointer>
#include <QTimer>
#include <stdexcept>

#include "services/feedback.h"
#include "services/spoken_words.h"

namespace {
std::array<QPointer<ActivityForm>, kActivityCount>& windows() {
    static std::array<QPointer<ActivityForm>, kActivityCount> w;
    return w;
}
int indexOf(int number) {
    if (number < 1 || number > kActivityCount)
        throw std::out_of_range("activity number out of range");
    return number - 1;
}
} // namespace

const ActivityDescription& Activity(int number) {
    return ActivityTable()[indexOf(number)];
}

qint16 TimeLimitFor(TimeLimitUnit unit, int timerValue) {
    switch (unit) {
    case TimeLimitUnit::Tenths:
        return static_cast<qint16>(timerValue * 10);
    case TimeLimitUnit::Seconds:
        return static_cast<qint16>(timerValue);
    case TimeLimitUnit::None:
        break;
    }
    return 0;
}

ActivityForm* ActivityWindow(int number) {
    return windows()[indexOf(number)];
}

bool RunActivity(int number, const ActivityFactory& create, QWidget* owner, const Environment& env,
                 const std::function<ActivityInputs()>& inputs) {
    const int i = indexOf(number);
    QPointer<ActivityForm>& window = windows()[i];
    // Started again while its window runs (its button reached from inside
    // it): the window goes on as it is, neither shown again nor freed here,
    // which would free it under its own modal loop.
    static std::array<bool, kActivityCount> running{};
    if (running[i]) {
        if (window)
            window->activateWindow();
        return false;
    }
    if (!window) {
        if (!create)
            return false;
        window = create(owner, env);
        if (!window)
            return false;
    }

    const QPointer<QWidget> ownerAlive(owner);
    const ActivityInputs in = inputs();
    window->SetInputs(in);
    window->SetShowHint(in.hints);

    // However the window ends, it is freed once pending messages are handled
    // (never deleted here: its own handlers may still be on the stack) and the
    // reference is emptied, so the next click gets a fresh window.
    running[i] = true;
    auto release = [&window, &env, i] {
        running[i] = false;
        env.feedback.StopWord();
        if (window)
            window->deleteLater();
        window = nullptr;
    };
    // Once the window is on screen it says what to do; its word ends with it.
    QTimer::singleShot(0, window, [number, env] { env.feedback.SayWord(InstructionWord(number)); });
    try {
        window->ShowModal();
    } catch (...) {
        release();
        throw;
    }
    release();
    // The owner may have gone meanwhile: the menu closed by its stop while
    // the window was closed but one of its handlers still waited.
    if (ownerAlive)
        ownerAlive->activateWindow();
    return true;
}
