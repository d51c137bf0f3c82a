// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/printing.h"

#include <QScopeGuard>

#include "language/catalogue.h"
#include "language/message_boxes.h"
#include "platform/graphics/bitmap.h"
#include "platform/widgets/controls/edit.h"
#include "platform/widgets/printer.h"
#include "services/password_window.h"

#include <crypt.h>
#include <memory>

namespace {

// Letters a to z as capitals; every other character as it is.
QString capitalsAZ(QString text) {
    for (QChar& c : text)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return text;
}

// Whether crypt(3) of `text` with the salt and settings of `hash` gives
// `hash`. A hash libcrypt does not know never matches.
bool cryptMatches(const QString& text, const QString& hash) {
    const QByteArray setting = hash.toUtf8();
    const auto data = std::make_unique<crypt_data>();
    const char* result = ::crypt_r(text.toUtf8().constData(), setting.constData(), data.get());
    // A failure gives NULL or a string starting with '*'.
    return result && result[0] != '*' && setting == result;
}

} // namespace

bool PrintService::Locked() const {
    return SchoolSettingsUnreadable || !PrintPasswordHash.isEmpty() ||
           !(PrintPassword.isEmpty() || PrintPassword == QStringLiteral(" "));
}

bool PrintService::Matches(const QString& entered) const {
    if (SchoolSettingsUnreadable)
        return false;
    if (!PrintPasswordHash.isEmpty())
        return cryptMatches(entered, PrintPasswordHash) ||
               cryptMatches(entered.toLower(), PrintPasswordHash);
    return capitalsAZ(entered) == capitalsAZ(PrintPassword);
}

QRect PrintPlace(int pageWidth, int pageHeight, PrintOrientation orientation) {
    const int left = pageWidth / 8;
    const int top = pageHeight / 8;
    int width = (pageWidth * 3) / 4;
    int height = orientation == PrintOrientation::Portrait ? width * 12 / 10 : width * 8 / 10;
    if (width <= 0 || height <= 0) {
        width = pageWidth;
        height = pageHeight;
    }
    return QRect(left, top, width, height);
}

void PrintService::DrukAf(const PictureForPrint& picture) {
    Printer& printer = ThePrinter();
    printer.BeginDoc();
    try {
        const QRect place = PrintPlace(printer.PageWidth(), printer.PageHeight(), Orientation);
        const Bitmap drawn = picture(place.size());
        if (drawn.Width() == place.width() && drawn.Height() == place.height()) {
            printer.Canvas().drawImage(place.topLeft(), drawn.Image());
        } else {
            // The picture is stretched here, nearest neighbour and in device
            // pixels, so the printer gets crisp outlines and never smooths them.
            Bitmap page(place.width(), place.height());
            if (page.Empty())
                throw EPrinterError("Not enough memory to print the picture");
            page.GetCanvas().StretchDraw(TRect{0, 0, place.width(), place.height()}, drawn);
            printer.Canvas().drawImage(place.topLeft(), page.Image());
        }
        printer.EndDoc();
    } catch (...) {
        // The job is dropped so that the next print can begin.
        printer.Abort();
        throw;
    }
}

bool PrintService::PasswordAccepted(QWidget* window) const {
    if (!Locked())
        return true;
    if (SchoolSettingsUnreadable) {
        ToonMelding(*boxes_, Tekst("password.school_unreadable"), Taal, "password.title");
        return false;
    }

    const std::unique_ptr<TFPwrd> form = std::make_unique<TFPwrd>(window);
    FPwrd = form.get();
    const auto forget = qScopeGuard([] { FPwrd = nullptr; });
    form->SetFreeOnClose(false);
    form->ShowModal(); // only the text typed counts, not how the window closed
    const QString entered = form->Edit1->Text();
    const bool accepted = Matches(entered);
    if (!accepted && !entered.isEmpty())
        ToonMelding(*boxes_, TaalTekst(130), Taal, "password.title");
    return accepted;
}

bool PrintService::Print(QWidget* window, PrintDialog& dialog, const QString& kind,
                         PrintOrientation orientation, const PictureForPrint& picture) {
    if (!PasswordAccepted(window))
        return false;
    if (!dialog.Execute(window))
        return false;
    PrintKind = kind;
    Orientation = orientation;
    DrukAf(picture);
    return true;
}
