#include "services/printing.h"

#include "app/hub.h"
#include "platform/bitmap.h"
#include "platform/printer.h"

QRect PrintPlace(int pageWidth, int pageHeight, const QString& kind) {
    const int left = pageWidth / 8;
    const int top = pageHeight / 8;
    int width = (pageWidth * 3) / 4;
    const bool portrait =
        kind == QLatin1String("1") || kind == QLatin1String("2") || kind == QLatin1String("6");
    int height = portrait ? width * 12 / 10 : width * 8 / 10;
    if (width <= 0 || height <= 0) {
        width = pageWidth;
        height = pageHeight;
    }
    return QRect(left, top, width, height);
}

void TFMuziek::DrukAf(const Bitmap& bitmap) {
    Printer& printer = ThePrinter();
    printer.BeginDoc();
    try {
        const QRect place = PrintPlace(printer.PageWidth(), printer.PageHeight(), PrintKind);
        // The picture is stretched here, nearest neighbour and in device
        // pixels, so the printer gets crisp outlines and never smooths them.
        Bitmap page(place.width(), place.height());
        if (page.Empty())
            throw EPrinterError("Not enough memory to print the picture");
        page.GetCanvas().StretchDraw(TRect{0, 0, place.width(), place.height()}, bitmap);
        printer.Canvas().drawImage(place.topLeft(), page.Image());
        printer.EndDoc();
    } catch (...) {
        // The job is dropped so that the next print can begin.
        printer.Abort();
        throw;
    }
}
