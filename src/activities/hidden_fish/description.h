// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the menu, the table and printing know of activity 4.
#include "activity_kit/activity_description.h"

namespace hidden_fish {
const ActivityDescription& Description();
} // namespace hidden_fish
