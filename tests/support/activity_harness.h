// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a test of an activity window needs around the window: the hub with a
// media player that only records, a data directory of its own, a count of
// the beeps and the texts of the message boxes (answered by their escape
// button), the clock's waits real unless a test steps them. A test class derives from it
// (so its tests read `beeps`, `media`, `hub->Sound.SoundMode()` as they are) and
// calls Init() and Cleanup() from its own init() and cleanup().
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include "language/catalogue.h"
#include "platform/audio/beep.h"
#include "platform/widgets/form.h"
#include "platform/widgets/printer.h"
#include "support/fake_media_backend.h"
#include "support/test_hub.h"
#include "support/test_seams.h"
#include "support/test_services.h"

namespace testsupport {

class ActivityHarness {
  public:
    ActivityHarness() {
        hub->Settings.DataDir = data.path();
        hub->Sound.MediaPlayer1->SetBackend(std::make_unique<FakeMediaBackend>(&media));
    }
    ActivityHarness(const ActivityHarness&) = delete;
    ActivityHarness& operator=(const ActivityHarness&) = delete;

    // Before each test: Dutch, sound mode 1, beeps counted, message boxes
    // collected and answered with their escape button.
    void Init() {
        Taal = 0;
        hub->Sound.SetSoundMode(1);
        hub->Settings.Voice = true;
        hub.Heard().LastWord.clear();
        hub.Heard().WordsSaid = 0;
        boxes.clear();
        SetBeepHook([this] { ++beeps; });
        TestBoxes().answer = [this](const MessageBoxRequest& r) {
            boxes << r.text;
            return r.escapeButton;
        };
        TestClock().onWait = nullptr;
    }
    // After each test: `window` (when still there) closed as by Cancel and
    // freed, and the hooks cleared.
    void Cleanup(Form* window) {
        const QPointer<Form> open(window);
        if (open)
            open->done(mrCancel);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete open.data();
        SetBeepHook(nullptr);
        TestBoxes().answer = nullptr;
        TestClock().onWait = nullptr;
        SetPrintDialogHook(nullptr);
    }

  protected:
    // The voice said exactly one word since `before` words, and it was `word`.
    void SaidOnly(int before, const QString& word) const {
        QCOMPARE(hub.Heard().WordsSaid, before + 1);
        QCOMPARE(hub.Heard().LastWord, word);
    }

    // How often the media player was asked to open the wave file `wave`.
    int opened(const QString& wave) const {
        int n = 0;
        for (const QString& line : media)
            n += line.startsWith(QStringLiteral("open")) && line.endsWith(wave);
        return n;
    }

    QStringList media; // what the hub's media player was asked to do (outlives the hub)
    TestHub hub;
    QTemporaryDir data;
    QStringList boxes;
    int beeps = 0;
};

// The control named `name` in `window`; asserts that there is one.
template <class W = QWidget> W* Control(const QWidget* window, const QString& name) {
    W* w = window->findChild<W*>(name);
    Q_ASSERT(w);
    return w;
}

} // namespace testsupport
