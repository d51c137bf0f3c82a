// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program and its data live.
#include <QString>

namespace Paths {
// The directory of the real executable, with a trailing '/'.
QString ProgramDir();
// The directory of the program's own files (plates, help, sounds, shapes),
// with a trailing '/'. Installed, they live apart from the program in the
// data directory that the build names relative to the program's directory
// (/usr/games/ -> /usr/share/games/smodder/), so a moved or unpacked tree
// still finds them; in the build tree, where that directory does not exist,
// they lie beside the program.
QString ProgramFilesDir();
// The path from the program's directory to the installed data directory
// (e.g. "../share/games/smodder").
QString ProgramFilesFromProgram();
// The directory of the system-wide settings file, with a trailing '/'
// (/etc/smodder/ in the package).
QString SystemSettingsDir();
// The program file's name (no directory), e.g. "smodder".
QString ProgramFileName();
// The user's data directory for the program (created when needed), without
// a trailing '/'. It stands where the Windows directory stood.
QString WindowsDir();
// The folder of the files one run makes for itself and removes again (the
// temporary picture, the running copy's socket), without a trailing '/':
// smodder in the user's runtime folder ($XDG_RUNTIME_DIR), or the program's
// cache folder when there is no runtime folder. Made, for the user alone,
// when missing.
QString RunFilesDir();
// The user's settings directory for the program (created when needed),
// without a trailing '/': ~/.config/smodder, or smodder in XDG_CONFIG_HOME.
QString ConfigDir();
// The settings section for a program file name: the name without an
// extension (the part after the last '.'), letters a-z made capitals.
QString SectionNameFor(const QString& programFileName);
} // namespace Paths
