// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the sixteen palette colours in the current language, as a
// screen reader speaks them for a paint pot, a pencil or a colour button.
#include <QString>

#include "platform/graphics/tcolor.h"

// The name of `colour`; empty for a colour outside the palette.
QString ColourName(TColor colour);
