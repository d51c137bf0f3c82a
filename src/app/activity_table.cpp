// SPDX-License-Identifier: GPL-3.0-or-later
// The activities of the main menu, in menu order. An activity is switched on
// by naming its description here; each description lives in its activity's
// folder.
#include "activities/cards_onto_colours/description.h"
#include "activities/colour_in_plate/description.h"
#include "activities/colour_pairs/description.h"
#include "activities/copy_the_colouring/description.h"
#include "activities/drawing_board/description.h"
#include "activities/hidden_fish/description.h"
#include "activities/memorise_and_recolour/description.h"
#include "activities/shapes_and_colours/description.h"
#include "app/activity_frame.h"

const std::array<ActivityDescription, kActivityCount>& ActivityTable() {
    static const std::array<ActivityDescription, kActivityCount> table = {
        colour_in_plate::Description(),    copy_the_colouring::Description(),
        drawing_board::Description(),      hidden_fish::Description(),
        cards_onto_colours::Description(), memorise_and_recolour::Description(),
        shapes_and_colours::Description(), colour_pairs::Description(),
    };
    return table;
}
