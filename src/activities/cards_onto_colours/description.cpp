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
        {QStringLiteral("Schuif de kaartjes op de juiste kleur !!"),
         QStringLiteral("Karten auf die richtige Farbe schieben."),
         QStringLiteral("Arranging cards based on colour."),
         QStringLiteral("Déplacer l`image sur la bonne couleur.")},
    };
    return description;
}
} // namespace cards_onto_colours
