#include "activities/colour_pairs/colour_pairs_cards.h"

#include <algorithm>

#include "platform/bitmap.h"
#include "platform/random.h"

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
    // The rings come from a unit of 8 pixels: the outer one fills the card
    // but for a one-pixel edge, the middle one is 8 units wide, the inner 4.
    constexpr int u = 8;
    Canvas& c = card.GetCanvas();
    c.PenColor = clBlack;
    c.PenWidth = 1;
    c.Mode = PenMode::Copy;
    c.BrushClear = false;
    c.BrushColor = clSilver;
    c.FloodFill(5, 5, clBlack, FillStyle::Border);
    c.BrushColor = rings.outer;
    c.Ellipse(1, 1, 12 * u - 2, 12 * u - 2);
    c.BrushColor = rings.middle;
    c.Ellipse(2 * u, 2 * u, 10 * u, 10 * u);
    c.BrushColor = rings.inner;
    c.Ellipse(4 * u, 4 * u, 8 * u, 8 * u);
}

} // namespace pairs
