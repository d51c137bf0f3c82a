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
        {QStringLiteral("Zoek de bij elkaar horende kleuren  !!"),
         QStringLiteral("Die zusammengehörenden Farben suchen."),
         QStringLiteral("Searching for circles of the same colour."),
         QStringLiteral("Cherchez les couleurs semblables.")},
    };
    return description;
}
} // namespace colour_pairs
