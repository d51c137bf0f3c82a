// SPDX-License-Identifier: GPL-3.0-or-later
// The table of activities: each activity's description in its menu place,
// with its menu picture, print kind and title, and the time limit the menu
// hands it. What the descriptions do in the windows (printing, its page) is
// the conformance test's.
#include <gtest/gtest.h>

#include "app/activity_frame.h"
#include "language/catalogue.h"

namespace {

TEST(ActivityTable, EveryActivityInItsPlace) {
    for (int number = 1; number <= kActivityCount; ++number) {
        SCOPED_TRACE(number);
        const ActivityDescription& activity = Activity(number);
        EXPECT_EQ(activity.number, number);
        EXPECT_TRUE(static_cast<bool>(activity.create));
        EXPECT_EQ(activity.menuPicture, QStringLiteral("optie%1").arg(number));
        EXPECT_EQ(activity.PrintKind(), QString::number(number));
        for (int language = 0; LanguageExists(language); ++language)
            EXPECT_FALSE(TekstIn(language, activity.titleKey).isEmpty());
    }
}

TEST(ActivityTable, TimeLimitByTheActivitysUnit) {
    EXPECT_EQ(TimeLimitFor(Activity(1).timeLimit, 7), 70);
    EXPECT_EQ(TimeLimitFor(Activity(2).timeLimit, 7), 70);
    EXPECT_EQ(TimeLimitFor(Activity(6).timeLimit, 7), 7);
    EXPECT_EQ(TimeLimitFor(Activity(6).timeLimit, 120), 120);
    for (int number : {3, 4, 5, 7, 8})
        EXPECT_EQ(TimeLimitFor(Activity(number).timeLimit, 7), 0);
}

} // namespace
