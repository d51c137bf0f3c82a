// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own dialogs and buttons speak the program's language, switched live.
#include <QtTest>

#include <QDialogButtonBox>
#include <QPushButton>

#include "language/catalogue.h"
#include "language/qt_translations.h"
#include "support/test_main.h"

class QtTranslationsTest : public QObject {
    Q_OBJECT

  private slots:
    // The translations belong to the whole application, so the language is put back once, after
    // the last test.
    void cleanupTestCase() { UseQtTranslations(0); }

    void dialogTextsFollowTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("print");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("nl") << 0 << "Afdrukken"
                            << "Annuleren";
        QTest::newRow("de") << 1 << "Drucken"
                            << "Abbrechen";
        QTest::newRow("en") << 2 << "Print"
                            << "Cancel";
        QTest::newRow("fr") << 3 << "Imprimer"
                            << "Annuler";
        QTest::newRow("cs") << 4 << "Tisk"
                            << "Zrušit";
        QTest::newRow("da") << 5 << "Udskriv"
                            << "Annuller";
        QTest::newRow("es") << 6 << "Imprimir"
                            << "Cancelar";
        QTest::newRow("it") << 7 << "Stampa"
                            << "Annulla";
        // Qt has Norwegian in Nynorsk only.
        QTest::newRow("nb") << 8 << "Skriv ut"
                            << "Avbryt";
        QTest::newRow("pl") << 9 << "Drukowanie"
                            << "Anuluj";
        QTest::newRow("pt_BR") << 10 << "Imprimir"
                               << "Cancelar";
        // Qt has no Swedish: its own English.
        QTest::newRow("sv") << 11 << "Print"
                            << "Cancel";
        QTest::newRow("tr") << 12 << "Yazdır"
                            << "İptal";
        QTest::newRow("uk") << 13 << "Друк"
                            << "Скасувати";
        QTest::newRow("back to nl") << 0 << "Afdrukken"
                                    << "Annuleren";
    }
    void dialogTextsFollowTheLanguage() {
        QFETCH(int, language);
        QFETCH(QString, print);
        QFETCH(QString, cancel);
        // A box made before the switch retranslates its standard buttons.
        static QDialogButtonBox* box = new QDialogButtonBox(QDialogButtonBox::Cancel);
        UseQtTranslations(language);
        QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), print);
        QTRY_COMPARE(box->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
                     cancel);
    }

    void unknownLanguageLeavesQtInEnglish() {
        // Starting from German shows that an unknown number also removes the translation already
        // in use.
        UseQtTranslations(1);
        UseQtTranslations(99);
        QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Print"));
    }
};

SMODDER_TEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
