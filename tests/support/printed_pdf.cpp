#include "support/printed_pdf.h"

#include <QProcess>
#include <QtGlobal>

namespace testsupport {

QImage EmbeddedImage(const QString& pdf) {
    const QString base = pdf + QStringLiteral("-image");
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, base});
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        qFatal("pdfimages failed: %s", p.readAllStandardError().constData());
    return QImage(base + QStringLiteral("-000.png")).convertToFormat(QImage::Format_RGB32);
}

} // namespace testsupport
