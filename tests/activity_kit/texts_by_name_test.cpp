// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480
// The texts a window's controls take by their object names.
#include "support/test_main.h"

#include <QPushButton>

#include "activity_kit/texts_by_name.h"
#include "language/catalogue.h"
#include "platform/widgets/controls/control.h"
#include "platform/widgets/form.h"

namespace {

using Plain = Control<QWidget>;

Plain* named(Form& window, const QString& name) {
    auto* control = window.Add<Plain>(nullptr, 0, 0, 10, 10);
    control->setObjectName(name);
    return control;
}

} // namespace

class TextsByNameTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { Taal = 0; }

    void bindsEachRuleInEveryLanguage_data() {
        QTest::addColumn<int>("language");
        for (const int language : {0, 1, 2, 3})
            QTest::addRow("language %d", language) << language;
    }
    // A window's own key, a shared key, a shared key for a numbered row; a
    // name without any key keeps its hint; the spoken name by its own key.
    void bindsEachRuleInEveryLanguage() {
        QFETCH(int, language);
        Taal = qint8(language);
        Form window(nullptr, 640, 461);
        Plain* own = named(window, QStringLiteral("Plaat"));
        Plain* shared = named(window, QStringLiteral("Stop"));
        Plain* first = named(window, QStringLiteral("P1"));
        Plain* ninth = named(window, QStringLiteral("P9"));
        Plain* none = named(window, QStringLiteral("Potten"));
        none->SetHint(QStringLiteral("kept"));
        Plain* numberOnly = named(window, QStringLiteral("7"));
        Plain* unnamed = named(window, QString());
        unnamed->SetHint(QStringLiteral("kept"));

        BindTexts(&window, "plate", {{"P", "activity.pick"}});

        QCOMPARE(own->Hint(), Tekst("plate.Plaat.hint"));
        QVERIFY(!own->Hint().isEmpty());
        QCOMPARE(shared->Hint(), Tekst("activity.stop"));
        QCOMPARE(first->Hint(), Tekst("activity.pick"));
        QCOMPARE(ninth->Hint(), Tekst("activity.pick"));
        QCOMPARE(none->Hint(), QStringLiteral("kept"));
        QCOMPARE(numberOnly->Hint(), QString());
        QCOMPARE(unnamed->Hint(), QStringLiteral("kept"));

        Plain* surface = named(window, QStringLiteral("Surface"));
        BindTexts(&window, "cards");
        QCOMPARE(surface->accessibleName(), Tekst("cards.Surface.name"));
        QVERIFY(!surface->accessibleName().isEmpty());
        QCOMPARE(own->Hint(), Tekst("plate.Plaat.hint")); // no cards key: kept
    }

    // The window's own key wins over a shared key, a shared key of the
    // window over the button row's; the button Escape presses takes none.
    void order() {
        Form window(nullptr, 640, 461);
        Plain* vuil = named(window, QStringLiteral("Vuil"));
        Plain* links = named(window, QStringLiteral("Links"));
        Plain* plaat1 = named(window, QStringLiteral("Plaat1"));
        auto* escape = window.Add<Control<QPushButton>>(nullptr, 0, 0, 10, 10);
        escape->setObjectName(QStringLiteral("Stop"));
        escape->SetVisible(false);
        window.SetCancelButton(escape);
        BindTexts(&window, "plate", {{"Vuil", "activity.pick"}});
        QCOMPARE(vuil->Hint(), Tekst("plate.Vuil.hint"));
        QCOMPARE(escape->Hint(), QString());
        BindTexts(&window, "copy", {{"Links", "activity.pick"}, {"Plaat", "activity.pick"}});
        QCOMPARE(vuil->Hint(), Tekst("activity.restart"));
        QCOMPARE(links->Hint(), Tekst("activity.pick"));
        QCOMPARE(plaat1->Hint(), Tekst("copy.Plaat1.hint"));
        QCOMPARE(escape->Hint(), QString());
        QVERIFY(Tekst("plate.Vuil.hint") != Tekst("activity.restart"));
        // A Stop button Escape presses is seen: it takes its text.
        escape->SetVisible(true);
        BindTexts(&window, "copy");
        QCOMPARE(escape->Hint(), Tekst("activity.stop"));
    }
};

SMODDER_TEST_MAIN(TextsByNameTest)
#include "texts_by_name_test.moc"
