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
        {QStringLiteral("Kleur de tekening na !"), QStringLiteral("Die Zeichnung nachmalen."),
         QStringLiteral("Copying a drawing."), QStringLiteral("Reproduire un coloriage.")},
    };
    return description;
}
} // namespace copy_the_colouring
