// SPDX-License-Identifier: GPL-3.0-or-later
// The level an activity plays is the one the kit keeps: the menu's, 1 to 3,
// a value outside taken to the nearest, in every activity of the table.
#include <QtTest>

#include <algorithm>
#include <memory>

#include "activity_kit/activity_form.h"
#include "app/activity_frame.h"
#include "support/test_hub.h"
#include "support/test_main.h"

class ActivityLevelTest : public QObject {
    Q_OBJECT

    testsupport::TestHub hub;

  private slots:
    void theMenusLevel_data() {
        QTest::addColumn<int>("activity");
        QTest::addColumn<int>("given");
        for (int activity = 1; activity <= kActivityCount; ++activity)
            for (int given : {0, 1, 2, 3, 4})
                QTest::addRow("activity %d, level %d", activity, given) << activity << given;
    }
    void theMenusLevel() {
        QFETCH(int, activity);
        QFETCH(int, given);
        std::unique_ptr<ActivityForm> w(Activity(activity).create(nullptr, hub->Env()));
        w->SetInputs({qint16(given), 100, false});
        QCOMPARE(w->Level(), qint16(std::clamp(given, 1, 3)));
        QCOMPARE(w->Inputs().level, qint16(given));
    }
};

SMODDER_TEST_MAIN(ActivityLevelTest)
#include "activity_level_test.moc"
