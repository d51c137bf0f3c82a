// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/printer.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "platform/widgets/owned_window.h"

namespace {

// Pages are drawn at no more than this many device pixels per inch: plenty
// for line drawings, and a whole A4 picture stays a few megapixels.
constexpr int kMaxResolution = 300;

// The test seam (declared for the tests in tests/support/test_seams.h): a
// print dialog answered without being shown.
using PrintDialogHook = std::function<bool(QPrinter&, const PrintDialog&)>;
PrintDialogHook dialogHook;

QString defaultPdfFile() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dir.isEmpty() || !QDir(dir).exists())
        dir = QDir::homePath();
    return dir + QStringLiteral("/smodder.pdf");
}

// Whether `path` names a folder and no file in it (empty, or ending in a
// slash, or an existing folder).
bool namesNoFile(const QString& path) {
    return path.isEmpty() || path.endsWith(QLatin1Char('/')) || QFileInfo(path).isDir();
}

// Where the dialog offers to print into a file without naming one (on a
// platform other than X11 it fills in the bare folder, which a parent cannot
// print into), the output file field names the default file.
void nameTheFile(QPrintDialog& dialog) {
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>(QStringLiteral("filename"))) {
        const auto name = [field] {
            // Not while the user types in it.
            if (!field->hasFocus() && namesNoFile(field->text()))
                field->setText(defaultPdfFile());
        };
        name();
        QObject::connect(field, &QLineEdit::textChanged, field, name);
    }
}

} // namespace

Printer::Printer() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    printer_->setDocName(QStringLiteral("Smodder"));
}

Printer::~Printer() {
    if (painter_.isActive())
        Abort();
}

void Printer::BeginDoc() {
    if (painter_.isActive())
        throw EPrinterError("Printing is already in progress");
    if (printer_->resolution() > kMaxResolution)
        printer_->setResolution(kMaxResolution);
    if (!painter_.begin(printer_.get())) {
        const QString target = printer_->outputFileName().isEmpty()
                                   ? printer_->printerName()
                                   : QDir::toNativeSeparators(printer_->outputFileName());
        throw EPrinterError(
            QStringLiteral("Cannot start printing on \"%1\"").arg(target).toStdString());
    }
    // Pictures go onto the page as they are: never smoothed, never stored
    // with lossy (JPEG) compression, which would blur the outlines.
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_.setRenderHint(QPainter::LosslessImageRendering, true);
}

int Printer::PageWidth() const {
    return printer_->width();
}
int Printer::PageHeight() const {
    return printer_->height();
}

void Printer::EndDoc() {
    if (!painter_.isActive())
        return;
    const bool done = painter_.end();
    if (!done || printer_->printerState() == QPrinter::Error)
        throw EPrinterError("The page could not be printed");
}

void Printer::Abort() {
    if (!painter_.isActive())
        return;
    printer_->abort();
    painter_.end();
}

Printer& ThePrinter() {
    static Printer printer;
    return printer;
}

bool PrintDialog::Execute(QWidget* parent) {
    QPrinter& printer = ThePrinter().Device();
    // Each dialog starts on its own choice: the file when PrintToFile is
    // ticked, otherwise the system's printer.
    if (PrintToFile) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        if (printer.outputFileName().isEmpty())
            printer.setOutputFileName(defaultPdfFile());
    } else if (!printer.outputFileName().isEmpty()) {
        printer.setOutputFileName(QString());
        printer.setOutputFormat(QPrinter::NativeFormat);
    }
    if (dialogHook)
        return dialogHook(printer, *this);
    QPrintDialog dialog(&printer, parent);
    ScaleToOwner(&dialog, parent);
    CentreOverOwner(&dialog, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    nameTheFile(dialog);
    return dialog.exec() == QDialog::Accepted;
}

void SetPrintDialogHook(PrintDialogHook hook) {
    dialogHook = std::move(hook);
}
