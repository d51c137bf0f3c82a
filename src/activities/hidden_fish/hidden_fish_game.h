// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the hidden-colours game that need no window: the pot colours,
// drawing the hidden code, the dot a painted fish gets and judging a row.
//
// Places and positions are 1-based as the game speaks of them ("the first
// place of the row"); the arrays hold them at index place - 1.
#include <array>

#include "platform/graphics/tcolor.h"

namespace HiddenFish {

constexpr int kRows = 8;
constexpr int kPlaces = 4; // fish per row (2 of them at level 1)

// The pot colours by the pot's Tag: red, green, lime, fuchsia, blue,
// yellow, grey, maroon. (The second pot, PotAqua, gives green.)
using ColourList = std::array<TColor, 8>;
constexpr ColourList kPalette = {clRed,  clGreen,  clLime, clFuchsia,
                                 clBlue, clYellow, clGray, clMaroon};

// The colours a row of the given level draws from: 6 at levels 1 and 2, else 8.
int ColourCount(int level);
// Fish in a row: 2 at level 1, else 4.
int FishPerRow(int level);

// Draws the hidden code into `working` (its first FishPerRow entries),
// starting from the list's current order. Levels 1 to 3 shuffle the first
// ColourCount entries with the move-to-end shuffle, so the code has distinct
// colours; level 4 fills places 1 to 4 from random positions of the list,
// working in place, until two places are equal.
void DrawCode(int level, ColourList& working);

enum class Dot { None, Lime, Red };
// The dot of a fish painted `colour` at `place`: lime when the code has that
// colour there, else red when it has it at another of the first `places`
// places, else none.
Dot DotFor(const ColourList& code, int places, int place, TColor colour);

// Whether a row holds the code at each of its first `places` places.
bool RowWins(const ColourList& code, int places, const std::array<TColor, kPlaces>& row);

} // namespace HiddenFish
