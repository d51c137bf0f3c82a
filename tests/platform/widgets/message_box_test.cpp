// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's message box as the user meets it: shown over the active
// window, answered by a button, and safe when that window goes while it
// waits.
#include <QtTest>

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "platform/widgets/message_box.h"
#include "support/test_main.h"

namespace {

MessageBoxRequest stopQuestion() {
    MessageBoxRequest r;
    r.title = QStringLiteral("Smodder");
    r.text = QStringLiteral("Stoppen programma ?");
    r.icon = MsgIcon::Question;
    r.buttons = {{mbYes, QStringLiteral("&Ja")}, {mbNo, QStringLiteral("&Nee")}};
    r.escapeButton = mbNo;
    r.defaultButton = mbNo;
    return r;
}

// Runs `answer` on the box once it shows; closes whatever box is left after
// five seconds, so a test never hangs.
void whenTheBoxShows(const std::function<void(QMessageBox*)>& answer) {
    const QPointer<QTimer> poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            answer(box);
        }
    });
    poll->start(20);
    QTimer::singleShot(5000, [poll] {
        delete poll.data();
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
}

} // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void theButtonPressedIsTheAnswer_data() {
        QTest::addColumn<QString>("press");
        QTest::addColumn<uint>("answer");
        QTest::newRow("yes") << "&Ja" << uint(mbYes);
        QTest::newRow("no") << "&Nee" << uint(mbNo);
        QTest::newRow("escape") << "" << uint(mbNo);
        QTest::newRow("enter") << "\n" << uint(mbNo);
    }
    void theButtonPressedIsTheAnswer() {
        QFETCH(QString, press);
        QFETCH(uint, answer);
        QString shown;
        whenTheBoxShows([&](QMessageBox* box) {
            shown = box->text();
            if (press.isEmpty() || press == QLatin1String("\n")) {
                QTest::keyClick(box, press.isEmpty() ? Qt::Key_Escape : Qt::Key_Return);
                return;
            }
            for (QAbstractButton* b : box->buttons())
                if (b->text() == press)
                    b->click();
        });
        QCOMPARE(uint(ShowMessageBox(stopQuestion())), answer);
        QCOMPARE(shown, QStringLiteral("Stoppen programma ?"));
    }

    // A window that was closing when the box opened is freed while the box
    // waits over it; the box goes with it and counts as unanswered.
    void theWindowUnderTheBoxMayGo() {
        QPointer<QWidget> window = new QWidget;
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::activeWindow(), window.data());
        window->deleteLater();
        whenTheBoxShows([](QMessageBox*) {});
        QCOMPARE(ShowMessageBox(stopQuestion()), mbNo);
        QVERIFY(window.isNull());
    }

    // Without a default named, Enter presses the leftmost button.
    void enterPressesTheLeftmostUnlessNamed() {
        MessageBoxRequest r = stopQuestion();
        r.defaultButton = {};
        whenTheBoxShows([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
        QCOMPARE(ShowMessageBox(r), mbYes);
    }
};

SMODDER_TEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
