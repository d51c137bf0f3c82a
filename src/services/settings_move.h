// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one-time move of the user's settings file to a new place.
#include <QString>

// Moves the file at `oldPath` to `newPath` byte for byte when there is a
// regular file at the old place and nothing at all at the new one; neither
// path is followed through a link, and nothing at the new place is ever
// replaced. Returns false only when a file to move was there and could not
// be moved (it is then where it was, whole); true when it was moved or when
// there was nothing to move.
bool MoveSettingsOnce(const QString& oldPath, const QString& newPath);
