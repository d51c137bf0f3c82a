// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing a picture as one page, behind the optional print password.
#include <QRect>
#include <QString>
#include <functional>

class Bitmap;

// The picture to print on a place of `size` device pixels: drawn at that
// size where it can be (a plate from its drawing), or any size, stretched
// there pixel by pixel.
using PictureForPrint = std::function<Bitmap(QSize size)>;
class MessageBoxes;
class PrintDialog;
class QWidget;

// How a picture stands on the page: the colouring plates upright, the
// drawings across.
enum class PrintOrientation { Portrait, Landscape };

// What printing keeps for the whole run: the password in force and the kind
// of the last picture printed.
class PrintService {
  public:
    // A wrong password and an unreadable school file are told through `boxes`.
    explicit PrintService(MessageBoxes& boxes) : boxes_(&boxes) {}

    // Prints the picture on the printer chosen last, placed by Orientation.
    void DrukAf(const PictureForPrint& picture);

    // The password check every print begins with (the password window
    // centred over `window`): true when no print
    // password is in force or the text typed in the password window matches
    // it (letters a-z compared as capitals; against a hash, the text as typed
    // and in lower case). A wrong text is told in a message box; nothing
    // typed says nothing. How the window was closed does not matter. When
    // the school's settings could not be read, that is said and no text
    // opens it.
    bool PasswordAccepted(QWidget* window) const;

    // A print button's whole work: the password check, the window's print
    // dialog, then PrintKind := `kind`, Orientation := `orientation` and the
    // picture `picture` gives (asked for only once the dialog is
    // confirmed) printed. True when a page was printed.
    bool Print(QWidget* window, PrintDialog& dialog, const QString& kind,
               PrintOrientation orientation, const PictureForPrint& picture);

    QString PrintPassword = QStringLiteral(" "); // key "PWrd": empty or " " means none
    // Key "PWrdHash" of the school's settings: the password as a crypt(3)
    // hash (e.g. from `mkpasswd -m yescrypt`); it holds instead of PWrd.
    QString PrintPasswordHash;
    // A settings file for every user exists but could not be read.
    bool SchoolSettingsUnreadable = false;
    // Whether a password (or an unreadable school file) locks printing.
    bool Locked() const;
    // Whether `entered` opens the lock in force.
    bool Matches(const QString& entered) const;
    QString PrintKind;                                          // digit of the activity that prints
    PrintOrientation Orientation = PrintOrientation::Landscape; // of its pictures

  private:
    MessageBoxes* boxes_; // never null
};

// Where the picture stands on a page of `pageWidth` x `pageHeight` device
// pixels: one eighth of the page from the left and the top, three quarters of
// the page wide, and 12/10 of that high for a portrait picture or 8/10 for a
// landscape one.
QRect PrintPlace(int pageWidth, int pageHeight, PrintOrientation orientation);
