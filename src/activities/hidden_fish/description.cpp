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
        {QStringLiteral("Zoek de verborgen kleuren van de vissen !"),
         QStringLiteral("Die versteckten Farben der Fische suchen."),
         QStringLiteral("Finding hidden colours."), QStringLiteral("Chercher la couleur cachée.")},
    };
    return description;
}
} // namespace hidden_fish
