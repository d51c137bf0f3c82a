// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/colour_pairs/description.h"

#include "activities/colour_pairs/colour_pairs.h"

namespace colour_pairs {
const ActivityDescription& Description() {
    static const ActivityDescription description{
        8,
        CreateActivity<TFOptie8>,
        TimeLimitUnit::None,
        QStringLiteral("optie8"),
        std::nullopt,
        "pairs.title",
    };
    return description;
}
} // namespace colour_pairs
