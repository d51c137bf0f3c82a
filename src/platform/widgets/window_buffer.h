// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's pixel buffer made ready while the window sets itself up.
//
// The buffer a window is painted into (on X, memory shared with the X
// server) is new for every window; at a 4K screen's size it is 24 to 33 MB,
// and its first painting spends more time in the system's page faults than
// in painting. Once the window is shown, its buffer is sized and its pages
// are taken on another thread, from its end towards its start, while the
// window's first activation runs and its first paint begins at the top.
class QWidget;

// Called once the top-level `window` is shown (its native window made).
// Changes no pixel. Returns whether pages are being taken for it (on X and
// offscreen; elsewhere the first paint takes them).
bool PrepareWindowBuffer(QWidget* window);
