// The eight activities of the main menu. An activity is switched on by
// naming its window here: {n, CreateActivity<TFOptieN>, unit}. An activity
// without a factory has its menu button disabled.
#include "app/activity_frame.h"

#include <array>

#include "activities/cards_onto_colours/cards_onto_colours.h"
#include "activities/colour_in_plate/colour_in_plate.h"
#include "activities/colour_pairs/colour_pairs.h"
#include "activities/copy_the_colouring/copy_the_colouring.h"
#include "activities/drawing_board/drawing_board.h"
#include "activities/hidden_fish/hidden_fish.h"
#include "activities/memorise_and_recolour/memorise_and_recolour.h"
#include "activities/shapes_and_colours/shapes_and_colours.h"

const std::array<ActivityEntry, 8>& ActivityTable() {
    static const std::array<ActivityEntry, 8> table = {{
        {1, CreateActivity<TFOptie1>, TimeLimitUnit::Tenths},
        {2, CreateActivity<TFOptie2>, TimeLimitUnit::Tenths},
        {3, CreateActivity<TFOptie3>, TimeLimitUnit::None},
        {4, CreateActivity<TFOptie4>, TimeLimitUnit::None},
        {5, CreateActivity<TFOptie5>, TimeLimitUnit::None},
        {6, CreateActivity<TFOptie6>, TimeLimitUnit::Seconds},
        {7, CreateActivity<TFOptie7>, TimeLimitUnit::None},
        {8, CreateActivity<TFOptie8>, TimeLimitUnit::None},
    }};
    return table;
}
