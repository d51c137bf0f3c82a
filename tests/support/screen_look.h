// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures of the screen for a person to look at: with SMODDER_GRAB_DIR set,
// a test saves the screen as it shows a window there as a PNG.
#include <QString>

class QWidget;

namespace testsupport {

// Saves the screen as it shows `window` (named `what`) in SMODDER_GRAB_DIR
// as "<language>-<W>x<H>-<what>.png"; where the platform cannot grab its
// screen, the window alone. Nothing without SMODDER_GRAB_DIR.
void KeepLook(QWidget* window, const QString& what);

} // namespace testsupport
