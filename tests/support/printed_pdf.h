#pragma once
// Reading back what a test printed into a PDF file.
#include <QImage>
#include <QString>

namespace testsupport {

// The first picture embedded in `pdf`, as pdfimages extracts it (RGB32). The
// extracted file lies beside the PDF. A failing pdfimages ends the test
// program.
QImage EmbeddedImage(const QString& pdf);

} // namespace testsupport
