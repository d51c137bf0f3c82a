#pragma once
// The primary screen, in logical pixels.
#include <QRect>

int ScreenWidth();
int ScreenHeight();
// The part of the primary screen a maximised window may cover (without
// panels and docks).
QRect ScreenAvailableGeometry();
