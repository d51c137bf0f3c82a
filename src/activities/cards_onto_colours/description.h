// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the menu, the table and printing know of activity 5.
#include "activity_kit/activity_description.h"

namespace cards_onto_colours {
const ActivityDescription& Description();
} // namespace cards_onto_colours
