// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "language/catalogue.h"
#include "language/message_boxes.h"
#include "support/test_main.h"

class MessageBoxesTest : public QObject {
    Q_OBJECT

    MessageBoxRequest seen;

    // Keeps the order of the buttons, so comparing the list checks their places as well as their
    // words.
    static QStringList captions(const MessageBoxRequest& r) {
        QStringList out;
        for (const auto& b : r.buttons)
            out << b.caption;
        return out;
    }

  private slots:
    void init() {
        seen = {};
        testsupport::TestBoxes().answer = [this](const MessageBoxRequest& r) {
            seen = r;
            return r.escapeButton;
        };
    }
    void cleanup() {
        testsupport::TestBoxes().answer = nullptr;
        Taal = 0;
    }

    void stopQuestion_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("nl") << 0 << "Stoppen programma ?"
                            << "Bevestigen" << QStringList{"&Ja", "&Nee"};
        QTest::newRow("de") << 1 << "Programm beenden ?"
                            << "Bestätigen" << QStringList{"&Ja", "&Nein"};
        QTest::newRow("en") << 2 << "Stop program ?"
                            << "Confirm" << QStringList{"&Yes", "&No"};
        QTest::newRow("fr") << 3 << "Quitter programme ?"
                            << "Confirmation" << QStringList{"&Oui", "&Non"};
    }
    void stopQuestion() {
        QFETCH(int, language);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        Taal = static_cast<qint8>(language);
        const MsgButton answer =
            ToonBericht(testsupport::TestBoxes(), TaalTekst(5) + QStringLiteral(" ?"),
                        MsgKind::Confirmation, mbYes | mbNo, Taal);
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.title, title);
        QCOMPARE(captions(seen), buttons);
        QCOMPARE(seen.icon, MsgIcon::Question);
        // Escape answers No, which keeps the program running, and so does
        // Enter.
        QCOMPARE(answer, mbNo);
        QCOMPARE(seen.defaultButton, mbNo);
    }

    void lowResourcesQuestionIsAlwaysDutch_data() {
        QTest::addColumn<int>("language");
        for (int l = 0; l < 4; ++l)
            QTest::newRow(qPrintable(QString::number(l))) << l;
    }
    void lowResourcesQuestionIsAlwaysDutch() {
        QFETCH(int, language);
        Taal = static_cast<qint8>(language);
        ToonBericht(testsupport::TestBoxes(), QStringLiteral("Not enough memory. Stop ?"),
                    MsgKind::Confirmation, mbYes | mbNo, 0);
        QCOMPARE(seen.title, QStringLiteral("Bevestigen"));
        QCOMPARE(captions(seen), (QStringList{"&Ja", "&Nee"}));
        QCOMPARE(seen.defaultButton, mbNo);
    }

    void wrongPassword_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("nl") << 0 << "Wachtwoord";
        QTest::newRow("de") << 1 << "Kennwort";
        QTest::newRow("en") << 2 << "Password";
        QTest::newRow("fr") << 3 << "Mot de passe";
    }
    void wrongPassword() {
        QFETCH(int, language);
        QFETCH(QString, title);
        Taal = static_cast<qint8>(language);
        // The wrong-password message is titled like the password window.
        ToonMelding(testsupport::TestBoxes(), TaalTekst(130), Taal, "password.title");
        QCOMPARE(seen.title, title);
        QCOMPARE(captions(seen), QStringList{"OK"});
        QCOMPARE(seen.icon, MsgIcon::None);
        QCOMPARE(seen.escapeButton, mbOK);
    }

    void buttonOrderAndTranslation() {
        ToonBericht(testsupport::TestBoxes(), QStringLiteral("x"), MsgKind::Warning,
                    mbAll | mbIgnore | mbRetry | mbAbort | mbHelp | mbCancel | mbOK | mbNo | mbYes,
                    2);
        QCOMPARE(captions(seen), (QStringList{"&Yes", "&No", "OK", "&Cancel", "&Help", "&Stop",
                                              "&Retry", "&Ignore", "&All"}));
        QCOMPARE(seen.escapeButton, mbCancel);
        QCOMPARE(seen.icon, MsgIcon::Warning);
    }

    // A box says what it is: only a question asks to confirm.
    void titleFollowsTheKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        const struct {
            MsgKind kind;
            const char16_t* titles[4];
        } rows[] = {
            {MsgKind::Confirmation, {u"Bevestigen", u"Bestätigen", u"Confirm", u"Confirmation"}},
            {MsgKind::Warning, {u"Waarschuwing", u"Warnung", u"Warning", u"Avertissement"}},
            {MsgKind::Error, {u"Fout", u"Fehler", u"Error", u"Erreur"}},
            {MsgKind::Information, {u"Smodder", u"Smodder", u"Smodder", u"Smodder"}},
            {MsgKind::Custom, {u"Smodder", u"Smodder", u"Smodder", u"Smodder"}},
        };
        for (const auto& row : rows)
            for (int l = 0; l < 4; ++l)
                QTest::addRow("kind %d, language %d", int(row.kind), l)
                    << int(row.kind) << l << QString::fromUtf16(row.titles[l]);
    }
    void titleFollowsTheKind() {
        QFETCH(int, kind);
        QFETCH(int, language);
        QFETCH(QString, title);
        ToonBericht(testsupport::TestBoxes(), QStringLiteral("x"), MsgKind(kind), mbOK, language);
        QCOMPARE(seen.title, title);
        QCOMPARE(MessageBoxTitle(MsgKind(kind), language), title);
    }

    void untranslatedWordsAndBadIndexGiveDutch_data() {
        QTest::addColumn<int>("word");
        QTest::newRow("high half set") << int(0x00010002);
        QTest::newRow("index 99") << 99;
        QTest::newRow("negative") << -1;
    }
    void untranslatedWordsAndBadIndexGiveDutch() {
        QFETCH(int, word);
        ToonBericht(testsupport::TestBoxes(), QStringLiteral("x"), MsgKind::Confirmation,
                    mbRetry | mbCancel, word);
        QCOMPARE(seen.title, QStringLiteral("Bevestigen"));
        QCOMPARE(captions(seen), (QStringList{"&Annuleer", "&Herhaal"}));
    }
};

SMODDER_TEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
