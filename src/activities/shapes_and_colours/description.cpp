// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/shapes_and_colours/description.h"

#include "activities/shapes_and_colours/shapes_and_colours.h"

namespace shapes_and_colours {
const ActivityDescription& Description() {
    static const ActivityDescription description{
        7,
        CreateActivity<TFOptie7>,
        TimeLimitUnit::None,
        QStringLiteral("optie7"),
        PrintOrientation::Landscape,
        "shapes.title",
    };
    return description;
}
} // namespace shapes_and_colours
