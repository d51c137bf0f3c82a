// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two stock melodies of the sound feedback. "Plays the success tune" is
// Sound.Speel(kSuccessTune), and likewise the failure tone; the sound picks
// the wave file by the melody (the failure tone exactly selects "ohoh.wav").
#include <QString>

inline const QString kSuccessTune =
    QStringLiteral("T240O2E8G4A8MLB8.>C16.MN<B8A4F#8MLD8.E16.MNF#8G4E8MLE8.D#16.MNE8F#4.<B4>");
inline const QString kFailureTone = QStringLiteral("<<<A2");
