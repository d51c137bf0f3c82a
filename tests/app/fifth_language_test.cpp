// SPDX-License-Identifier: GPL-3.0-or-later
// A further language is one more translation file: the menu shows it, the
// language arrows reach it, the settings file keeps its number, and a first
// start on its desktop begins in it.
#include <QtTest>

#include <QMenu>
#include <QTemporaryDir>

#include "app/main_menu.h"
#include "language/catalogue.h"
#include "platform/base/paths.h"
#include "platform/widgets/controls/speed_button.h"
#include "platform/widgets/controls/spin_button.h"
#include "platform/widgets/message_box.h"
#include "services/hub.h"
#include "support/menu_run.h"
#include "support/menu_text.h"
#include "support/test_main.h"

class FifthLanguageTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    testsupport::MenuRun run;
    QPointer<TSmodMenu>& menu = run.menu;
    std::vector<MessageBoxRequest> boxes;

    QString iniPath() const { return dir.path() + QStringLiteral("/SMODDER.ini"); }
    QString ini() const {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    void start() { run.Start(); }
    void stop() { run.Stop(); }

  private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        testsupport::MenuRun::PrepareProgram(dir.path());
        testsupport::TestBoxes().answer = [this](const MessageBoxRequest& r) {
            boxes.push_back(r);
            return mbNo;
        };
        AddLanguageFolder(QStringLiteral(SMODDER_TEST_TRANSLATIONS_DIR));
        QVERIFY(LanguageExists(14));
        QCOMPARE(LanguageCode(14), QStringLiteral("fi"));
    }
    void init() {
        QFile::remove(iniPath());
        Taal = 0;
        boxes.clear();
    }
    void cleanup() { stop(); }

    void arrowsReachTheFifthLanguageAndTheMenuShowsIt() {
        start();
        // Up from Dutch: the last language, the new one.
        QTest::mouseClick(menu->SpnTaal->UpButton(), Qt::LeftButton);
        QCOMPARE(int(Taal), 14);
        QCOMPARE(testsupport::Unmarked(menu->Bestand1->title()), QStringLiteral("Tiedosto"));
        QCOMPARE(testsupport::Unmarked(menu->Stoppen2->text()), QStringLiteral("Lopeta ohjelma"));
        QCOMPARE(testsupport::Unmarked(menu->Opties1->title()), QStringLiteral("Asetukset"));
        QCOMPARE(testsupport::Unmarked(menu->MNivo1->text()), QStringLiteral("Taso 1"));
        QCOMPARE(testsupport::Unmarked(menu->Help1->title()), QStringLiteral("Ohje"));
        QCOMPARE(testsupport::Unmarked(menu->Over1->text()), QStringLiteral("Tietoja"));
        QCOMPARE(testsupport::Unmarked(menu->Stoppen1->text()), QStringLiteral("Uusi"));
        QCOMPARE(menu->Optie1->Hint(), QStringLiteral("Väritä kuva!"));
        // What the file does not translate shows in Dutch.
        QCOMPARE(testsupport::Unmarked(menu->MNivo2->text()), QStringLiteral("Nivo 2"));
        QCOMPARE(menu->optie2->Hint(), QStringLiteral("Kleur de tekening na !"));
        // Qt's own dialogs follow.
        QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Tulosta"));
        QVERIFY2(ini().contains(QStringLiteral("Taal=14")), qPrintable(ini()));
        // Down from the new language: round to Dutch.
        QTest::mouseClick(menu->SpnTaal->DownButton(), Qt::LeftButton);
        QCOMPARE(int(Taal), 0);
        QCOMPARE(testsupport::Unmarked(menu->Bestand1->title()), QStringLiteral("Bestand"));
    }

    void stopQuestionInTheFifthLanguage() {
        start();
        QTest::mouseClick(menu->SpnTaal->UpButton(), Qt::LeftButton);
        menu->Stoppen2->trigger();
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].text, QStringLiteral("Lopeta ohjelma ?"));
        QCOMPARE(boxes[0].title, QStringLiteral("Vahvista"));
        QCOMPARE(boxes[0].buttons.size(), std::size_t(2));
        QCOMPARE(boxes[0].buttons[0].caption, QStringLiteral("&Kyllä"));
        QCOMPARE(boxes[0].buttons[1].caption, QStringLiteral("&Ei"));
    }

    void settingsFileKeepsTheNumberAndAFirstStartFindsIt() {
        {
            QFile f(iniPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[SMODDER]\nTaal=14\n");
        }
        start();
        QCOMPARE(int(Taal), 14);
        QCOMPARE(testsupport::Unmarked(menu->Bestand1->title()), QStringLiteral("Tiedosto"));
        stop();

        QFile::remove(iniPath());
        Taal = 0;
        QLocale::setDefault(QLocale(QStringLiteral("fi_FI")));
        start();
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        QCOMPARE(int(Taal), 14);
        QVERIFY2(ini().contains(QStringLiteral("Taal=14")), qPrintable(ini()));
    }
};

SMODDER_TEST_MAIN(FifthLanguageTest)
#include "fifth_language_test.moc"
