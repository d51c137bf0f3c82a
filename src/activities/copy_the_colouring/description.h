// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the menu, the table and printing know of activity 2.
#include "activity_kit/activity_description.h"

namespace copy_the_colouring {
const ActivityDescription& Description();
} // namespace copy_the_colouring
