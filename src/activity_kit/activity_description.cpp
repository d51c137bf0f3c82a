// SPDX-License-Identifier: GPL-3.0-or-later
#include "activity_kit/activity_description.h"

#include "services/hub.h"

bool PrintPicture(QWidget* window, PrintDialog& dialog, const ActivityDescription& activity,
                  const PictureForPrint& picture, PasswordPlace place) {
    return FMuziek->Printing.Print(window, dialog, activity.PrintKind(),
                                   activity.printed.value_or(PrintOrientation::Landscape), picture,
                                   place);
}
