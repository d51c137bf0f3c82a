// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/colour_pairs/colour_pairs_cards.h"

#include <algorithm>
#include <cmath>

#include "platform/base/random.h"
#include "platform/graphics/bitmap.h"

namespace pairs {

namespace {

TColor randomRingColour() {
    return kRingPalette[Random(static_cast<int>(kRingPalette.size()))];
}

} // namespace

std::array<Rings, kMaxPairs> DrawRings() {
    std::array<Rings, kMaxPairs> rings;
    for (int p = 0; p < kMaxPairs; ++p) {
        do {
            rings[p].outer = randomRingColour();
            rings[p].middle = randomRingColour();
            rings[p].inner = randomRingColour();
        } while (std::find(rings.begin(), rings.begin() + p, rings[p]) != rings.begin() + p);
    }
    return rings;
}

std::vector<int> DealPairs(int pairs) {
    std::vector<int> deal(2 * pairs);
    for (int i = 0; i < pairs; ++i) {
        deal[i] = i + 1;
        deal[pairs + i] = i + 1;
    }
    MoveToEndShuffle(deal);
    return deal;
}

void DrawFace(Bitmap& card, const Rings& rings) {
    // The rings come from a unit of 8 pixels on a card of 96: the outer one
    // fills the card but for a one-pixel edge, the middle one is 8 units
    // wide, the inner 4. A card drawn larger has all of it larger.
    constexpr int u = 8;
    const double f = card.Width() / double(kCardSize);
    const auto at = [f](int v) { return int(std::lround(v * f)); };
    Canvas& c = card.GetCanvas();
    c.PenColor = clBlack;
    c.PenWidth = std::max(1, at(1));
    c.Mode = PenMode::Copy;
    c.BrushClear = false;
    c.BrushColor = clSilver;
    c.FloodFill(at(5), at(5), clBlack, FillStyle::Border);
    c.BrushColor = rings.outer;
    c.Ellipse(at(1), at(1), at(12 * u - 2), at(12 * u - 2));
    c.BrushColor = rings.middle;
    c.Ellipse(at(2 * u), at(2 * u), at(10 * u), at(10 * u));
    c.BrushColor = rings.inner;
    c.Ellipse(at(4 * u), at(4 * u), at(8 * u), at(8 * u));
}

} // namespace pairs
