// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's runtime folder (XDG_RUNTIME_DIR) for sessions that have none
// (a root shell, su, ssh, a container): the folder Qt falls back to,
// /tmp/runtime-<user>, made and named before Qt looks for it, so that Qt
// finds it without a warning. Called before the application object exists.
//
// Nothing is set when the variable is already set, or when the folder exists
// but is not a folder of the user's own that only the user may enter (then
// Qt's own check reports it).
void ProvideRuntimeDir();
