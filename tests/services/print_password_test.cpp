// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1024x768
#include <QPrinter>
#include <QtTest>
#include <optional>

#include "language/catalogue.h"
#include "platform/graphics/bitmap.h"
#include "platform/widgets/controls/edit.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/label.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/printer.h"
#include "platform/widgets/screen.h"
#include "services/password_window.h"
#include "services/printing.h"
#include "support/printed_pdf.h"
#include "support/test_hub.h"
#include "support/test_main.h"
#include "support/test_seams.h"

namespace {

// How the password window is left after typing.
enum class Leave { OkButton, EnterKey, CancelButton, EscapeKey, CloseBox };

// Types `text` key by key, letters beyond ASCII too.
void typeInto(QWidget* edit, const QString& text) {
    for (const QChar c : text) {
        // The char form of keyClick is meant for ASCII. A letter such as ü (U+00FC) is sent as an
        // event that carries only its text.
        if (c.unicode() < 0x80)
            QTest::keyClick(edit, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

Q_DECLARE_METATYPE(Leave)

class PrintPasswordTest : public QObject {
    Q_OBJECT

    testsupport::TestHub hub;
    QList<MessageBoxRequest> boxes;
    std::optional<testsupport::PdfPrintout> printout; // answers the print dialogs
    // Set just before onWindow runs, so a test can tell an answered window from a call that
    // returned without showing one.
    bool windowSeen = false;
    std::function<void(TFPwrd*)> onWindow; // runs while the password window is up

    // Answers the password window, when one comes up, with `onWindow`. The
    // second hop lets the window's activation (queued when it is shown) run
    // first. A window still open afterwards (a failed check) is closed.
    void answerWindow() {
        // This must be scheduled before the call that opens the window, because that call returns
        // only once the window is gone. The timers fire while it is still waiting.
        QTimer::singleShot(0, this, [this] {
            QTimer::singleShot(0, this, [this] {
                // No window came up: windowSeen stays false, which noPasswordNoWindow relies on.
                if (!FPwrd)
                    return;
                windowSeen = true;
                onWindow(FPwrd);
                // FPwrd is read again because onWindow has usually closed the window by now.
                // Leaving it open would keep the waiting call from returning.
                if (FPwrd && FPwrd->isVisible())
                    FPwrd->close();
            });
        });
    }

    // Types `text` into the password window, notes what the edit shows in
    // `shown`, and leaves the window the way `leave` says.
    void typeAndLeave(const QString& text, Leave leave, QString* shown = nullptr) {
        // Captures by value because typeAndLeave returns before this runs. Only the pointer shown
        // refers back to the caller, so its target must live until the window has been answered.
        onWindow = [=](TFPwrd* w) {
            typeInto(w->Edit1, text);
            // Read before leaving, as the edit may be gone once the window closes.
            if (shown)
                *shown = w->Edit1->displayText();
            switch (leave) {
            case Leave::OkButton:
                QTest::mouseClick(w->BtnOK, Qt::LeftButton);
                break;
            case Leave::EnterKey:
                QTest::keyClick(w->Edit1, Qt::Key_Return);
                break;
            case Leave::CancelButton:
                QTest::mouseClick(w->BtnAnn, Qt::LeftButton);
                break;
            case Leave::EscapeKey:
                QTest::keyClick(w->Edit1, Qt::Key_Escape);
                break;
            case Leave::CloseBox:
                w->close();
                break;
            }
        };
        // Only schedules the answer; the caller must open the window afterwards.
        answerWindow();
    }

  private slots:
    void init() {
        boxes.clear();
        windowSeen = false;
        Taal = 0;
        testsupport::TestBoxes().answer = [this](const MessageBoxRequest& r) {
            boxes << r;
            return r.escapeButton;
        };
        printout.emplace();
    }
    void cleanup() {
        QCoreApplication::processEvents(); // answers no window came up for
        QCoreApplication::processEvents();
        testsupport::TestBoxes().answer = nullptr;
        printout.reset();
        Taal = 0;
    }

    void noPasswordNoWindow_data() {
        QTest::addColumn<QString>("password");
        QTest::newRow("missing key (a blank)") << " ";
        QTest::newRow("empty") << "";
    }
    void noPasswordNoWindow() {
        QFETCH(QString, password);
        hub->Printing.PrintPassword = password;
        onWindow = [](TFPwrd* w) { w->close(); };
        answerWindow();
        QVERIFY(hub->Printing.PasswordAccepted(nullptr));
        QVERIFY(!windowSeen);
    }

    void passwordCases_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Leave>("leave");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("message");
        QTest::newRow("right, lower case") << "KLEUR"
                                           << "kleur" << Leave::OkButton << true << false;
        QTest::newRow("right, Enter") << "Kleur"
                                      << "KLEUR" << Leave::EnterKey << true << false;
        QTest::newRow("right, close box") << "KLEUR"
                                          << "KLEUR" << Leave::CloseBox << true << false;
        QTest::newRow("right, then Cancel") << "KLEUR"
                                            << "KLEUR" << Leave::CancelButton << false << false;
        QTest::newRow("right, then Escape") << "KLEUR"
                                            << "KLEUR" << Leave::EscapeKey << false << false;
        QTest::newRow("nothing typed") << "KLEUR"
                                       << "" << Leave::OkButton << false << false;
        QTest::newRow("wrong") << "KLEUR"
                               << "verf" << Leave::OkButton << false << true;
        QTest::newRow("wrong, close box") << "KLEUR"
                                          << "verf" << Leave::CloseBox << false << true;
        // Only a to z change case.
        QTest::newRow("other letters kept") << "grün"
                                            << "GRüN" << Leave::OkButton << true << false;
        QTest::newRow("other letters differ") << "grün"
                                              << "GRÜN" << Leave::OkButton << false << true;
    }
    void passwordCases() {
        QFETCH(QString, password);
        QFETCH(QString, typed);
        QFETCH(Leave, leave);
        QFETCH(bool, accepted);
        QFETCH(bool, message);
        hub->Printing.PrintPassword = password;
        Taal = 2;
        QString shown;
        typeAndLeave(typed, leave, &shown);
        QCOMPARE(hub->Printing.PasswordAccepted(nullptr), accepted);
        QVERIFY(windowSeen);
        QVERIFY(!FPwrd);
        // What is typed never shows.
        QCOMPARE(shown, QString(typed.size(), QLatin1Char('*')));
        QCOMPARE(boxes.size(), message ? 1 : 0);
        if (message) {
            QCOMPARE(boxes[0].text, QStringLiteral("Password not correct!"));
            QCOMPARE(boxes[0].title, QStringLiteral("Password"));
            QCOMPARE(boxes[0].icon, MsgIcon::None);
            QCOMPARE(boxes[0].buttons.size(), size_t(1));
            QCOMPARE(boxes[0].buttons[0].caption, QStringLiteral("OK"));
        }
    }

    void textsPerLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QString>("title");
        QTest::newRow("nl") << 0 << "Geef Wachtwoord"
                            << "Annuleer"
                            << "Onjuist wachtwoord !"
                            << "Wachtwoord";
        QTest::newRow("de") << 1 << "Kennwort"
                            << "Abbrechen"
                            << "Falsches Kennwort!"
                            << "Kennwort";
        QTest::newRow("en") << 2 << "Password"
                            << "Cancel"
                            << "Password not correct!"
                            << "Password";
        QTest::newRow("fr") << 3 << "Le mot de passe"
                            << "Annuler"
                            << "Le mot de passe est inexact !"
                            << "Mot de passe";
    }
    void textsPerLanguage() {
        QFETCH(int, language);
        QFETCH(QString, label);
        QFETCH(QString, cancel);
        QFETCH(QString, wrong);
        QFETCH(QString, title);
        Taal = qint8(language);
        hub->Printing.PrintPassword = QStringLiteral("KLEUR");
        onWindow = [&](TFPwrd* w) {
            QCOMPARE(w->LPWrd->Caption(), label);
            QCOMPARE(w->BtnAnn->Caption(), cancel);
            QCOMPARE(w->BtnOK->Caption(), QStringLiteral("OK"));
            QVERIFY(w->Edit1->hasFocus());
            QCOMPARE(w->windowTitle(), title);
            QTest::keyClicks(w->Edit1, "fout");
            QTest::keyClick(w->Edit1, Qt::Key_Return);
        };
        answerWindow();
        QVERIFY(!hub->Printing.PasswordAccepted(nullptr));
        QVERIFY(windowSeen);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, wrong);
        QCOMPARE(boxes[0].title, title);
    }

    // The window takes the scale of the window it is opened over and stands
    // centred over it (over the screen, at the screen's scale, with none).
    void placement_data() {
        QTest::addColumn<QString>("owner");
        QTest::newRow("none") << "none";
        QTest::newRow("maximised window") << "maximised";
        QTest::newRow("small window in a corner") << "corner";
    }
    void placement() {
        QFETCH(QString, owner);
        hub->Printing.PrintPassword = QStringLiteral("KLEUR");
        Form window(nullptr, 640, 480);
        // A small window in the corner: 300 x 200 design pixels at its scale.
        const QRect corner(0, 0, qRound(300 * window.Scale()), qRound(200 * window.Scale()));
        if (owner == QLatin1String("maximised")) {
            window.AdaptToScreen();
        } else {
            window.setFixedSize(corner.size());
            window.move(0, 0);
        }
        if (owner != QLatin1String("none")) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        QRect frame;
        double scale = 0;
        onWindow = [&](TFPwrd* w) {
            frame = w->frameGeometry();
            scale = w->Scale();
            w->close();
        };
        answerWindow();
        hub->Printing.PasswordAccepted(owner == QLatin1String("none") ? nullptr : &window);
        QVERIFY(windowSeen);
        // A form has its scale from the start, also one made smaller by hand.
        const double expected =
            owner == QLatin1String("none") ? ScreenWidth() / 640.0 : window.Scale();
        QCOMPARE(scale, expected);
        QCOMPARE(frame.size(), QSize(qRound(200 * expected), qRound(78 * expected)));
        const QRect over = owner == QLatin1String("none")
                               ? QRect(0, 0, ScreenWidth(), ScreenHeight())
                           : owner == QLatin1String("corner") ? corner
                                                              : window.frameGeometry();
        QVERIFY2(qAbs(frame.center().x() - over.center().x()) <= 1, qPrintable(owner));
        QVERIFY2(qAbs(frame.center().y() - over.center().y()) <= 1, qPrintable(owner));
    }

    // The print button's routine: the picture is asked for and printed only
    // when the password passes and the print dialog is confirmed.
    void printButtonRoutine_data() {
        QTest::addColumn<QString>("typed"); // empty: no password in force
        QTest::addColumn<bool>("confirmDialog");
        QTest::addColumn<int>("expectedDialogs");
        QTest::addColumn<bool>("printed");
        QTest::newRow("no password, confirmed") << "" << true << 1 << true;
        QTest::newRow("no password, dialog cancelled") << "" << false << 1 << false;
        QTest::newRow("right password, confirmed") << "kleur" << true << 1 << true;
        QTest::newRow("wrong password") << "verf" << true << 0 << false;
    }
    void printButtonRoutine() {
        QFETCH(QString, typed);
        QFETCH(bool, confirmDialog);
        QFETCH(int, expectedDialogs);
        QFETCH(bool, printed);
        hub->Printing.PrintPassword =
            typed.isEmpty() ? QStringLiteral(" ") : QStringLiteral("KLEUR");
        hub->Printing.PrintKind = QStringLiteral("1");
        hub->Printing.Orientation = PrintOrientation::Portrait;
        printout->Answer(confirmDialog);
        if (!typed.isEmpty())
            typeAndLeave(typed, Leave::OkButton);
        PrintDialog dialog;
        int asked = 0;
        const Bitmap drawing(30, 20);
        const bool result = hub->Printing.Print(nullptr, dialog, QStringLiteral("7"),
                                                PrintOrientation::Landscape, [&](QSize) -> Bitmap {
                                                    ++asked;
                                                    return drawing;
                                                });
        QCOMPARE(result, printed);
        QCOMPARE(printout->Dialogs(), expectedDialogs);
        QCOMPARE(asked, printed ? 1 : 0);
        QCOMPARE(hub->Printing.PrintKind, printed ? QStringLiteral("7") : QStringLiteral("1"));
        QCOMPARE(hub->Printing.Orientation,
                 printed ? PrintOrientation::Landscape : PrintOrientation::Portrait);
        QCOMPARE(printout->Printed(), printed);
    }

    // Activity 1's dialog starts on printing into a file; the others on the
    // system's printer, even after activity 1 printed into a file.
    void printToFileBox() {
        QString seen;
        // Notes the file name the printer was set up with, then declines, so Execute returns false
        // and nothing is printed.
        SetPrintDialogHook([&](QPrinter& p, const PrintDialog&) {
            seen = p.outputFileName();
            return false;
        });
        PrintDialog toFile;
        toFile.PrintToFile = true;
        PrintDialog plain;
        QVERIFY(!toFile.Execute(nullptr));
        QVERIFY(seen.endsWith(QStringLiteral(".pdf")));
        QVERIFY(!plain.Execute(nullptr));
        // seen still held the .pdf name from the first dialog, so an empty value proves both that
        // the hook ran again and that no file name carried over.
        QCOMPARE(seen, QString());
    }
};

SMODDER_TEST_MAIN(PrintPasswordTest)
#include "print_password_test.moc"
