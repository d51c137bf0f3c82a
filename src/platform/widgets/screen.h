// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The primary screen, in logical pixels.
#include <QMargins>
#include <QRect>
#include <optional>

class QWidget;

int ScreenWidth();
int ScreenHeight();
// The whole primary screen, panels and docks included (what a full-screen
// window covers).
QRect ScreenGeometry();
// The part of the primary screen a maximised window may cover (without
// panels and docks).
QRect ScreenAvailableGeometry();

// The frame a window manager puts around a window (title bar and borders),
// in logical pixels: none where no window manager decorates windows (the
// offscreen and framebuffer platforms, or an X display without one);
// otherwise the largest margins of a framed window shown so far, or a
// typical title bar before any is known.
QMargins WindowFrameMargins();
// The frame the window manager will put around `window`, asked before it
// frames it: WindowFrameMargins for a window of a fixed size; for one that
// may be resized, on an X display whose window manager tells it, the frame
// it gives such a window (with a resize handle, its bottom border may be
// deeper).
QMargins ExpectedFrameMargins(const QWidget* window);
// The height of that frame: what a title bar and the bottom border take
// from a window that fills the screen.
int WindowFrameAllowance();
