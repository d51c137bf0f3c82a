// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one id every window of the program carries, so that a dock or task
// bar shows one program with its icon: on Wayland the app id, which is the
// desktop entry's name; on X11 the class of WM_CLASS, the application name,
// which the entry gives as StartupWMClass.

// The desktop entry's name without ".desktop" (the Wayland app id).
const char* DesktopAppId();
// Sets both before the first window is made; nothing changes them later.
void SetDesktopIdentity();
