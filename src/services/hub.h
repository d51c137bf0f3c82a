#pragma once
// The hub: the never-shown window that holds what the menu and the activities
// share for the whole run (settings, sound mode, melody, print kind) and
// carries the shared services (settings file, sound, printing).
#include <QString>
#include <QWidget>
#include <memory>

#include "platform/media_player.h"

class Bitmap;
class IniFile;

class TFMuziek : public QWidget {
    Q_OBJECT
  public:
    explicit TFMuziek(QWidget* parent = nullptr);
    ~TFMuziek() override;

    // --- settings (start-up and settings file)
    QString IniFileName; // full path of the settings file
    QString SectionName; // section in the settings file, e.g. "SMODDER"
    QString ProgramDir;  // directory of the program, with a trailing '/'
    QString WindowsDir;  // the user's data directory for the program, no trailing '/'
    std::unique_ptr<IniFile> IniFileObj;         // opened by ReadIniFile
    QString DataDir = QStringLiteral(" ");       // key "Data": where kltemp.bmp is written
    QString PrintPassword = QStringLiteral(" "); // key "PWrd": empty or " " means none
    QString PrintKind;                           // digit of the activity that prints

    // --- sound
    qint16 SoundMode = 0; // 0 at start, 1 sound on, 2 sound off
    QString Melody;       // the PLAY string of the next sound
    MediaPlayer* MediaPlayer1 = nullptr;

    // Working state of the melody player.
    qint16 tempo = 120;
    qint16 articulation = 0; // 0 normal, 1 legato, 2 staccato
    qint16 octave = 3;
    qint16 defaultLength = 4;
    qint16 noteValue = 0;
    qint16 oneShotLength = 0;
    qint16 dotCount = 0;
    bool notePending = false;
    bool accentPending = true;
    qint16 position = 1;
    qint16 length = 0;
    qint16 number = 0;

    void FormCreate();
    void ReadIniFile();
    void WriteIniFile();

    // Sound feedback and the melody player.
    void Speel();
    // Handler of MediaPlayer1's notifications: the melody follows the wave.
    void MediaPlayer1Notify(MediaPlayer::NotifyValue value);
    void Speaker();
    void Sendnote();
    void Getnum();

    // Prints `bitmap` on the printer chosen last, placed by PrintKind.
    void DrukAf(const Bitmap& bitmap);
};

// The one hub of the run, created at start.
extern TFMuziek* FMuziek;
