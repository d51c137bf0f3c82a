// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 3840x2160
// The platform's message box as the user meets it: shown over the active
// window, answered by a button, and safe when that window goes while it
// waits.
#include <QtTest>

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "platform/widgets/form.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/owned_window.h"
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
    // The program's style, as the menu sets it.
    void initTestCase() { SetupHintAppearance(); }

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

    // The box's icon grows with its text: on a large screen it stands as
    // high beside the text as on the design screen, drawn sharp at its size.
    void theIconGrowsWithTheText() {
        QSize icon;
        QImage drawn;
        int textHeight = 0;
        double scale = 0;
        whenTheBoxShows([&](QMessageBox* box) {
            scale = GivenScale(box);
            icon = box->iconPixmap().deviceIndependentSize().toSize();
            drawn = box->iconPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
            textHeight = QFontMetrics(box->font()).height();
            box->reject();
        });
        ShowMessageBox(stopQuestion());
        QVERIFY(scale > 0);
        // 32 pixels beside 13-pixel text on the design screen.
        const int expected = static_cast<int>(std::lround(32 * scale));
        QVERIFY2(std::abs(icon.height() - expected) <= 1 && icon.width() == icon.height(),
                 qPrintable(QStringLiteral("icon %1 x %2 at scale %3 (text %4 high), want %5")
                                .arg(icon.width())
                                .arg(icon.height())
                                .arg(scale)
                                .arg(textHeight)
                                .arg(expected)));
        // Sharp: each pixel is the ground left out or one of the drawing's
        // own colours, none smoothed in between by an enlargement.
        const QList<QRgb> own = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 255)};
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb c = drawn.pixel(x, y);
                QVERIFY2(qAlpha(c) == 0 || (qAlpha(c) == 255 && own.contains(c | 0xFF000000u)),
                         qPrintable(QStringLiteral("pixel %1,%2 is %3")
                                        .arg(x)
                                        .arg(y)
                                        .arg(c, 8, 16, QLatin1Char('0'))));
            }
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
