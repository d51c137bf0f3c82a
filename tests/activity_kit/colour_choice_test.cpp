// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 3840x2160
// Choosing a colour is the same in every activity that offers colours: a
// press on a pot (paint pot, brush, pencil, colour button) beeps, shows its
// colour on the chosen-colour panel, names the panel by it for a screen
// reader and says the colour; each pot is named by its colour. The pots are
// numbered from 1 in their window's table, one numbering in every window.
#include <QtTest>

#include <memory>

#include "activity_kit/activity_form.h"
#include "activity_kit/colour_choice.h"
#include "app/activity_frame.h"
#include "language/colour_names.h"
#include "platform/widgets/controls/pro_panel.h"
#include "services/spoken_words.h"
#include "support/activity_harness.h"
#include "support/test_main.h"
#include "support/window_clicks.h"

class ColourChoiceTest : public QObject, testsupport::ActivityHarness {
    Q_OBJECT

    QPointer<ActivityForm> window;

    // Activity `activity` at level 2, shown and activated.
    void open(int activity) {
        window = Activity(activity).create(nullptr, hub->Env());
        window->SetInputs({2, 100, false});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents(); // the activation
    }

  private slots:
    void init() { Init(); }
    void cleanup() { Cleanup(window); }

    void palettePotsAreNumberedFromOne() {
        const Palette palette = {clRed, clLime, clBlue};
        QCOMPARE(palette.Count(), 3);
        QCOMPARE(palette.Colour(1), clRed);
        QCOMPARE(palette.Colour(3), clBlue);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, palette.Colour(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, palette.Colour(4));
    }

    void choosingAColour_data() {
        QTest::addColumn<int>("activity");
        QTest::addColumn<QString>("pot");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<TColor>("colour");
        QTest::newRow("plate, first pot") << 1 << "P1"
                                          << "Teller" << clRed;
        QTest::newRow("plate, ninth pot (Tag 24)") << 1 << "P9"
                                                   << "Teller" << clGray;
        QTest::newRow("copy, third pot") << 2 << "Pot3"
                                         << "Teller" << clLime;
        QTest::newRow("drawing, a button on the window") << 3 << "btn6"
                                                         << "Pnl1" << clAqua;
        QTest::newRow("drawing, the last button") << 3 << "btn14"
                                                  << "Pnl1" << clSilver;
        QTest::newRow("fish, the second pot gives green") << 4 << "PotAqua"
                                                          << "PnlKleur" << clGreen;
        QTest::newRow("memorise, the top brush") << 6 << "Image1"
                                                 << "Pnl1" << clYellow;
        QTest::newRow("memorise, the bottom brush") << 6 << "Image40"
                                                    << "Pnl1" << clSilver;
        QTest::newRow("shapes, the tenth pencil") << 7 << "Pencil10"
                                                  << "Pnl1" << clNavy;
    }
    void choosingAColour() {
        QFETCH(int, activity);
        QFETCH(QString, pot);
        QFETCH(QString, panel);
        QFETCH(TColor, colour);
        open(activity);
        auto* shown = testsupport::Control<ProPanel>(window, panel);
        QWidget* pressed = testsupport::Control(window, pot);
        QCOMPARE(pressed->accessibleName(), ColourName(colour));

        const int before = beeps;
        const int said = hub.Heard().WordsSaid;
        testsupport::ClickControl(window, pot);
        QCOMPARE(beeps, before + 1);
        QCOMPARE(shown->Color(), colour);
        QCOMPARE(shown->accessibleName(), ColourName(colour));
        SaidOnly(said, ColourWord(colour));
    }

    // Without sound a choice is silent: no beep and no word, the colour shown
    // all the same.
    void silentWithoutSound() {
        hub->Sound.SetSoundMode(2);
        open(1);
        const int before = beeps;
        const int said = hub.Heard().WordsSaid;
        testsupport::ClickControl(window, QStringLiteral("P3"));
        QCOMPARE(beeps, before);
        QCOMPARE(hub.Heard().WordsSaid, said);
        QCOMPARE(testsupport::Control<ProPanel>(window, QStringLiteral("Teller"))->Color(), clBlue);
    }
};

SMODDER_TEST_MAIN(ColourChoiceTest)
#include "colour_choice_test.moc"
