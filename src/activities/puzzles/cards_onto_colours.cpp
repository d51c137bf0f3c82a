#include "activities/puzzles/cards_onto_colours.h"

namespace cards {

const std::array<const char*, kNameCount> kCardNames = {
    "5bees", "5blm1", "5boot", "5brei", "5taar", "5ijs1", "5muts",
    "5doos", "5hoed", "5huis", "5tent", "5brk1", "5vlin", "5beer",
    "5kwas", "5muis", "5trom", "5blom", "5appl", "5papr", "5vis1",
};

TColor CodeColour(const QString& code) {
    if (code == QLatin1String("ro"))
        return clRed;
    if (code == QLatin1String("ge"))
        return clYellow;
    if (code == QLatin1String("gr"))
        return clLime;
    if (code == QLatin1String("bl"))
        return clBlue;
    if (code == QLatin1String("wi"))
        return clWhite;
    return clBlack;
}

void ColourCard(Bitmap& picture, TColor colour) {
    Canvas& c = picture.GetCanvas();
    c.BrushColor = colour;
    for (int x = 5; x <= picture.Width(); x += 5)
        for (int y = 5; y <= picture.Height(); y += 5)
            if (c.Pixel(x, y) == clSilver)
                c.FloodFill(x, y, clBlack, FillStyle::Border);
}

void DrawCard(Bitmap& target, const TSprite& card) {
    // The bitmaps are smaller than the nominal rectangle; the strip beyond
    // them is left as it is, like a see-through part.
    Canvas& c = target.GetCanvas();
    const int x = card.X + 2, y = card.Y + 2;
    c.CopyRect(TRect{x, y, x + card.Mask.Width(), y + card.Mask.Height()}, card.Mask,
               TRect{0, 0, card.Mask.Width(), card.Mask.Height()}, CopyMode::And);
    c.CopyRect(TRect{x, y, x + card.Picture.Width(), y + card.Picture.Height()}, card.Picture,
               TRect{0, 0, card.Picture.Width(), card.Picture.Height()}, CopyMode::Or);
}

} // namespace cards

TSprite::TSprite() = default;

bool TSprite::Contains(int px, int py) const {
    return X < px && px < X + Width && Y < py && py < Y + Height;
}
