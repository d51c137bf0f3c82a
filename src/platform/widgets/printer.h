// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer: one for the whole run, chosen with the print dialog, and a page
// to draw on in the printer's device pixels. Printing to a PDF file is one of
// the printers the dialog offers.
#include <QPainter>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

class QPrinter;
class QWidget;

// A print job that cannot begin or cannot be finished.
class EPrinterError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Printer {
  public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Starts a document (one page); EPrinterError when it cannot.
    void BeginDoc();
    // The page's printable area in device pixels.
    int PageWidth() const;
    int PageHeight() const;
    // The page's drawing surface; its unit is one device pixel, (0, 0) the
    // top left of the printable area. Valid between BeginDoc and EndDoc.
    QPainter& Canvas() { return painter_; }
    // Finishes the document, which prints the page; EPrinterError when the
    // output cannot be completed.
    void EndDoc();
    // Drops the document so that the next one can begin.
    void Abort();
    bool Printing() const { return painter_.isActive(); }

    QPrinter& Device() { return *printer_; }

  private:
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
};

// The printer of the run (created on first use).
Printer& ThePrinter();

// The print dialog of an activity window.
class PrintDialog {
  public:
    // Whether the dialog starts with printing into a file chosen.
    bool PrintToFile = false;

    // Shows the dialog on ThePrinter(); true when the user confirms it.
    bool Execute(QWidget* parent);
};
