// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/copy_the_colouring/description.h"

#include "activities/copy_the_colouring/copy_the_colouring.h"

namespace copy_the_colouring {
const ActivityDescription& Description() {
    static const ActivityDescription description{
        2,
        CreateActivity<TFOptie2>,
        TimeLimitUnit::Tenths,
        QStringLiteral("optie2"),
        PrintOrientation::Portrait,
        "copy.title",
    };
    return description;
}
} // namespace copy_the_colouring
