#pragma once
// The settings file SMODDER.ini and the values the program keeps in it: where
// the file is, the directory for the temporary picture ("Data"), the language
// ("Taal") and the print password ("PWrd"), which is handed to printing.
#include <QString>
#include <memory>

class IniFile;

class SettingsFile {
  public:
    SettingsFile();
    ~SettingsFile();

    // Finds the program directory, the section and the file: beside the
    // program when its directory can be written, else in the user's data
    // directory.
    void Locate();
    // Reads the language, "Data" (written back as the user's data directory
    // when it names no directory) and the print password, which is in
    // `printPassword` before anything is written.
    void Read(QString& printPassword);
    // Writes the language.
    void Write();

    QString IniFileName; // full path of the settings file
    QString SectionName; // section in the settings file, e.g. "SMODDER"
    QString ProgramDir;  // directory of the program, with a trailing '/'
    QString WindowsDir;  // the user's data directory for the program, no trailing '/'
    QString DataDir = QStringLiteral(" "); // key "Data": where kltemp.bmp is written

  private:
    std::unique_ptr<IniFile> file_; // opened by Read
};
