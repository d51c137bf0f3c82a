// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/colour_in_plate/description.h"

#include "activities/colour_in_plate/colour_in_plate.h"

namespace colour_in_plate {
const ActivityDescription& Description() {
    static const ActivityDescription description{
        1,
        CreateActivity<TFOptie1>,
        TimeLimitUnit::Tenths,
        QStringLiteral("optie1"),
        PrintOrientation::Portrait,
        "plate.title",
    };
    return description;
}
} // namespace colour_in_plate
