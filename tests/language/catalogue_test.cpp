// SPDX-License-Identifier: GPL-3.0-or-later
// Lookups in the numbered catalogue of texts by group and language.
#include "language/catalogue.h"
#include "support/test_main.h"

#include <QCollator>
#include <QTest>
#include <algorithm>

class CatalogueTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this after each test function and each data row, so a language set by one row
    // does not carry over into the next.
    void cleanup() { Taal = 0; }

    // One row for each pair of group and language, 32 in all. The column in texts is the language
    // number, and the names used in the row titles must keep that same order.
    void groupInEachLanguage_data() {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");

        const struct {
            int group;
            const char16_t* texts[4];
        } rows[] = {
            {5, {u"Stoppen programma", u"Programm beenden", u"Stop program", u"Quitter programme"}},
            // The top-level menu captions carry their own spacing blanks.
            {10,
             {u"Bestand           ", u"Datei             ", u"File             ",
              u"Fichier            "}},
            {12,
             {u"Opties            ", u"Optionen            ", u"Options            ",
              u"Options            "}},
            {20, {u"Help", u"Hilfe", u"Help", u"Aide"}},
            {21, {u"Over", u"Über", u"About", u"À propos"}},
            {22, {u"HelpInformatie", u"Hilfe-Informationen", u"Help information", u"Index"}},
            {31,
             {u"Behaalde score van deze optie", u"Zeigt die Anwendungen dieser Option an",
              u"Score of this option", u"Points option"}},
            {130,
             {u"Onjuist wachtwoord !", u"Falsches Kennwort!", u"Password not correct!",
              u"Le mot de passe est inexact !"}},
        };
        const char* names[] = {"nl", "de", "en", "fr"};
        for (const auto& row : rows) {
            for (int lang = 0; lang < 4; ++lang) {
                QTest::addRow("group %d %s", row.group, names[lang])
                    << row.group << lang << QString::fromUtf16(row.texts[lang]);
            }
        }
    }

    // TaalTekst follows the language index, and the text sits at entry 4n - 3 + L.
    void groupInEachLanguage() {
        QFETCH(int, group);
        QFETCH(int, language);
        QFETCH(QString, text);

        Taal = static_cast<qint8>(language);
        QCOMPARE(TaalTekst(group), text);
        // Reads the same text by its entry number, as a check on the numbering: group 5 in
        // language 2 is entry 4 * 5 - 3 + 2 = 19, "Stop program".
        QCOMPARE(CatalogueEntry(4 * group - 3 + language), text);
    }

    void switchingLanguageSwitchesText() {
        const QString expected[] = {QStringLiteral("Nivo 2"), QStringLiteral("2. Niveau"),
                                    QStringLiteral("Level 2"), QStringLiteral("Niveau 2")};
        // Round the languages the way the menu's arrows do, and back to Dutch.
        for (int step = 0; step <= 4; ++step) {
            // Steps 0 to 4 give languages 0, 1, 2, 3 and 0 again, so the last pass shows that the
            // Dutch text returns after the others.
            Taal = static_cast<qint8>(step % 4);
            QCOMPARE(TaalTekst(14), expected[step % 4]);
        }
    }

    // The language arrows: the four languages first, then the others by
    // their own names, round in both directions.
    void languagesGoRoundInTheirFixedOrder() {
        QStringList names;
        int language = 0;
        do {
            names << TekstIn(language, "language.name");
            const int next = NextLanguage(language);
            QCOMPARE(PreviousLanguage(next), language);
            language = next;
        } while (language != 0 && names.size() < 100);
        QCOMPARE(names.size(), 14);
        QCOMPARE(names.mid(0, 4),
                 (QStringList{"Nederlands", "Deutsch", "English", QString::fromUtf8("Français")}));
        const QStringList others = names.mid(4);
        QStringList sorted = others;
        const QCollator byName{QLocale(QLocale::English)};
        std::sort(sorted.begin(), sorted.end(), byName);
        QCOMPARE(others, sorted);
        QCOMPARE(others.first(), QString::fromUtf8("Čeština"));
        QCOMPARE(others.last(), QString::fromUtf8("Українська"));
    }

    // Group 1 starts at entry 1 and group 145 ends at 4 * 145 - 3 + 3 = 580, so 0 and 581 lie just
    // outside the table on either side.
    void missingGivesEmptyText_data() {
        QTest::addColumn<int>("entry");
        QTest::newRow("entry 0") << 0;
        QTest::newRow("negative entry") << -7;
        QTest::newRow("unused group 1") << 1;
        QTest::newRow("unused group between used ones") << 4 * 23 - 3 + 2;
        QTest::newRow("last entry of the table, unused") << 580;
        QTest::newRow("past the table") << 581;
        QTest::newRow("far past the table") << 100000;
    }

    void missingGivesEmptyText() {
        QFETCH(int, entry);
        QVERIFY(CatalogueEntry(entry).isEmpty());
    }

    // Group 0 would cover entries -3 to 0 and group 146 entries 581 to 584, both wholly outside
    // the table, while 2 and 145 lie inside it without texts.
    void missingGroupGivesEmptyText_data() {
        QTest::addColumn<int>("group");
        QTest::newRow("group 0") << 0;
        QTest::newRow("group 2") << 2;
        QTest::newRow("group 145") << 145;
        QTest::newRow("group 146, past the table") << 146;
        QTest::newRow("negative group") << -3;
    }

    void missingGroupGivesEmptyText() {
        QFETCH(int, group);
        for (int lang = 0; lang < 4; ++lang) {
            Taal = static_cast<qint8>(lang);
            QVERIFY2(TaalTekst(group).isEmpty(), qPrintable(TaalTekst(group)));
        }
    }

    // Every group the windows use has a text in each language, and none of them is
    // long enough for TaalTekst's cut to 80 characters to change it.
    void usedGroupsCompleteAndUncut() {
        // Kept by hand: a group that a window starts to use must be added here to be checked. 23
        // stays out, since missingGivesEmptyText expects it to be empty.
        const int used[] = {5,  10, 12, 13, 14, 15, 20,  21,  22,  24,  25,
                            26, 27, 28, 29, 31, 50, 124, 125, 126, 127, 130};
        for (int group : used) {
            for (int lang = 0; lang < 4; ++lang) {
                Taal = static_cast<qint8>(lang);
                const QString full = CatalogueEntry(4 * group - 3 + lang);
                // Trimmed first, because a caption made of spacing blanks alone would otherwise
                // count as a text.
                QVERIFY2(!full.trimmed().isEmpty(),
                         qPrintable(QStringLiteral("group %1, language %2").arg(group).arg(lang)));
                QVERIFY(full.size() <= 80);
                QCOMPARE(TaalTekst(group), full);
            }
        }
    }
};

SMODDER_TEST_MAIN(CatalogueTest)
#include "catalogue_test.moc"
