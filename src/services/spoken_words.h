// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <vector>
// The voice: short spoken words for children who cannot read yet, each
// activity's instruction when its window opens and the name of every colour
// the child chooses, in the current language.
//
// A word is a wave file <name>.wav in a folder per language code. A recorded
// word wins over the synthesised one the build makes: it is looked for first
// in voice/<code>/ of the user's data directory, then in voice/<code>/ among
// the program's files (Paths::ProgramFilesDir), and only then among the
// built words, spoken/<code>/ there.
#include <QString>

#include "platform/graphics/tcolor.h"

class SpokenWords {
  public:
    // Says word `name` in language `language` when `soundOn`; a new word cuts
    // off the one sounding. A word without a file is passed over in silence.
    // (Whether the voice is switched on is the settings' Voice; Feedback asks.)
    void Say(const QString& name, int language, bool soundOn);
    // Cuts off the word sounding.
    void Stop();

    // Told the name of every word queued (a test's listener counts them).
    std::function<void(const QString& name)> OnSaid;

    // The file word `name` of language `language` is played from: the first
    // of the user's voice folder, the one beside the program and the built
    // words that holds a recording that plays; empty when there is none.
    static QString FileFor(const QString& name, int language);

  private:
    // The sound of that file, and its path in `from`; empty when none plays.
    static std::vector<std::int16_t> playable(const QString& name, int language, QString* from);
};

// The word of colour `colour` ("red", "lightblue", ...); empty for a colour
// with no name a child is taught.
QString ColourWord(TColor colour);
// The word of the instruction of activity `number` ("activity1" ...).
QString InstructionWord(int number);
