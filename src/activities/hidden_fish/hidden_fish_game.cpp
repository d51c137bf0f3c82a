// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/hidden_fish/hidden_fish_game.h"

#include <vector>

#include "platform/base/random.h"

namespace HiddenFish {

int ColourCount(int level) {
    return level <= 2 ? 6 : 8;
}

int FishPerRow(int level) {
    return level == 1 ? 2 : kPlaces;
}

namespace {
bool hasRepeat(const ColourList& list) {
    for (int i = 0; i < kPlaces; ++i)
        for (int j = i + 1; j < kPlaces; ++j)
            if (list[i] == list[j])
                return true;
    return false;
}
} // namespace

void DrawCode(int level, ColourList& working) {
    if (level == 4) {
        // Ends: a later place may take the colour of an earlier one (each
        // try has a chance of at least 1/8 of a repeat).
        do {
            // Later places read what earlier ones wrote: if place 1 takes yellow and place 2 then
            // draws position 1, both are yellow.
            for (int p = 0; p < kPlaces; ++p)
                working[p] = working[Random(8)];
        } while (!hasRepeat(working));
        return;
    }
    std::vector<TColor> drawn(working.begin(), working.begin() + ColourCount(level));
    MoveToEndShuffle(drawn);
    std::copy(drawn.begin(), drawn.end(), working.begin());
}

Dot DotFor(const ColourList& code, int places, int place, TColor colour) {
    if (code[place - 1] == colour)
        return Dot::Lime;
    // Stops at `places`, because at level 1 the entries after the second are shuffle leftovers and
    // must not give a red dot.
    for (int i = 1; i <= places; ++i)
        if (i != place && code[i - 1] == colour)
            return Dot::Red;
    return Dot::None;
}

bool RowWins(const ColourList& code, int places, const std::array<TColor, kPlaces>& row) {
    for (int i = 0; i < places; ++i)
        if (row[i] != code[i])
            return false;
    return true;
}

} // namespace HiddenFish
