// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the menu, the table of activities and printing know of an activity,
// kept in the activity's own folder (activities/<name>/description.cpp).
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "activity_kit/activity_form.h"
#include "services/printing.h"

class Bitmap;
class PrintDialog;

struct ActivityDescription {
    int number;              // 1..8: its place in the menu and its print kind
    ActivityFactory create;  // empty while the activity is not built: its button is disabled
    TimeLimitUnit timeLimit; // how it takes the menu's timer value
    QString menuPicture;     // the bitmap of its menu button
    std::optional<PrintOrientation>
        printed;          // how its pictures stand on the page; none: it prints none
    const char* titleKey; // the catalogue key of its title: its menu button's hint

    // The print kind: the activity's digit.
    QString PrintKind() const { return QString::number(number); }
};
