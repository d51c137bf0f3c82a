// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a voice said, counted for a test: the word last queued and how many
// were queued since the count began.
#include <QString>

#include "services/spoken_words.h"

namespace testsupport {

struct HeardWords {
    QString LastWord;
    int WordsSaid = 0;
    // Counts the words of `voice` from now on; the count must outlive it.
    void Listen(SpokenWords& voice) {
        voice.OnSaid = [this](const QString& name) {
            LastWord = name;
            ++WordsSaid;
        };
    }
};

} // namespace testsupport
