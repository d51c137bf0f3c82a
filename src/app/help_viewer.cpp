#include "app/help_viewer.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "language/catalogue.h"
#include "platform/paths.h"

namespace {
QString& helpFile() {
    static QString f;
    return f;
}
QPointer<HelpViewer>& instance() {
    static QPointer<HelpViewer> v;
    return v;
}
} // namespace

void SetHelpFile(const QString& fileName) {
    helpFile() = fileName;
}

QString HelpFile() {
    return helpFile();
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    browser_ = new QTextBrowser(this);
    // The help files are our own and link nowhere outside themselves.
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    resize(qMin(720, screen.width() * 9 / 10), qMin(640, screen.height() * 9 / 10));
}

HelpViewer* HelpViewer::Instance() {
    return instance();
}

HelpViewer* HelpViewer::ShowContents() {
    if (!instance())
        instance() = new HelpViewer;
    HelpViewer* viewer = instance();
    viewer->load(HelpFile());
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

void HelpViewer::load(const QString& fileName) {
    // Only a bare name is looked up, and only beside the program.
    const QString path = Paths::ProgramDir() + QFileInfo(fileName).fileName();
    QFile file(path);
    if (!fileName.isEmpty() && file.open(QIODevice::ReadOnly)) {
        shownFile_ = path;
        browser_->setSearchPaths({Paths::ProgramDir()});
        browser_->setHtml(QString::fromUtf8(file.readAll()));
        setWindowTitle(browser_->documentTitle().isEmpty() ? QStringLiteral("Smodder")
                                                           : browser_->documentTitle());
        return;
    }
    shownFile_.clear();
    setWindowTitle(QStringLiteral("Smodder"));
    const QString text = PerTaalString(
        "Het helpbestand %1 is niet gevonden.", "Die Hilfedatei %1 wurde nicht gefunden.",
        "The help file %1 cannot be found.", "Le fichier d'aide %1 est introuvable.");
    browser_->setPlainText(text.arg(path));
}
