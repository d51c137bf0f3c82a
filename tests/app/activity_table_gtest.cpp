// SPDX-License-Identifier: GPL-3.0-or-later
// The table of activities: each activity's description in its menu place,
// with the time unit, menu picture and print orientation the menu and the
// printing take from it.
#include <gtest/gtest.h>

#include "app/activity_frame.h"
#include "language/catalogue.h"

namespace {

struct Expected {
    TimeLimitUnit timeLimit;
    std::optional<PrintOrientation> printed;
};

constexpr auto Portrait = PrintOrientation::Portrait;
constexpr auto Landscape = PrintOrientation::Landscape;

const Expected kExpected[kActivityCount] = {
    {TimeLimitUnit::Tenths, Portrait},   {TimeLimitUnit::Tenths, Portrait},
    {TimeLimitUnit::None, Landscape},    {TimeLimitUnit::None, std::nullopt},
    {TimeLimitUnit::None, std::nullopt}, {TimeLimitUnit::Seconds, Portrait},
    {TimeLimitUnit::None, Landscape},    {TimeLimitUnit::None, std::nullopt},
};

TEST(ActivityTable, EveryActivityInItsPlace) {
    for (int number = 1; number <= kActivityCount; ++number) {
        SCOPED_TRACE(number);
        const ActivityDescription& activity = Activity(number);
        EXPECT_EQ(activity.number, number);
        EXPECT_TRUE(static_cast<bool>(activity.create));
        EXPECT_EQ(activity.timeLimit, kExpected[number - 1].timeLimit);
        EXPECT_EQ(activity.printed, kExpected[number - 1].printed);
        EXPECT_EQ(activity.menuPicture, QStringLiteral("optie%1").arg(number));
        EXPECT_EQ(activity.PrintKind(), QString::number(number));
        for (int language = 0; LanguageExists(language); ++language)
            EXPECT_FALSE(TekstIn(language, activity.titleKey).isEmpty());
    }
}

TEST(ActivityTable, TimeLimitByTheActivitysUnit) {
    EXPECT_EQ(TimeLimitFor(1, 7), 70);
    EXPECT_EQ(TimeLimitFor(2, 7), 70);
    EXPECT_EQ(TimeLimitFor(6, 7), 7);
    for (int number : {3, 4, 5, 7, 8})
        EXPECT_EQ(TimeLimitFor(number, 7), 0);
}

} // namespace
