#pragma once
// Where the program and its data live.
#include <QString>

namespace Paths {
// The directory of the real executable, with a trailing '/'.
QString ProgramDir();
// The program file's name (no directory), e.g. "smodder".
QString ProgramFileName();
// The user's data directory for the program (created when needed), without
// a trailing '/'. It stands where the Windows directory stood.
QString WindowsDir();
// The settings section for a program file name: the name without an
// extension (the part after the last '.'), letters a-z made capitals.
QString SectionNameFor(const QString& programFileName);

// Tests run the start-up against a scratch program directory and name.
void SetProgramForTesting(const QString& dirWithSlash, const QString& fileName);
} // namespace Paths
