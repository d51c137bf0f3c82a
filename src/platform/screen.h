#pragma once
// The primary screen, in logical pixels.
#include <QRect>

int ScreenWidth();
int ScreenHeight();
// The part of the primary screen a maximised window may cover (without
// panels and docks).
QRect ScreenAvailableGeometry();

// The height a window manager's title bar takes from a maximised window, in
// logical pixels: 0 where no window manager decorates windows (the offscreen
// and framebuffer platforms); otherwise the largest top frame margin of a
// window shown so far, or a typical title bar's height before any is known.
int WindowFrameAllowance();
