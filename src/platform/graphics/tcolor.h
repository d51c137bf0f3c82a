// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as the program holds them: 0x00BBGGRR. Qt holds 0xAARRGGBB; the
// conversions below are the only place that knows both orders.
#include <QColor>
#include <QRgb>

using TColor = quint32;

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF;
// What a pixel outside a bitmap reads as; equals no colour but itself.
constexpr TColor clInvalid = 0xFFFFFFFF;

// An opaque Qt colour; the top byte of `c` is ignored.
constexpr QRgb ToQRgb(TColor c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
// The alpha of `c` is dropped.
constexpr TColor FromQRgb(QRgb c) {
    return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
inline QColor ToQColor(TColor c) {
    return QColor::fromRgb(ToQRgb(c));
}
