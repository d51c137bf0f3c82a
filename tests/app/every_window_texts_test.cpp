// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 3840x2160
// Every window the program opens, in every language: the menu and its menus,
// the eight activities with a hint up, the about box, the help window, the
// password window, the print dialog and the message boxes. Each text it
// draws is whole inside its control (none elided, none running past its
// edges), and each window opened over another takes that window's scale and
// stands centred over it. With SMODDER_GRAB_DIR set, the screen is saved
// there as a PNG at each window, to look at.
#include <QtTest>

#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolTip>
#include <functional>

#include "activity_kit/activity_form.h"
#include "app/about_box.h"
#include "app/activity_frame.h"
#include "app/help_viewer.h"
#include "app/main_menu.h"
#include "language/catalogue.h"
#include "language/message_boxes.h"
#include "platform/base/paths.h"
#include "platform/widgets/controls/edit.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/owned_window.h"
#include "platform/widgets/printer.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/screen_fit.h"
#include "services/hub.h"
#include "services/password_window.h"
#include "support/drawn_texts.h"
#include "support/language_rows.h"
#include "support/modal_answers.h"
#include "support/screen_look.h"
#include "support/test_hub.h"
#include "support/test_main.h"
#include "support/test_seams.h"

using testsupport::CutTexts;
using testsupport::KeepLook;
using testsupport::ModalAnswers;

namespace {

// Whether `window` stands centred over `owner`'s window (kept on the screen).
QString centredOver(const QWidget* window, const QWidget* owner) {
    const QRect screen = ScreenAvailableGeometry();
    const QRect frame = window->frameGeometry();
    const QPoint expected = CentredWithin(frame.size(), owner->window()->frameGeometry(), screen);
    if ((frame.topLeft() - expected).manhattanLength() <= 2)
        return {};
    return QStringLiteral("%1 at %2,%3, not centred at %4,%5")
        .arg(window->metaObject()->className())
        .arg(frame.x())
        .arg(frame.y())
        .arg(expected.x())
        .arg(expected.y());
}

// Whether a window Qt lays out has the text of `owner`'s scale.
QString scaledAs(const QWidget* window, const QWidget* owner) {
    const int expected = ScaledTextFont(OwnerScale(owner)).pixelSize();
    if (window->font().pixelSize() == expected)
        return {};
    return QStringLiteral("%1 text %2 px, not %3")
        .arg(window->metaObject()->className())
        .arg(window->font().pixelSize())
        .arg(expected);
}

} // namespace

class EveryWindowTextsTest : public QObject {
    Q_OBJECT

    testsupport::TestHub hub;
    QStringList faults;
    void take(const QStringList& found) { faults += found; }
    void take(const QString& found) {
        if (!found.isEmpty())
            faults << found;
    }

    // A box over `owner`, looked at and closed by Escape.
    std::function<void(QWidget*)> lookAtBox(QWidget* owner, const QString& what) {
        return [=, this](QWidget* box) {
            KeepLook(box, what);
            take(CutTexts(box, what));
            take(scaledAs(box, owner));
            take(centredOver(box, owner));
            QTest::keyClick(box, Qt::Key_Escape);
        };
    }

    void lookAtMenus(TSmodMenu* menu) {
        for (QAction* title : menu->MainMenu1->actions()) {
            QMenu* popup = title->menu();
            popup->popup(menu->mapToGlobal(QPoint(0, menu->MainMenu1->height())));
            QCoreApplication::processEvents();
            KeepLook(popup, QStringLiteral("menu ") +
                                QString::number(menu->MainMenu1->actions().indexOf(title)));
            take(CutTexts(popup, QStringLiteral("menu ") + title->text()));
            take(scaledAs(popup, menu));
            popup->hide();
        }
    }

