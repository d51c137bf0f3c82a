#include "activity_kit/activity_description.h"

bool PrintPicture(QWidget* window, PrintDialog& dialog, const ActivityDescription& activity,
                  const std::function<const Bitmap&()>& picture, PasswordPlace place) {
    return PrintPicture(window, dialog, activity.PrintKind(),
                        activity.printed.value_or(PrintOrientation::Landscape), picture, place);
}
