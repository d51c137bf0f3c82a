// SPDX-License-Identifier: GPL-3.0-or-later
#include "activity_kit/success_display.h"

#include "activity_kit/activity_form.h"
#include "language/catalogue.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/controls/image_control.h"

ImageControl* AddSuccessPicture(ActivityForm* window, const QString& picture, QRect place) {
    auto* zapla =
        window->Add<ImageControl>(nullptr, place.x(), place.y(), place.width(), place.height());
    // The success picture, as a screen reader names it.
    zapla->SetAccessibleName(Tekst("activity.success"));
    zapla->setObjectName(QStringLiteral("Zapla"));
    zapla->SetStretch(true);
    if (Resources::Exists(picture))
        zapla->LoadPicture(picture);
    zapla->SetVisible(false);
    return zapla;
}

void ShowSuccess(const ActivityForm& window, ImageControl* picture, const QString& praise) {
    if (picture)
        picture->SetVisible(true);
    window.Env().feedback.RoundWon(praise);
}
