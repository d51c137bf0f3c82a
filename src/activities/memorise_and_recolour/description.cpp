// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/memorise_and_recolour/description.h"

#include "activities/memorise_and_recolour/memorise_and_recolour.h"

namespace memorise_and_recolour {
const ActivityDescription& Description() {
    static const ActivityDescription description{
        6,
        CreateActivity<TFOptie6>,
        TimeLimitUnit::Seconds,
        QStringLiteral("optie6"),
        PrintOrientation::Portrait,
        "menu.optie6.hint",
    };
    return description;
}
} // namespace memorise_and_recolour
