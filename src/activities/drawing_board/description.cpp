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
        {QStringLiteral("Tekenen maar !"), QStringLiteral("Einfach malen !"),
         QStringLiteral("Making a coloured drawing using shapes and lines."),
         QStringLiteral("Dessinez vous-même.")},
    };
    return description;
}
} // namespace drawing_board
