// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_viewer.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>

#include "language/catalogue.h"
#include "platform/base/file_reading.h"
#include "platform/base/paths.h"
#include "platform/widgets/owned_window.h"
#include "platform/widgets/screen.h"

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

namespace {
// The deepest the help files nest their blocks (tables, lists, quotes,
// divisions): ours go two deep at most. A deeper file is refused, since the text
// viewer's layout grows far faster than the file (20,000 nested tables
// froze the program).
constexpr int kMaxNesting = 32;

// A list's indent on the design screen (the text viewer's own).
constexpr int kDesignIndent = 40;

// Whether no block of `html` lies more than `limit` blocks deep.
bool nestsWithin(const QByteArray& html, int limit) {
    static const QByteArrayList blocks = {"table", "ul", "ol", "dl", "blockquote", "div"};
    int depth = 0;
    for (qsizetype i = html.indexOf('<'); i >= 0; i = html.indexOf('<', i + 1)) {
        const bool closing = i + 1 < html.size() && html[i + 1] == '/';
        const qsizetype start = i + (closing ? 2 : 1);
        qsizetype end = start;
        while (end < html.size() && std::isalpha(static_cast<unsigned char>(html[end])))
            ++end;
        if (!blocks.contains(html.mid(start, end - start).toLower()))
            continue;
        depth += closing ? -1 : 1;
        if (depth > limit)
            return false;
        depth = std::max(depth, 0);
    }
    return true;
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
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QWidget::close);
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(buttons_);
}

HelpViewer* HelpViewer::Instance() {
    return instance();
}

HelpViewer* HelpViewer::ShowContents(const QWidget* over) {
    if (!instance())
        instance() = new HelpViewer;
    HelpViewer* viewer = instance();
    viewer->load(HelpFile());
    viewer->fitOver(over);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

void HelpViewer::fitOver(const QWidget* over) {
    // The text and the window grow with the window it is opened over, as
    // every window does, the lists' indent with them (their numbers stand
    // in it); the window keeps a tenth of the screen free around it.
    ScaleToOwner(this, over);
    const double scale = std::max(1.0, OwnerScale(over));
    browser_->document()->setIndentWidth(kDesignIndent * scale);
    const QRect screen = ScreenAvailableGeometry();
    const QMargins frame = WindowFrameMargins();
    const int width = std::min(static_cast<int>(720 * scale), screen.width() * 9 / 10);
    const int height = std::min(static_cast<int>(640 * scale),
                                (screen.height() - frame.top() - frame.bottom()) * 9 / 10);
    resize(width, height);
    CentreOverOwner(this, over);
}

void HelpViewer::load(const QString& fileName) {
    // Only a bare name is looked up, and only among the program's files.
    const QString path = Paths::ProgramFilesDir() + QFileInfo(fileName).fileName();
    const FileContents file = fileName.isEmpty() ? FileContents{{}, FileFailure::Missing, 0}
                                                 : ReadRegularFile(path, FileLimit::kHelp);
    if (file.Ok() && nestsWithin(file.data, kMaxNesting)) {
        shownFile_ = path;
        browser_->setSearchPaths({Paths::ProgramFilesDir()});
        browser_->setHtml(QString::fromUtf8(file.data));
        setWindowTitle(browser_->documentTitle().isEmpty() ? Tekst("help.title")
                                                           : browser_->documentTitle());
        return;
    }
    shownFile_.clear();
    setWindowTitle(Tekst("help.title"));
    const QString text = Tekst("help.missing");
    browser_->setPlainText(text.arg(path));
}
