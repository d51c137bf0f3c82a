// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts a window draws, read back from its painting: each text as drawn
// (an elided one with its "…"), where it stands and the part of the window it
// was drawn into, so a test finds every text whole inside its control.
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport {

struct DrawnText {
    QString text;
    QRectF rect;          // the text's advance and its font's height, in the window's pixels
    QRectF room;          // the part of the window the text was drawn into
    bool scrolls = false; // drawn in a scrolled view, whose lines run past its top and bottom
    bool typed = false;   // drawn in an edit, whose text scrolls in it
};

// Everything `widget` and its children draw as text when painted.
QList<DrawnText> DrawnTexts(QWidget* widget);

// The texts `widget` draws that are elided or not whole inside their room,
// each as "what: the text"; `what` names the window in the message.
QStringList CutTexts(QWidget* widget, const QString& what);

} // namespace testsupport
