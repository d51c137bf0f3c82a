// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/hidden_fish/description.h"

#include "activities/hidden_fish/hidden_fish.h"

namespace hidden_fish {
const ActivityDescription& Description() {
    static const ActivityDescription description{
        4,
        CreateActivity<TFOptie4>,
        TimeLimitUnit::None,
        QStringLiteral("optie4"),
        std::nullopt,
        "fish.title",
    };
    return description;
}
} // namespace hidden_fish
