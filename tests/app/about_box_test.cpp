// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1920x1080 3840x2160
// The about box says where the source code and the licence are, shows the
// version, and closes by its button, Enter, Space and Escape as well as by a
// click anywhere. Its picture stands in the middle of the window.
#include <QtTest>

#include "app/about_box.h"
#include "language/catalogue.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/label.h"
#include "support/test_main.h"

class AboutBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void saysWhereTheSourceAndLicenceAre_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("source");
        QTest::newRow("nl") << 0 << "Broncode en licentie:";
        QTest::newRow("de") << 1 << "Quellcode und Lizenz:";
        QTest::newRow("en") << 2 << "Source code and licence:";
        QTest::newRow("fr") << 3 << "Code source et licence :";
    }
    void saysWhereTheSourceAndLicenceAre() {
        QFETCH(int, language);
        QFETCH(QString, source);
        Taal = static_cast<qint8>(language);
        TFOver box;
        box.show();
        QTRY_COMPARE(box.LblFax->Caption(), source);
        QCOMPARE(box.Label1->Caption(), QStringLiteral("https://smodder.nl/"));
        QVERIFY2(QRegularExpression(QStringLiteral("^Smodder \\d+\\.\\d+"))
                     .match(box.LblNaam->Caption())
                     .hasMatch(),
                 qPrintable(box.LblNaam->Caption()));
        // Every line is read whole on the panel.
        for (Label* l : {box.LblNaam, box.LblStraat, box.LblPlaats, box.LblTel, box.LblFax,
                         box.Label1, box.LblEmail})
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->Caption()) <= l->width(),
                     qPrintable(l->Caption()));
        box.close();
        Taal = 0;
    }

    // The picture's white ground spans the same width left and right of the
    // window's middle (to half a design pixel, the rounding of its edges).
    void pictureStandsInTheMiddle() {
        TFOver box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QImage shot = box.grab().toImage();
        const int row = box.ToWidget(QPoint(0, 2)).y();
        int left = -1, right = -1;
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, row) == qRgb(255, 255, 255)) {
                if (left < 0)
                    left = x;
                right = x;
            }
        QVERIFY2(left >= 0, "the picture shows");
        const double off = (left + right + 1) / 2.0 - shot.width() / 2.0;
        QVERIFY2(std::abs(off) <= box.Scale() / 2 + 1,
                 qPrintable(QStringLiteral("the picture %1 to %2 in %3 pixels: %4 from the middle")
                                .arg(left)
                                .arg(right)
                                .arg(shot.width())
                                .arg(off)));
        box.close();
    }

    void closesByKeyAndButton_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Space") << "space";
        QTest::newRow("the button") << "button";
    }
    void closesByKeyAndButton() {
        QFETCH(QString, how);
        QPointer<TFOver> box = new TFOver;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(box->BtnOK->hasFocus());
            QVERIFY(box->DesignRect(box->BtnOK).bottom() < box->DesignSize().height());
            if (how == QLatin1String("escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (how == QLatin1String("enter"))
                QTest::keyClick(box->BtnOK, Qt::Key_Return);
            else if (how == QLatin1String("space"))
                QTest::keyClick(box->BtnOK, Qt::Key_Space);
            else
                box->BtnOK->click();
        });
        QTimer::singleShot(5000, this, [&] {
            if (box)
                box->done(-1);
        });
        const int result = box->ShowModal();
        QCOMPARE(result, int(mrOk));
        QVERIFY(!QWidget::mouseGrabber());
    }
};

SMODDER_TEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
