// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own files (plates, help, sounds, shape files), as found at
// start in Paths::ProgramFilesDir(). A missing kind is reported on standard
// error, so a broken install or package says what it lacks; with the logging
// rule "smodder.files.info=true" the counts are reported too.
#include <QString>

struct ProgramFiles {
    QString dir;
    int plates = 0;     // *.bmp
    int helpFiles = 0;  // SM-*.html
    int sounds = 0;     // *.wav
    int shapeFiles = 0; // smodder.?sq
};

ProgramFiles FindProgramFiles();
void ReportProgramFiles(const ProgramFiles& files);
