// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/cards_onto_colours/description.h"

#include "activities/cards_onto_colours/cards_onto_colours.h"

namespace cards_onto_colours {
const ActivityDescription& Description() {
    static const ActivityDescription description{
        5,
        CreateActivity<TFOptie5>,
        TimeLimitUnit::None,
        QStringLiteral("optie5"),
        std::nullopt,
        "cards.title",
    };
    return description;
}
} // namespace cards_onto_colours
