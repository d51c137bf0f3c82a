// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 3840x2160
// Every caption, menu title and button text fits its control in every
// language: nothing is cut off on a small screen nor on a large one. The
// longest text of each language, measured against its control, is written
// to the test's log.
#include <QtTest>

#include <QMenuBar>

#include "app/about_box.h"
#include "app/main_menu.h"
#include "language/catalogue.h"
#include "platform/base/paths.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/label.h"
#include "services/password_window.h"
#include "support/language_rows.h"
#include "support/test_hub.h"
#include "support/test_main.h"
#include "support/test_seams.h"

namespace {

// How much of its control a text takes (1 fills it), and which text.
struct Fit {
    double share = 0;
    QString what;
    void take(double s, const QString& text, const QString& where) {
        if (s > share) {
            share = s;
            what = where + QStringLiteral(": \"") + text + QLatin1Char('"');
        }
    }
};

// The texts of a window's labels and glyph buttons against their room.
void measureControls(QWidget* window, Fit& fit, QStringList& cut) {
    const QString name = window->metaObject()->className();
    for (Label* label : window->findChildren<Label*>()) {
        const QString text = label->Caption();
        if (text.isEmpty() || !label->isVisibleTo(window))
            continue;
        const QFontMetrics fm(label->font());
        const QRect needed =
            fm.boundingRect(QRect(QPoint(0, 0), label->size()), Qt::TextShowMnemonic, text);
        const double share = double(needed.width()) / label->width();
        fit.take(share, text, name);
        if (share > 1 || fm.height() > label->height())
            cut << name + QStringLiteral(": ") + text;
    }
    for (GlyphButton* button : window->findChildren<GlyphButton*>()) {
        const QString text = button->Caption();
        if (text.isEmpty() || !button->isVisibleTo(window))
            continue;
        const QFontMetrics fm(button->font());
        // The glyph, the room between glyph and caption, the caption, and
        // the button's bevel on both sides.
        const double scale = double(button->height()) / 27;
        const int glyph = button->Glyph().Empty() ? 0 : button->Glyph().Width();
        const int needed = glyph + int(4 * scale) + fm.horizontalAdvance(text) + int(4 * scale);
        const double share = double(needed) / button->width();
        fit.take(share, text, name);
        if (share > 1)
            cut << name + QStringLiteral(": ") + text;
    }
}

// The menu bar shows every title whole: none is moved into the bar's
// overflow, none runs past the bar's end.
void measureMenuBar(QMenuBar* bar, Fit& fit, QStringList& cut) {
    const QList<QAction*> titles = bar->actions();
    int right = 0;
    for (QAction* title : titles) {
        const QRect r = bar->actionGeometry(title);
        if (r.isEmpty() || r.right() >= bar->width())
            cut << QStringLiteral("menu bar: ") + title->text();
        right = std::max(right, r.right() + 1);
    }
    fit.take(double(right) / bar->width(), titles.isEmpty() ? QString() : titles.last()->text(),
             QStringLiteral("menu bar"));
}

} // namespace

class TextsFitTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        Paths::SetProgramForTesting(QStringLiteral(SMODDER_BIN_DIR "/"), QStringLiteral("smodder"));
    }
    void cleanupTestCase() { Taal = 0; }

    void everyTextFitsInEveryLanguage_data() { AddLanguageRows(); }
    void everyTextFitsInEveryLanguage() {
        QFETCH(int, language);
        Taal = static_cast<qint8>(language);
        Fit fit;
        QStringList cut;

        // The menu reads its language from the settings: a file of the test's own.
        testsupport::TestHub hub;
        QTemporaryDir settings;
        hub->Settings.IniFileName = settings.filePath(QStringLiteral("SMODDER.ini"));
        QFile ini(hub->Settings.IniFileName);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[%1]\nTaal=%2\n")
                      .arg(hub->Settings.SectionName)
                      .arg(language)
                      .toLatin1());
        ini.close();
        TSmodMenu menu(*hub, 0);
        menu.show();
        menu.DoeTaal();
        QCoreApplication::processEvents();
        measureMenuBar(menu.MainMenu1, fit, cut);
        measureControls(&menu, fit, cut);

        TFOver about;
        about.show();
        about.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        measureControls(&about, fit, cut);
        about.hide();

        TFPwrd password(nullptr);
        password.show();
        QCoreApplication::processEvents();
        measureControls(&password, fit, cut);

        qInfo("%s: longest %s, %d %% of its control", qPrintable(LanguageCode(language)),
              qPrintable(fit.what), int(fit.share * 100 + 0.5));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
};

SMODDER_TEST_MAIN(TextsFitTest)
#include "texts_fit_test.moc"
