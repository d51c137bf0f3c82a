// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The free-memory check of the start: three percentages that stand for the
// user heap, the graphics heap and the system total of the old platform. All
// three are the machine's available memory as a percentage of its total.
#include <QByteArray>
#include <functional>

struct FreeResources {
    int user = 100;
    int graphics = 100;
    int system = 100;
};

// The percentages from the text of /proc/meminfo (MemAvailable / MemTotal).
// A text without both values gives 100 for all three: nothing to warn about.
FreeResources FreeResourcesFromMeminfo(const QByteArray& meminfo);

// The percentages of this machine now.
FreeResources FreeSystemResources();

// True when any of the three is below 20.
bool ResourcesLow(const FreeResources& free);

// Where the start reads the percentages (FreeSystemResources in the program).
using FreeResourcesProbe = std::function<FreeResources()>;
