// SPDX-License-Identifier: GPL-3.0-or-later
#include "activity_kit/activity_description.h"

bool ActivityForm::PrintPicture(PrintDialog& dialog, const ActivityDescription& activity,
                                const PictureForPrint& picture) {
    return env_.printing.Print(this, dialog, activity.PrintKind(),
                               activity.printed.value_or(PrintOrientation::Landscape), picture);
}
