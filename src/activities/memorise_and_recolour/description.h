// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the menu, the table and printing know of activity 6.
#include "activity_kit/activity_description.h"

namespace memorise_and_recolour {
const ActivityDescription& Description();
} // namespace memorise_and_recolour
