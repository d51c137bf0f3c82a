// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the menu, the table and printing know of activity 1.
#include "activity_kit/activity_description.h"

namespace colour_in_plate {
const ActivityDescription& Description();
} // namespace colour_in_plate
