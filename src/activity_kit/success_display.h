// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every activity shows, plays and says when the child succeeds: its
// success picture (the logo or the clown), named "Zapla", hidden until a
// success and named for a screen reader by "activity.success"; the success
// tune; the praise in the voice; and "activity.success" said to a screen
// reader, sound or no sound. Hiding the picture again is the activity's own
// rule (a new round, another picture), a plain SetVisible(false).
#include <QRect>
#include <QString>

class ActivityForm;
class ImageControl;

// The success picture of `window` at `place` (design pixels), stretched,
// showing `picture` when the program has it (an empty picture otherwise).
ImageControl* AddSuccessPicture(ActivityForm* window, const QString& picture, QRect place);

// A success in `window`: its success picture shown (an activity without one
// passes null), the tune played and `praise` said.
void ShowSuccess(const ActivityForm& window, ImageControl* picture, const QString& praise);
