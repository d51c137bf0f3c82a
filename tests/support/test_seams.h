// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's test seams: settings only a test makes (a scratch program
// folder, a failing disk, a window frame on a platform without one, ...).
// They are declared here and not in the program's headers, so no window or
// service can reach for them; each is defined beside the code it steers.
#include <QByteArray>
#include <QMargins>
#include <QString>
#include <functional>
#include <optional>

class PrintDialog;
class QPrinter;

namespace Paths {
// The start-up runs against a scratch program directory and name.
void SetProgramForTesting(const QString& dirWithSlash, const QString& fileName);
// The system-wide settings are looked for in a scratch directory (with '/').
void SetSystemSettingsForTesting(const QString& dirWithSlash);
} // namespace Paths

// Failures made on purpose, so that a test sees each step of a write fail as
// a full disk would (ENOSPC).
namespace FileWritingForTesting {
enum class Step { None, Write, Sync, Commit };
void FailAt(Step step);
} // namespace FileWritingForTesting

namespace Resources {
// Forgets the pictures drawn so far (the user's cache directory stays), so a
// benchmark can measure drawing them again.
void ForgetDrawnPicturesForTesting();
} // namespace Resources

// Gives windows a frame on a platform without frames (none: the real one).
void SetWindowFrameForTesting(const std::optional<QMargins>& frame);

// With a scratch program directory the built words are still found in
// `folderWithSlash` (the build's spoken/).
void SetBuiltWordsForTesting(const QString& folderWithSlash);

// While set, MessageBeep calls `hook` instead of sounding the click tone; an
// empty hook restores the tone.
void SetBeepHook(std::function<void()> hook);

// While set, a print dialog is answered by `hook` (with the printer and the
// dialog) instead of being shown.
using PrintDialogHook = std::function<bool(QPrinter&, const PrintDialog&)>;
void SetPrintDialogHook(PrintDialogHook hook);
