#pragma once
// Printing a picture as one page, behind the optional print password.
#include <QRect>
#include <QString>

class Bitmap;

// Where the picture stands on a page of `pageWidth` x `pageHeight` device
// pixels: one eighth of the page from the left and the top, three quarters of
// the page wide, and 12/10 of that high for the portrait plates (kinds "1",
// "2", "6") or 8/10 for the landscape drawings (kinds "3", "7").
QRect PrintPlace(int pageWidth, int pageHeight, const QString& kind);
