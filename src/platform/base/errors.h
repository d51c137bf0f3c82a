// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Errors of the platform layer that reach the application's default handler
// (which shows what() in a message box) unless a caller catches them.
#include <QString>
#include <stdexcept>

// A text that should have been a number: "'<text>' is not a valid integer value".
class EConvertError : public std::runtime_error {
  public:
    explicit EConvertError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// A media-player command that failed (file missing, no sound output, not open).
class EMCIDeviceError : public std::runtime_error {
  public:
    explicit EMCIDeviceError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
