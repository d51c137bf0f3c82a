// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The melody player: a PLAY string read character by character and turned
// into accents and notes for the speaker voice.
#include <QString>

class MelodyPlayer {
  public:
    // Plays `melody` on the speaker voice (the queue sized, the notes sent,
    // the sound started). A number missing after N, O, T or L raises
    // EConvertError.
    void Speaker(const QString& melody);

  private:
    void Sendnote();
    void Getnum();
    QChar At(int pos) const;

    QString melody_;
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
};
