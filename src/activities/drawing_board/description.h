// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the menu, the table and printing know of activity 3.
#include "activity_kit/activity_description.h"

namespace drawing_board {
const ActivityDescription& Description();
} // namespace drawing_board
