// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file SMODDER.ini and the values the program keeps in it: where
// the file is, the directory for the temporary picture ("Data"), the language
// ("Taal") and the print password ("PWrd"), which is handed to printing.
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/widgets/controls/switch_scan.h"

class IniFile;
class PrintService;

class SettingsFile {
  public:
    SettingsFile();
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // Finds the program directory, the section and the file: beside the
    // program when its directory can be written, else in the user's
    // settings directory (~/.config/smodder/, where a file left in the data
    // directory by an earlier version is moved once); and the settings
    // files for every user.
    void Locate();
    // Reads the language, "Data" (written back as the user's data directory
    // when it names no directory) and the print lock, which is in `printing`
    // before anything is written. A password or language of the settings for
    // every user comes before the user's own file; a file for every user that
    // exists but cannot be read keeps printing locked. A user's file that
    // cannot be read leaves every setting at its default, is never written,
    // and sets ReadFailed.
    void Read(PrintService& printing);
    // Writes the language.
    void Write();
    // Writes the voice switch.
    void WriteVoice();
    // Writes the switch scan's switch.
    void WriteScanning();
    // Writes the full-screen switch.
    void WriteFullScreen();

    QString IniFileName; // full path of the user's own settings file (every write goes here)
    // Settings files read before the user's own, in this order: the
    // system-wide one (/etc/smodder/SMODDER.ini) and, when the program
    // directory cannot be written, the one beside the program. Their "PWrd"
    // locks printing for every user; their "Taal" is the language of a user
    // whose own file has none.
    QStringList SystemIniFileNames;
    QString SectionName; // section in the settings file, e.g. "SMODDER"
    QString ProgramDir;  // directory of the program, with a trailing '/'
    QString WindowsDir;  // the user's data directory for the program, no trailing '/'
    QString DataDir = QStringLiteral(" "); // key "Data", kept as the file has it (the
                                           // temporary picture lives with the run's own files)
    bool Voice = true; // key "Stem": 1 the voice speaks, 0 it is silent; on when missing
    // Key "Scannen": 1 the focus ring moves by itself and one key presses
    // (switch access), 0 or missing it does not; key "ScanTijd": the
    // milliseconds each step stays (1500 when missing). A user's own file
    // without them takes those of a settings file for every user (a
    // school's).
    bool Scanning = false;
    int ScanStepMs = kScanStepDefaultMs;
    bool ReadFailed = false; // the user's own file exists but could not be read
    // Key "Kiosk": 1 the windows fill the screen without frames, 0 (or
    // missing) they do not. Set to 1 in a settings file for every user (a
    // school's), it holds for all of them and the user's own cannot clear it.
    bool FullScreen = false;
    bool FullScreenLocked = false; // set so by a settings file for every user

  private:
    void writeInteger(const QString& key, int value);
    std::unique_ptr<IniFile> file_; // opened by Read
};
