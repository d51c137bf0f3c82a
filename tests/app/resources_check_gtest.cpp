// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/resources_check.h"

namespace {

struct Case {
    const char* name;
    const char* meminfo;
    // Available memory as a whole percentage of the total: 2 of 3 kB gives 66, not 67. Texts
    // without usable figures, or with a zero total, give 100, which does not count as low.
    int expected;
};

class MeminfoTest : public ::testing::TestWithParam<Case> {};

TEST_P(MeminfoTest, AllThreeFromAvailableMemory) {
    const FreeResources free = FreeResourcesFromMeminfo(GetParam().meminfo);
    EXPECT_EQ(free.user, GetParam().expected);
    EXPECT_EQ(free.graphics, GetParam().expected);
    EXPECT_EQ(free.system, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Meminfo, MeminfoTest,
    ::testing::Values(
        Case{"plenty",
             "MemTotal:       16000000 kB\nMemFree:  100 kB\nMemAvailable:   8000000 kB\n", 50},
        // MemFree is not what counts: caches are free to take.
        Case{"low", "MemTotal: 1000 kB\nMemFree: 900 kB\nMemAvailable: 150 kB\n", 15},
        Case{"rounds down", "MemTotal: 3 kB\nMemAvailable: 2 kB\n", 66},
        Case{"no available line", "MemTotal: 1000 kB\nMemFree: 10 kB\n", 100},
        Case{"nonsense", "MemTotal: lots\nMemAvailable: few\n", 100},
        Case{"zero total", "MemTotal: 0 kB\nMemAvailable: 0 kB\n", 100}, Case{"empty", "", 100}),
    [](const auto& info) {
        std::string n = info.param.name;
        // GoogleTest takes only letters, digits and underscores here, so "rounds down" becomes
        // "rounds_down"; names must stay unique after that.
        for (char& c : n)
            if (c == ' ')
                c = '_';
        return n;
    });

// The limit itself is not low: 20 passes, while 19 in a single field is enough.
TEST(ResourcesLow, BelowTwentyInAnyOfTheThree) {
    EXPECT_FALSE(ResourcesLow({20, 20, 20}));
    EXPECT_TRUE(ResourcesLow({19, 20, 20}));
    EXPECT_TRUE(ResourcesLow({20, 19, 20}));
    EXPECT_TRUE(ResourcesLow({20, 20, 19}));
}

TEST(FreeSystemResources, ReadsThisMachine) {
    const FreeResources free = FreeSystemResources();
    // Some memory is always in use, so the file was really read.
    EXPECT_GE(free.system, 0);
    EXPECT_LT(free.system, 100);
}

} // namespace
