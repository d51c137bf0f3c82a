// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window: the adult's help file of the current language, shown in a
// window of its own, centred over the main menu and sized to the screen. A
// Close button, Escape and Ctrl+W close it, so it can be closed also where no
// window manager draws a close box. The files are HTML files that lie
// beside the program ("SM-NED.html", "SM-DTS.html", "SM-ENG.html",
// "SM-FRS.html").
#include <QString>
#include <QWidget>

class QDialogButtonBox;
class QTextBrowser;

// The application's help file (a bare file name), set by the main menu's
// language routine.
void SetHelpFile(const QString& fileName);
QString HelpFile();

class HelpViewer : public QWidget {
    Q_OBJECT
  public:
    // Shows the contents of the application's help file in the one help
    // window (created on first use, raised and reloaded after that), centred
    // over `over` (the screen when null). A missing or unreadable file is
    // reported in the window.
    static HelpViewer* ShowContents(const QWidget* over = nullptr);
    // The help window when it exists, else null.
    static HelpViewer* Instance();

    // The file shown, with its directory; empty when none could be read.
    QString ShownFile() const { return shownFile_; }
    QTextBrowser* Browser() const { return browser_; }
    QDialogButtonBox* Buttons() const { return buttons_; }

  private:
    explicit HelpViewer(QWidget* parent = nullptr);
    void load(const QString& fileName);
    // Scaled to `over`'s window, sized and centred over it.
    void fitOver(const QWidget* over);

    QTextBrowser* browser_;
    QDialogButtonBox* buttons_;
    QString shownFile_;
};
