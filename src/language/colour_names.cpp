// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/colour_names.h"

#include "language/catalogue.h"

QString ColourName(TColor colour) {
    struct Named {
        TColor colour;
        const char* key;
    };
    static constexpr Named names[] = {
        {clBlack, "colour.black"}, {clMaroon, "colour.maroon"},   {clGreen, "colour.green"},
        {clOlive, "colour.olive"}, {clNavy, "colour.navy"},       {clPurple, "colour.purple"},
        {clTeal, "colour.teal"},   {clGray, "colour.gray"},       {clSilver, "colour.silver"},
        {clRed, "colour.red"},     {clLime, "colour.lime"},       {clYellow, "colour.yellow"},
        {clBlue, "colour.blue"},   {clFuchsia, "colour.fuchsia"}, {clAqua, "colour.aqua"},
        {clWhite, "colour.white"},
    };
    // Only an exact match counts, and the text is fetched at each call, so it follows a change of
    // Taal.
    for (const Named& n : names)
        if (n.colour == colour)
            return Tekst(n.key);
    return {};
}
