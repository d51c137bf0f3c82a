// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the menu, the table and printing know of activity 7.
#include "activity_kit/activity_description.h"

namespace shapes_and_colours {
const ActivityDescription& Description();
} // namespace shapes_and_colours
