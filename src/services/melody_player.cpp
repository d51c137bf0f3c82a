// SPDX-License-Identifier: GPL-3.0-or-later
// The melody player: a PLAY string read character by character and turned
// into accents and notes for the speaker voice.
#include "services/melody_player.h"

#include "platform/audio/sound_driver.h"
#include "platform/base/errors.h"

namespace {
constexpr int Voice = 1;
constexpr int MaxMelody = 128; // a melody holds no more

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The note value of a letter: C 1, D 3, E 5, F 6, G 8, A 10, B 12, P 0; -1 otherwise.
int letterValue(QChar c) {
    switch (c.unicode()) {
    case 'C':
        return 1;
    case 'D':
        return 3;
    case 'E':
        return 5;
    case 'F':
        return 6;
    case 'G':
        return 8;
    case 'A':
        return 10;
    case 'B':
        return 12;
    case 'P':
        return 0;
    default:
        return -1;
    }
}
} // namespace

// The character at the 1-based position; an empty character past the end.
QChar MelodyPlayer::At(int pos) const {
    return pos >= 1 && pos <= length ? melody_.at(pos - 1) : QChar();
}

// Walks the melody once. A note letter is only held back, since a sharp, a length or dots may
// follow; the next note, octave mark or letter command sends it through Sendnote. Unknown
// characters are skipped. Speaker does not open the driver: while that is closed, the voice calls
// are refused and nothing is started.
void MelodyPlayer::Speaker(const QString& melody) {
    melody_ = melody;
    SetVoiceQueueSize(Voice, 192);
    length = static_cast<qint16>(qMin<qsizetype>(melody_.size(), MaxMelody));
    tempo = 120;
    articulation = 0;
    octave = 3;
    defaultLength = 4;
    notePending = false;
    accentPending = true;
    position = 1;

    // N, O, T and L: flush what waits, then read the number that follows.
    const auto numberAfterCommand = [this] {
        // Flushing first lets the waiting note keep the octave, tempo and length that stood before
        // this command.
        Sendnote();
        ++position;
        Getnum();
        return number;
    };

    // An empty melody still passes once: At returns an empty character, which matches no branch.
    do {
        const QChar c = At(position);
        if (const int value = letterValue(c); value >= 0) {
            Sendnote();
            noteValue = static_cast<qint16>(value);
            notePending = true;
        } else if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) {
            // The length serves one note only: in "A8G", A is an eighth and G takes the default
            // length.
            Getnum();
            oneShotLength = number;
        } else if (c == QLatin1Char('>')) {
            Sendnote();
            ++octave;
        } else if (c == QLatin1Char('<')) {
            Sendnote();
            --octave;
        } else if (c == QLatin1Char('+') || c == QLatin1Char('#')) {
            // Shifts the waiting note by a semitone before its octave is added: F# is 6 + 1 = 7.
            ++noteValue;
        } else if (c == QLatin1Char('-')) {
            --noteValue;
        } else if (c == QLatin1Char('.')) {
            ++dotCount;
        } else if (c == QLatin1Char('M')) {
            Sendnote();
            ++position;
            const QChar mode = At(position);
            if (mode == QLatin1Char('N'))
                articulation = 0;
            else if (mode == QLatin1Char('S'))
                articulation = 2;
            else if (mode == QLatin1Char('L'))
                articulation = 1;
            accentPending = true;
        } else if (c == QLatin1Char('N')) {
            noteValue = numberAfterCommand();
            notePending = true;
            Sendnote();
        } else if (c == QLatin1Char('O')) {
            octave = numberAfterCommand();
        } else if (c == QLatin1Char('T')) {
            tempo = numberAfterCommand();
            accentPending = true;
        } else if (c == QLatin1Char('L')) {
            defaultLength = numberAfterCommand();
        }
        ++position;
    } while (position <= length);

    // No command follows the last note, so it is sent here.
    Sendnote();
    StartSound();
}

void MelodyPlayer::Sendnote() {
    // A melody starting "T240O2" sends two accents: T flushes the default tempo 120, then O
    // flushes 240. Each takes its own queue entry.
    if (accentPending)
        SetVoiceAccent(Voice, tempo, 1, articulation, 0);
    if (notePending) {
        // A in octave 3 gives 3 * 12 + 10 - 1 = 45, which sounds at 440 Hz. A zero from P skips
        // this and stays a rest.
        if (noteValue > 0)
            noteValue = static_cast<qint16>(octave * 12 + noteValue - 1);
        qint16 noteLength = defaultLength;
        if (oneShotLength > 0) {
            noteLength = oneShotLength;
            oneShotLength = 0;
        }
        SetVoiceNote(Voice, noteValue, noteLength, dotCount);
        dotCount = 0;
    }
    notePending = false;
    accentPending = false;
}

// Reads up to three digits and leaves position on the last one, so that Speaker's own step moves
// past the number; "240" builds up as 2, 24, 240. A missing first digit throws, which ends Speaker
// before StartSound.
void MelodyPlayer::Getnum() {
    const QChar first = At(position);
    if (!isDigit(first))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value")
                                .arg(first.isNull() ? QString() : QString(first)));
    number = static_cast<qint16>(first.digitValue());
    for (int more = 0; more < 2; ++more) {
        if (position < length && isDigit(At(position + 1))) {
            number = static_cast<qint16>(number * 10 + At(position + 1).digitValue());
            ++position;
        } else {
            break;
        }
    }
}
