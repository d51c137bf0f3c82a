// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's start as main.cpp makes it, for tests of the main menu: the
// hub, the menu, the first showing with its activation; and the end of it.
#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <memory>

#include "app/main_menu.h"
#include "platform/base/paths.h"
#include "platform/widgets/controls/speed_button.h"
#include "services/hub.h"
#include "support/test_seams.h"
#include "support/test_services.h"

namespace testsupport {

class MenuRun {
  public:
    ~MenuRun() { Stop(); }
    // The program in `dir` (its settings file beside it).
    static void PrepareProgram(const QString& dir) {
        Paths::SetProgramForTesting(dir + QLatin1Char('/'), QStringLiteral("smodder"));
    }
    // The menu without the start window's wait; fails the test when the
    // activation does not finish.
    void Start() {
        hub = std::make_unique<TFMuziek>(testsupport::TestBoxes(), testsupport::TestClock());
        menu = new TSmodMenu(*hub, 0);
        menu->show();
        QTRY_VERIFY(menu->BtnNivo2->Enabled());
    }
    // A menu that closed itself is freed already.
    void Stop() {
        delete menu;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        hub.reset();
    }
    std::unique_ptr<TFMuziek> hub;
    QPointer<TSmodMenu> menu;
};

} // namespace testsupport
