// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading back what a test printed into a PDF file.
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QTemporaryDir>
#include <set>

namespace testsupport {

// The first picture embedded in `pdf`, as pdfimages extracts it (RGB32). The
// extracted file lies beside the PDF. A failing pdfimages ends the test
// program.
QImage EmbeddedImage(const QString& pdf);

// The first page of `pdf` as pdftoppm renders it at `dotsPerInch`, without
// smoothing (RGB32). A failing pdftoppm ends the test program.
QImage RenderedPage(const QString& pdf, int dotsPerInch);

// The smallest rectangle of `page` holding every pixel that is not white.
QRect InkBox(const QImage& page);

// While it lives, whatever the program prints goes into a PDF file of its
// own at 72 dots an inch (or `dotsPerInch`): every print dialog is answered without being shown,
// as confirmed unless Answer says otherwise. The print dialog hook is cleared
// when it goes.
class PdfPrintout {
  public:
    explicit PdfPrintout(int dotsPerInch = 72);
    ~PdfPrintout();
    PdfPrintout(const PdfPrintout&) = delete;
    PdfPrintout& operator=(const PdfPrintout&) = delete;

    // The answer to the print dialogs from now on: confirmed or cancelled.
    void Answer(bool confirm) { confirm_ = confirm; }
    // The print dialogs answered so far.
    int Dialogs() const { return dialogs_; }
    // The last dialog started with printing into a file chosen.
    bool StartedOnFile() const { return startedOnFile_; }
    // The PDF file.
    QString Path() const { return pdf_; }
    // Whether a page was printed: the PDF file exists and is not empty.
    bool Printed() const;
    // The picture on the printed page.
    QImage Picture() const;
    // The colours of that picture (opaque).
    std::set<QRgb> Colours() const;

  private:
    QTemporaryDir dir_;
    QString pdf_;
    bool confirm_ = true;
    int dialogs_ = 0;
    bool startedOnFile_ = false;
};

} // namespace testsupport
