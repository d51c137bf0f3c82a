// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/drawing_board/description.h"

#include "activities/drawing_board/drawing_board.h"

namespace drawing_board {
const ActivityDescription& Description() {
    static const ActivityDescription description{
        3,
        CreateActivity<TFOptie3>,
        TimeLimitUnit::None,
        QStringLiteral("optie3"),
        PrintOrientation::Landscape,
        "menu.optie3.hint",
    };
    return description;
}
} // namespace drawing_board
