// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/printed_pdf.h"
#include "support/test_seams.h"

#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QtGlobal>

#include "platform/widgets/printer.h"

namespace testsupport {

QImage EmbeddedImage(const QString& pdf) {
    const QString base = pdf + QStringLiteral("-image");
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, base});
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        qFatal("pdfimages failed: %s", p.readAllStandardError().constData());
    // If that file is missing, the image is null and Colours returns an empty set.
    return QImage(base + QStringLiteral("-000.png")).convertToFormat(QImage::Format_RGB32);
}

QImage RenderedPage(const QString& pdf, int dotsPerInch) {
    const QString base = pdf + QStringLiteral("-page");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), QStringLiteral("-aa"), QStringLiteral("no"),
             QStringLiteral("-aaVector"), QStringLiteral("no"), pdf, base});
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        qFatal("pdftoppm failed: %s", p.readAllStandardError().constData());
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QRect InkBox(const QImage& page) {
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        int first = -1, last = -1;
        for (int x = 0; x < page.width(); ++x)
            if ((row[x] & 0xFFFFFF) != 0xFFFFFF) {
                if (first < 0)
                    first = x;
                last = x;
            }
        if (first >= 0)
            box |= QRect(first, y, last - first + 1, 1);
    }
    return box;
}

PdfPrintout::PdfPrintout(int dotsPerInch) : pdf_(dir_.filePath(QStringLiteral("printout.pdf"))) {
    SetPrintDialogHook([this, dotsPerInch](QPrinter& printer, const PrintDialog& dialog) {
        ++dialogs_;
        startedOnFile_ = dialog.PrintToFile;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf_);
        printer.setResolution(dotsPerInch);
        return confirm_;
    });
}

PdfPrintout::~PdfPrintout() {
    // The hook captured `this`, so it must not outlive the object.
    SetPrintDialogHook(nullptr);
}

bool PdfPrintout::Printed() const {
    return QFileInfo(pdf_).size() > 0;
}

QImage PdfPrintout::Picture() const {
    return EmbeddedImage(pdf_);
}

std::set<QRgb> PdfPrintout::Colours() const {
    const QImage picture = Picture();
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y) | 0xFF000000u);
    return colours;
}

} // namespace testsupport
