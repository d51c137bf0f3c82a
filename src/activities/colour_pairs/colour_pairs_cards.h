// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cards of the colour pairs game: the ring colours of each pair, the
// shuffled deal, and the drawing of a card face.
#include <array>
#include <vector>

#include "platform/graphics/tcolor.h"

class Bitmap;

namespace pairs {

// The eight ring colours, in the order the draw picks them from.
inline constexpr std::array<TColor, 8> kRingPalette = {
    clRed, clYellow, clLime, clGreen, clFuchsia, clMaroon, clBlue, clAqua,
};

// The most pairs a board holds (level 3) and the side of a card in pixels.
inline constexpr int kMaxPairs = 12;
inline constexpr int kCardSize = 96;

// The colours of one pair's three rings, from the outside in.
struct Rings {
    TColor outer = clSilver;
    TColor middle = clSilver;
    TColor inner = clSilver;
    friend bool operator==(const Rings&, const Rings&) = default;
};

// Draws the rings of all twelve pairs from the palette at random, outer,
// middle and inner colour in turn; a pair whose three colours an earlier pair
// already has is drawn again, so no two pairs look alike.
std::array<Rings, kMaxPairs> DrawRings();

// The pair number (1..pairs) of each of the 2 x pairs cards, card 1 first:
// pairs 1..N followed by pairs 1..N again, then the move-to-end shuffle.
std::vector<int> DealPairs(int pairs);

// Draws a card face on `card` (96 x 96): the background round the rings is
// filled silver from (5, 5) up to black, then the three rings are drawn as
// filled ellipses with a one-pixel black outline.
// (The face grows with the card: the card's width over kCardSize.)
void DrawFace(Bitmap& card, const Rings& rings);

} // namespace pairs