    void lookAtActivity(TSmodMenu* menu, int number, bool withPrintDialog) {
        ActivityForm* w = Activity(number).create(menu, hub->Env());
        w->SetInputs({1, 0, true});
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        const QString name = QStringLiteral("activity %1").arg(number);
        KeepLook(w, name);
        take(CutTexts(w, name));

        // A hint, at the window's scale.
        for (GlyphButton* b : w->findChildren<GlyphButton*>()) {
            if (b->toolTip().isEmpty() || !b->isVisible())
                continue;
            QHelpEvent help(QEvent::ToolTip, b->rect().center(),
                            b->mapToGlobal(b->rect().center()));
            QApplication::sendEvent(b, &help);
            QTRY_VERIFY(QToolTip::isVisible());
            for (QWidget* tip : QApplication::topLevelWidgets())
                if (tip->inherits("QTipLabel") && tip->isVisible()) {
                    KeepLook(tip, name + QStringLiteral(" hint"));
                    take(CutTexts(tip, name + QStringLiteral(" hint")));
                    take(scaledAs(tip, w));
                }
            QToolTip::hideText();
            break;
        }

        if (Activity(number).printed) {
            // The password window, a wrong password and its box.
            hub->Printing.PrintPassword = QStringLiteral("KLEUR");
            ModalAnswers answers({[=, this](QWidget* window) {
                                      auto* password = qobject_cast<TFPwrd*>(window);
                                      QVERIFY(password);
                                      KeepLook(password, name + QStringLiteral(" password"));
                                      take(CutTexts(password, name + QStringLiteral(" password")));
                                      take(centredOver(password, w));
                                      if (password->Scale() != w->Scale())
                                          faults << name + QStringLiteral(" password window scale");
                                      QTest::keyClicks(password->Edit1, QStringLiteral("x"));
                                      password->BtnOK->click();
                                  },
                                  lookAtBox(w, name + QStringLiteral(" wrong password"))});
            hub->Printing.PasswordAccepted(w);
            QCOMPARE(answers.Answered(), size_t(2));
            hub->Printing.PrintPassword = QStringLiteral(" ");
        }
        if (withPrintDialog) {
            ModalAnswers answers({[=, this](QWidget* dialog) {
                KeepLook(dialog, QStringLiteral("print dialog"));
                take(CutTexts(dialog, QStringLiteral("print dialog")));
                take(scaledAs(dialog, w));
                take(centredOver(dialog, w));
                qobject_cast<QDialog*>(dialog)->reject();
            }});
            PrintDialog dialog;
            dialog.Execute(w);
            QCOMPARE(answers.Answered(), size_t(1));
        }
        w->done(mrCancel);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

  private slots:
    void initTestCase() {
        Paths::SetProgramForTesting(QStringLiteral(SMODDER_BIN_DIR "/"), QStringLiteral("smodder"));
    }
    void cleanupTestCase() { Taal = 0; }

    void everyWindowInEveryLanguage_data() { AddLanguageRows(); }
    void everyWindowInEveryLanguage() {
        QFETCH(int, language);
        faults.clear();
        Taal = static_cast<qint8>(language);
        TSmodMenu menu(*hub, 0);
        menu.show();
        menu.DoeTaal();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        KeepLook(&menu, QStringLiteral("menu"));
        take(CutTexts(&menu, QStringLiteral("menu")));
        lookAtMenus(&menu);

        TFOver about(&menu);
        about.SetFreeOnClose(false);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        KeepLook(&about, QStringLiteral("about box"));
        take(CutTexts(&about, QStringLiteral("about box")));
        take(centredOver(&about, &menu));
        take(scaledAs(&about, &menu));
        if (about.Scale() != menu.Scale())
            faults << QStringLiteral("about box scale");
        about.done(mrOk);

        HelpViewer* help = HelpViewer::ShowContents(&menu);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        // Page by page, down to its end.
        QScrollBar* bar = help->Browser()->verticalScrollBar();
        for (int at = 0;; at += bar->pageStep()) {
            bar->setValue(at);
            if (at == 0)
                KeepLook(help, QStringLiteral("help"));
            take(CutTexts(help, QStringLiteral("help")));
            if (at >= bar->maximum())
                break;
        }
        take(scaledAs(help, &menu));
        take(centredOver(help, &menu));
        help->close();

        {
            ModalAnswers answers({lookAtBox(&menu, QStringLiteral("stop question")),
                                  lookAtBox(&menu, QStringLiteral("restart question")),
                                  lookAtBox(&menu, QStringLiteral("low resources")),
                                  lookAtBox(&menu, QStringLiteral("missing picture"))});
            menu.activateWindow();
            menu.BtnStopClick();
            menu.BtnVuilClick();
            ToonBericht(testsupport::TestBoxes(), Tekst("menu.low_resources"),
                        MsgKind::Confirmation, mbYes | mbNo, 0);
            ToonBericht(testsupport::TestBoxes(),
                        Tekst("pictures.missing").arg(QStringLiteral("kleur1.bmp")),
                        MsgKind::Warning, mbRetry | mbCancel, Taal);
            QCOMPARE(answers.Answered(), size_t(4));
        }

        for (int number = 1; number <= kActivityCount; ++number)
            lookAtActivity(&menu, number, number == 3);

        qInfo("%s: %lld faults", qPrintable(LanguageCode(language)), qlonglong(faults.size()));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }
};

SMODDER_TEST_MAIN(EveryWindowTextsTest)
#include "every_window_texts_test.moc"
