// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1024x768 1366x768
#include <QtTest>

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "app/about_box.h"
#include "app/activity_frame.h"
#include "app/help_viewer.h"
#include "app/main_menu.h"
#include "app/resources_check.h"
#include "language/catalogue.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/beep.h"
#include "platform/audio/sound_driver.h"
#include "platform/base/file_writing.h"
#include "platform/base/paths.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/controls/classic_style.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/keyboard_support.h"
#include "platform/widgets/controls/label.h"
#include "platform/widgets/controls/pro_panel.h"
#include "platform/widgets/controls/progress_bar_3d.h"
#include "platform/widgets/controls/scroll_bar.h"
#include "platform/widgets/controls/speed_button.h"
#include "platform/widgets/controls/spin_button.h"
#include "platform/widgets/controls/spin_edit.h"
#include "platform/widgets/controls/switch_scan.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/screen.h"
#include "services/hub.h"
#include "support/heard_words.h"
#include "support/language_rows.h"
#include "support/menu_text.h"
#include "support/test_main.h"
#include "support/test_seams.h"

namespace {

// A stand-in activity: it notes what the menu handed it and closes itself
// as soon as it is shown, by its stop control or by the title bar's box.
class ProbeActivity : public ActivityForm {
  public:
    // The two ways a run can end: with a modal result, as a stop control does, or with a plain
    // close().
    enum class Close { Stop, TitleBar };
    // The menu makes the probe itself and the window is freed after the run, so what a test sets
    // beforehand or reads afterwards has to live in static members. They keep their values from
    // test to test.
    static inline Close closeBy = Close::Stop;
    static inline int created = 0, destroyed = 0;
    static inline ActivityInputs received;
    static inline bool hintsOn = false;

    ProbeActivity(QWidget* owner, const Environment& env) : ActivityForm(owner, env, 640, 480) {
        ++created;
        AdaptToScreen();
    }
    ~ProbeActivity() override { ++destroyed; }
    static inline std::function<void()> onActivate; // called as it activates

  protected:
    void FormActivate() override {
        received = Inputs();
        hintsOn = ShowHint();
        if (onActivate)
            onActivate();
        QTimer::singleShot(0, this, [this] {
            if (closeBy == Close::Stop)
                SetModalResult(mrOk);
            else
                close();
        });
    }
};

QPoint centre(const QWidget* w) {
    return w->rect().center();
}

} // namespace

class MainMenuTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<TFMuziek> hub;
    TSmodMenu* menu = nullptr;
    std::vector<MessageBoxRequest> boxes;
    MsgButton answer = mbNo;
    // The menu's activities (probes in place of three) and the free
    // resources its start sees.
    ActivityList activities = ActivityTable();
    FreeResources freeResources;
    testsupport::HeardWords heard; // what the hub's voice said

    QString iniPath() const { return dir.path() + QStringLiteral("/SMODDER.ini"); }

    // Starts the program as main.cpp does: the hub, the menu, the first
    // showing with its activation.
    void start() {
        hub = std::make_unique<TFMuziek>(testsupport::TestBoxes(), testsupport::TestClock());
        heard = {};
        heard.Listen(hub->Voice);
        menu = new TSmodMenu(*hub, 0, activities, [this] { return freeResources; });
        menu->show();
        QTRY_VERIFY(menu->BtnNivo2->Enabled());
        QTRY_COMPARE(menu->Color(), TColor(0x7F7F7F));
    }
    void stop() {
        delete menu;
        menu = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        hub.reset();
        SetSwitchScan(false); // the scan is the program's, not the next test's
    }
    void writeIni(const QByteArray& text) {
        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    void clickDown() { QTest::mouseClick(menu->SpnTaal->DownButton(), Qt::LeftButton); }

  private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        // The help files beside the program.
        for (const char* help : {"SM-NED.html", "SM-DTS.html", "SM-ENG.html", "SM-FRS.html"})
            QVERIFY(QFile::copy(QStringLiteral(SMODDER_BIN_DIR "/") + QLatin1String(help),
                                dir.path() + QLatin1Char('/') + QLatin1String(help)));
        Paths::SetProgramForTesting(dir.path() + QLatin1Char('/'), QStringLiteral("smodder"));
        testsupport::TestBoxes().answer = [this](const MessageBoxRequest& r) {
            boxes.push_back(r);
            return answer;
        };
        for (int n : {1, 4, 6})
            activities[n - 1].create = CreateActivity<ProbeActivity>;
    }
    void init() {
        QFile::remove(iniPath());
        QDir(iniPath()).removeRecursively();
        boxes.clear();
        answer = mbNo;
        Taal = 0;
        freeResources = {100, 100, 100};
        ProbeActivity::closeBy = ProbeActivity::Close::Stop;
        start();
    }
    void cleanup() { stop(); }

    void activationSetsUpTheWindow() {
        QVERIFY(boxes.empty());
        QVERIFY(menu->BtnNivo1->Down());
        QVERIFY(!menu->BtnHint->Down());
        QVERIFY(!menu->ShowHint());
        QVERIFY(!menu->BtnMuziek->Down());
        QVERIFY(!menu->SpnTimer->Visible());
        QCOMPARE(menu->SpnTimer->Value(), 60);
        QCOMPARE(menu->windowTitle(), QStringLiteral("Smodder !!!"));
        for (ScrollBar* s : {menu->SBRed, menu->SBLime, menu->SBBlauw})
            QCOMPARE(s->Position(), 127);
        // A button is there for every activity that exists, none for the rest.
        for (int n = 1; n <= 8; ++n)
            QCOMPARE(menu->ActivityButton(n)->Enabled(),
                     static_cast<bool>(activities[n - 1].create));
        // The first start writes the language.
        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("Taal=0"));
    }

    // The level can be chosen by a button or by a menu item, and both have to show the same choice
    // afterwards. The timer field belongs to level 3 and goes away again at the other two levels.
    void levelThreeFromTheMenuShowsTheTimer() {
        menu->MNivo3->trigger();
        QVERIFY(menu->BtnNivo3->Down());
        QVERIFY(!menu->BtnNivo1->Down());
        QVERIFY(menu->MNivo3->isChecked());
        QVERIFY(menu->SpnTimer->Visible());
        menu->MNivo1->trigger();
        QVERIFY(menu->BtnNivo1->Down());
        QVERIFY(!menu->SpnTimer->Visible());
        // The button keeps the menu item in step too.
        QTest::mouseClick(menu->BtnNivo2, Qt::LeftButton, {}, centre(menu->BtnNivo2));
        QVERIFY(menu->MNivo2->isChecked());
        QVERIFY(!menu->MNivo1->isChecked());
        QVERIFY(!menu->SpnTimer->Visible());
    }

    void escapeAsksTheStopQuestion_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("no");
        QTest::newRow("nl") << 0 << "Stoppen programma ?"
                            << "Bevestigen"
                            << "&Nee";
        QTest::newRow("de") << 1 << "Programm beenden ?"
                            << "Bestätigen"
                            << "&Nein";
        QTest::newRow("en") << 2 << "Stop program ?"
                            << "Confirm"
                            << "&No";
    }
    void escapeAsksTheStopQuestion() {
        QFETCH(int, language);
        QFETCH(QString, question);
        QFETCH(QString, title);
        QFETCH(QString, no);
        // Each click moves the language one on from Dutch, so the language number is also the
        // number of clicks: none for Dutch, two for English.
        for (int i = 0; i < language; ++i)
            clickDown();
        boxes.clear();
        answer = mbNo;
        QTest::keyClick(menu, Qt::Key_Escape);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].text, question);
        QCOMPARE(boxes[0].title, title);
        QCOMPARE(boxes[0].buttons.size(), std::size_t(2));
        QCOMPARE(boxes[0].buttons[1].caption, no);
        QVERIFY(menu->isVisible());

        // Yes ends the program: the window closes and is freed.
        answer = mbYes;
        // After Yes the window closes first and is freed later by a deferred delete, which is why
        // menu can still be asked whether it is visible. The QPointer turns null once the delete
        // has been carried out.
        QPointer<TSmodMenu> watched = menu;
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(!menu->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watched.isNull());
        // The window has freed itself; without this, stop() would delete it a second time.
        menu = nullptr;
    }

    void musicButtonSwitchesTheSound() {
        QCOMPARE(hub->Sound.SoundMode(), qint16(0)); // silent at start
        QTest::mouseClick(menu->BtnMuziek, Qt::LeftButton, {}, centre(menu->BtnMuziek));
        QVERIFY(menu->BtnMuziek->Down());
        QCOMPARE(hub->Sound.SoundMode(), qint16(1));
        QCOMPARE(hub->Sound.Melody(),
                 QStringLiteral(
                     "T240O2E8G4A8MLB8.>C16.MN<B8A4F#8MLD8.E16.MNF#8G4E8MLE8.D#16.MNE8F#4.<B4>"));
        QVERIFY(SoundDriver::IsOpen());
        QTest::mouseClick(menu->BtnMuziek, Qt::LeftButton, {}, centre(menu->BtnMuziek));
        QCOMPARE(hub->Sound.SoundMode(), qint16(2));
        QCOMPARE(hub->Sound.Melody(), QStringLiteral("<<<A2"));
        QVERIFY(!SoundDriver::IsOpen());
        // The stop question silences the speaker first, also when answered No.
        QTest::mouseClick(menu->BtnMuziek, Qt::LeftButton, {}, centre(menu->BtnMuziek));
        QVERIFY(SoundDriver::IsOpen());
        QTest::mouseClick(menu->BtnStop, Qt::LeftButton, {}, centre(menu->BtnStop));
        QVERIFY(!SoundDriver::IsOpen());
        QVERIFY(menu->isVisible());
        QCOMPARE(hub->Sound.SoundMode(), qint16(1));
    }

    // With the sound on, an activity says what to do as it opens, in the
    // menu's language. Options > Voice, on at first, silences it and the
    // settings file keeps the choice.
    void activitiesSayWhatToDo() {
        QTest::mouseClick(menu->BtnMuziek, Qt::LeftButton, {}, centre(menu->BtnMuziek));
        QVERIFY(menu->MStem->isCheckable());
        QVERIFY(menu->MStem->isChecked());
        QVERIFY(menu->Opties1->actions().contains(menu->MStem));
        Taal = 2;
        int said = heard.WordsSaid;
        QTest::mouseClick(menu->optie6, Qt::LeftButton, {}, centre(menu->optie6));
        QCOMPARE(heard.WordsSaid, said + 1);
        QCOMPARE(heard.LastWord, QStringLiteral("activity6"));
        QVERIFY(!AudioMixer::instance().speechSounding()); // closing took the word along

        menu->MStem->trigger();
        QVERIFY(!menu->MStem->isChecked());
        QVERIFY(!hub->Settings.Voice);
        said = heard.WordsSaid;
        QTest::mouseClick(menu->optie4, Qt::LeftButton, {}, centre(menu->optie4));
        QCOMPARE(heard.WordsSaid, said);
        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("Stem=0"));
        f.close();

        stop();
        start();
        QVERIFY(!menu->MStem->isChecked());
        QVERIFY(!hub->Settings.Voice);
    }

    // The menu hands its activities the services of the hub it was made
    // with: another hub of the same run hears nothing of them.
    void activitiesUseTheMenusServices() {
        TFMuziek other(testsupport::TestBoxes(), testsupport::TestClock());
        testsupport::HeardWords otherHeard;
        otherHeard.Listen(other.Voice);
        other.Sound.SetSoundMode(1);
        QTest::mouseClick(menu->BtnMuziek, Qt::LeftButton, {}, centre(menu->BtnMuziek));
        const int said = heard.WordsSaid;
        QTest::mouseClick(menu->optie6, Qt::LeftButton, {}, centre(menu->optie6));
        QCOMPARE(heard.WordsSaid, said + 1);
        QCOMPARE(otherHeard.WordsSaid, 0);
        QCOMPARE(otherHeard.LastWord, QString());
    }

    // Options > Scanning, off at first, switches the scan on at once (the
    // ring moves by itself); the settings file keeps the choice for the
    // next start, and its caption follows the language.
    void scanningItemSwitchesTheScan() {
        QVERIFY(menu->MScan->isCheckable());
        QVERIFY(!menu->MScan->isChecked());
        QVERIFY(menu->Opties1->actions().contains(menu->MScan));
        QVERIFY(!SwitchScanOn());
        menu->MScan->trigger();
        QVERIFY(SwitchScanOn());
        QCOMPARE(SwitchScanStepMs(), kScanStepDefaultMs);
        QWidget* before = QApplication::focusWidget();
        QVERIFY(before);
        SwitchScanStep();
        QVERIFY(QApplication::focusWidget() != before);
        QVERIFY(FocusMarkShowing());
        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("Scannen=1"));
        f.close();

        stop();
        QVERIFY(!SwitchScanOn());
        start();
        QVERIFY(menu->MScan->isChecked());
        QVERIFY(SwitchScanOn());
        menu->MScan->trigger();
        QVERIFY(!SwitchScanOn());
        for (int language : {0, 2, 13}) {
            Taal = static_cast<qint8>(language);
            menu->DoeTaal();
            QCOMPARE(testsupport::Unmarked(menu->MScan->text()), TekstIn(language, "menu.MScan"));
        }
        QCOMPARE(TekstIn(2, "menu.MScan"), QStringLiteral("Scanning with one key"));
    }

    // The voice item's caption follows the language.
    void voiceItemFollowsTheLanguage() {
        const char* captions[] = {"Stem", "Stimme", "Voice", "Voix", "Hlas", "Stemme", "Voz",
                                  "Voce", "Stemme", "Głos",  "Voz",  "Röst", "Ses",    "Голос"};
        for (int language = 0; language < int(std::size(captions)); ++language) {
            Taal = static_cast<qint8>(language);
            menu->DoeTaal();
            QCOMPARE(testsupport::Unmarked(menu->MStem->text()),
                     QString::fromUtf8(captions[language]));
        }
    }

    void helpShowsTheFileOfTheLanguage() {
        clickDown();
        clickDown();
        clickDown(); // French
        menu->WindowsHelp1->trigger();
        QVERIFY(HelpViewer::Instance());
        QCOMPARE(HelpViewer::Instance()->ShownFile(), dir.path() + QStringLiteral("/SM-FRS.html"));
        // There is one help window for the whole program. It is closed and its deferred delete
        // carried out, so that the next test does not find it.
        HelpViewer::Instance()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void scrollBarsMixTheBackground() {
        menu->SBRed->SetPosition(255);
        // A TColor has red in its lowest byte: 0x7F7FFF is blue 7F, green 7F, red FF.
        QCOMPARE(menu->Color(), TColor(0x7F7FFF)); // 255,127,127
        // The colour is seen in the margin and between the controls.
        const QImage shot = menu->grab().toImage();
        // The point is given in design coordinates, and ToWidget moves it to its place in the
        // window at the present scale and below the menu bar.
        const QPoint between = menu->ToWidget(QPoint(20, 150));
        // The mask drops the alpha byte. A QRgb has red on top, so the same colour that is
        // 0x7F7FFF as a TColor reads 0xFF7F7F here.
        QCOMPARE(shot.pixel(between) & 0xFFFFFF, QRgb(0xFF7F7F));
        // And it stays after an activity has been played.
        QTest::mouseClick(menu->Optie1, Qt::LeftButton, {}, centre(menu->Optie1));
        QCOMPARE(menu->Color(), TColor(0x7F7FFF));
    }

    void colourPanelsGivePureColours_data() {
        // The panels go by name because the table is filled before init() has made the menu for
        // the row, so there is no panel yet to point to.
        QTest::addColumn<QString>("panel");
        QTest::addColumn<TColor>("colour");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("lime") << "lime" << TColor(clLime) << 0 << 255 << 0;
        QTest::newRow("red") << "red" << TColor(clRed) << 255 << 0 << 0;
        QTest::newRow("blue") << "blue" << TColor(clBlue) << 0 << 0 << 255;
    }
    void colourPanelsGivePureColours() {
        QFETCH(QString, panel);
        QFETCH(TColor, colour);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        ProPanel* p = panel == QLatin1String("lime")  ? menu->PnlLime
                      : panel == QLatin1String("red") ? menu->PnlRed
                                                      : menu->PnlBlue;
        // A press on a panel moves all three bars, its own to 255 and the other two to 0, and the
        // background follows: blue gives 0, 0, 255.
        QTest::mouseClick(p, Qt::LeftButton, {}, centre(p));
        QCOMPARE(menu->Color(), colour);
        QCOMPARE(menu->SBRed->Position(), red);
        QCOMPARE(menu->SBLime->Position(), green);
        QCOMPARE(menu->SBBlauw->Position(), blue);
    }

    void runsFillTheBarAndRestartEmptiesAll() {
        for (int i = 0; i < 11; ++i)
            QTest::mouseClick(menu->Optie1, Qt::LeftButton, {}, centre(menu->Optie1));
        QCOMPARE(menu->Gauge1->Progress(), 100);
        QTest::mouseClick(menu->optie4, Qt::LeftButton, {}, centre(menu->optie4));
        QCOMPARE(menu->gauge4->Progress(), 10);
        QCOMPARE(menu->Gauge2->Progress(), 0);
        // Restart asks first; No (and Escape, and Enter) keeps every bar.
        answer = mbNo;
        QTest::mouseClick(menu->BtnVuil, Qt::LeftButton, {}, centre(menu->BtnVuil));
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes.back().text, QStringLiteral("Opnieuw beginnen en alle balken leegmaken ?"));
        QCOMPARE(boxes.back().icon, MsgIcon::Question);
        QCOMPARE(boxes.back().defaultButton, mbNo);
        QCOMPARE(boxes.back().escapeButton, mbNo);
        QCOMPARE(menu->Gauge1->Progress(), 100);
        QCOMPARE(menu->gauge4->Progress(), 10);
        answer = mbYes;
        QTest::mouseClick(menu->BtnVuil, Qt::LeftButton, {}, centre(menu->BtnVuil));
        for (int n = 1; n <= 8; ++n)
            QCOMPARE(menu->ActivityGauge(n)->Progress(), 0);
        // Options > New does the same, with the same question.
        QTest::mouseClick(menu->Optie1, Qt::LeftButton, {}, centre(menu->Optie1));
        answer = mbNo;
        menu->Stoppen1->trigger();
        QCOMPARE(menu->Gauge1->Progress(), 10);
        answer = mbYes;
        menu->Stoppen1->trigger();
        QCOMPARE(menu->Gauge1->Progress(), 0);
        QCOMPARE(boxes.size(), size_t(4));
    }

    // The real boxes: a child's Escape then Enter in the menu leaves the
    // program running with its bars, and so does an Enter on the restart
    // question. Yes by its button still answers.
    void escapeThenEnterKeepsTheProgram() {
        testsupport::TestBoxes().answer = nullptr;
        auto answerBox = [](Qt::Key key) {
            QTimer::singleShot(0, [key] {
                QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
                QTest::keyClick(QApplication::activeModalWidget(), key);
            });
        };
        QTest::mouseClick(menu->Optie1, Qt::LeftButton, {}, centre(menu->Optie1));
        QCOMPARE(menu->Gauge1->Progress(), 10);
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        answerBox(Qt::Key_Return);
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(menu->isVisible());
        answerBox(Qt::Key_Return);
        QTest::mouseClick(menu->BtnVuil, Qt::LeftButton, {}, centre(menu->BtnVuil));
        QCOMPARE(menu->Gauge1->Progress(), 10);
        testsupport::TestBoxes().answer = [this](const MessageBoxRequest& r) {
            boxes.push_back(r);
            return answer;
        };
    }

    // Every run has a window of its own, freed after it closed; a close by
    // the title bar's box counts as a run like the stop control.
    void eachRunHasItsOwnWindow_data() {
        QTest::addColumn<int>("closeBy");
        QTest::newRow("stop control") << int(ProbeActivity::Close::Stop);
        QTest::newRow("title bar") << int(ProbeActivity::Close::TitleBar);
    }
    void eachRunHasItsOwnWindow() {
        QFETCH(int, closeBy);
        ProbeActivity::closeBy = ProbeActivity::Close(closeBy);
        // The counters run on through the whole class, so the test compares with their values at
        // this point.
        const int created = ProbeActivity::created, destroyed = ProbeActivity::destroyed;
        QTest::mouseClick(menu->optie6, Qt::LeftButton, {}, centre(menu->optie6));
        QTest::mouseClick(menu->optie6, Qt::LeftButton, {}, centre(menu->optie6));
        // Two runs of 10 each; the title bar row gets the same 20, so a closed window counts as a
        // run.
        QCOMPARE(menu->gauge6->Progress(), 20);
        QCOMPARE(ProbeActivity::created, created + 2);
        // The windows are freed by deferred deletes, which have to be sent before the destructors
        // can be counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(ProbeActivity::destroyed, destroyed + 2);
        QVERIFY(!ActivityWindow(6));
    }

    // An activity started again while its window runs (its button reached
    // from inside it) leaves that window as it is: shown once, and freed
    // once, after it closed (it was shown again, and freed under its own
    // modal loop).
    void anActivityStartedWhileItRunsKeepsItsWindow() {
        const int created = ProbeActivity::created, destroyed = ProbeActivity::destroyed;
        bool again = true;
        QPointer<ActivityForm> running;
        ProbeActivity::onActivate = [&] {
            if (running)
                return;
            running = ActivityWindow(6);
            again = RunActivity(6, activities[5].create, menu, hub->Env(),
                                [] { return ActivityInputs{}; });
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(running);
            QCOMPARE(ActivityWindow(6), running.data());
        };
        QTest::mouseClick(menu->optie6, Qt::LeftButton, {}, centre(menu->optie6));
        ProbeActivity::onActivate = nullptr;
        QVERIFY(!again);
        QCOMPARE(menu->gauge6->Progress(), 10);
        QCOMPARE(ProbeActivity::created, created + 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(ProbeActivity::destroyed, destroyed + 1);
        QVERIFY(!running);
        QVERIFY(!ActivityWindow(6));
    }

    void activitiesReceiveTheMenuInputs_data() {
        QTest::addColumn<int>("activity");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<int>("level_");
        QTest::addColumn<int>("timeLimit");
        // The menu's timer holds seconds. Activity 1 takes tenths, so 120 becomes 1200; activity 6
        // takes seconds and gets 120; activity 4 has no limit and gets 0.
        QTest::newRow("1: tenths") << 1 << 3 << "120" << 3 << 1200;
        QTest::newRow("6: seconds") << 6 << 3 << "120" << 3 << 120;
        QTest::newRow("4: none") << 4 << 2 << "120" << 2 << 0;
        QTest::newRow("read at level 1") << 1 << 1 << "60" << 1 << 600;
        QTest::newRow("typed to the top") << 1 << 3 << "500" << 3 << 5000;
        // What is typed below the minimum counts as 10 seconds, which activity 6 receives as 10.
        // An empty field, in the next row, also counts as 10 seconds, and activity 1 receives that
        // as 100 tenths.
        QTest::newRow("typed too low") << 6 << 3 << "3" << 3 << 10;
        QTest::newRow("no number") << 1 << 3 << "" << 3 << 100;
    }
    void activitiesReceiveTheMenuInputs() {
        QFETCH(int, activity);
        QFETCH(int, level);
        QFETCH(QString, timer);
        QFETCH(int, level_);
        QFETCH(int, timeLimit);
        SpeedButton* levelButton = level == 1   ? menu->BtnNivo1
                                   : level == 2 ? menu->BtnNivo2
                                                : menu->BtnNivo3;
        QTest::mouseClick(levelButton, Qt::LeftButton, {}, centre(levelButton));
        // Typed as a user types it, without leaving the field.
        if (menu->SpnTimer->Visible()) {
            // The old number is wiped and the new one typed key by key. Nothing is pressed to
            // confirm it, so the menu has to take over the text when the activity button is
            // clicked. In the row without a number the field stays empty.
            menu->SpnTimer->selectAll();
            QTest::keyClick(menu->SpnTimer, Qt::Key_Delete);
            QTest::keyClicks(menu->SpnTimer, timer);
            QCOMPARE(testsupport::Unmarked(menu->SpnTimer->text()), timer);
        } else {
            // At levels 1 and 2 the field is hidden and cannot be typed in, so its value is set
            // directly. The "read at level 1" row shows that the activity still receives it: 60
            // seconds as 600 tenths.
            menu->SpnTimer->SetValue(timer.toInt());
        }
        SpeedButton* b = menu->ActivityButton(activity);
        QTest::mouseClick(b, Qt::LeftButton, {}, centre(b));
        // The window may be gone by now; the probe left its inputs in a static member when it was
        // activated.
        QCOMPARE(int(ProbeActivity::received.level), level_);
        QCOMPARE(int(ProbeActivity::received.timeLimit), timeLimit);
    }

    // The first run shows that hints are off until the button is pressed, the second that an
    // activity takes over the menu's setting when it opens.
    void hintsFollowTheHintButton() {
        QTest::mouseClick(menu->Optie1, Qt::LeftButton, {}, centre(menu->Optie1));
        QVERIFY(!ProbeActivity::hintsOn);
        QTest::mouseClick(menu->BtnHint, Qt::LeftButton, {}, centre(menu->BtnHint));
        QVERIFY(menu->BtnHint->Down());
        QVERIFY(menu->ShowHint());
        QTest::mouseClick(menu->Optie1, Qt::LeftButton, {}, centre(menu->Optie1));
        QVERIFY(ProbeActivity::hintsOn);
    }

    // Down goes through all fourteen languages in their fixed order, the four
    // first and then the others by their own names, and round to Dutch; up
    // goes back. The flag, the menu and Qt's own print dialog follow (Qt has
    // no Swedish; Norwegian takes Qt's Nynorsk).
    void languageArrowsGoRound() {
        const struct {
            const char* flag;
            const char16_t* name;
            const char16_t* print;
        } order[] = {
            {"vlagned", u"Nederlands", u"Afdrukken"},
            {"vlagduit", u"Deutsch", u"Drucken"},
            {"vlageng", u"English", u"Print"},
            {"vlagfrs", u"Français", u"Imprimer"},
            {"vlagcs", u"Čeština", u"Tisk"},
            {"vlagda", u"Dansk", u"Udskriv"},
            {"vlages", u"Español", u"Imprimir"},
            {"vlagit", u"Italiano", u"Stampa"},
            {"vlagnb", u"Norsk bokmål", u"Skriv ut"},
            {"vlagpl", u"Polski", u"Drukowanie"},
            {"vlagptbr", u"Português (Brasil)", u"Imprimir"},
            {"vlagsv", u"Svenska", u"Print"},
            {"vlagtr", u"Türkçe", u"Yazdır"},
            {"vlaguk", u"Українська", u"Друк"},
        };
        const int count = int(std::size(order));
        for (int step = 1; step <= count; ++step) {
            clickDown();
            const auto& expected = order[step % count];
            QCOMPARE(int(Taal), step % count);
            QCOMPARE(Tekst("language.name"), QString::fromUtf16(expected.name));
            QCOMPARE(
                menu->ImgVlag->Picture().Image(),
                Resources::LoadBitmap(QLatin1String(expected.flag), menu->ImgVlag->size()).Image());
            QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"),
                     QString::fromUtf16(expected.print));
            QCOMPARE(testsupport::Unmarked(menu->Bestand1->title()), TaalTekst(10).trimmed());
        }
        QTest::mouseClick(menu->SpnTaal->UpButton(), Qt::LeftButton);
        QCOMPARE(int(Taal), count - 1);
        QCOMPARE(testsupport::Unmarked(menu->Bestand1->title()), TaalTekst(10).trimmed());
        QCOMPARE(testsupport::Unmarked(menu->Stoppen2->text()), QStringLiteral("Вийти з програми"));
    }

    // The flag is what a child clicks: a click (or Space on it) goes to the
    // next language, as the down arrow does.
    void flagGoesToTheNextLanguage_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("a click") << false;
        QTest::newRow("Space") << true;
    }
    void flagGoesToTheNextLanguage() {
        QFETCH(bool, byKey);
        for (int i = 0; i < 2; ++i) {
            const int next = NextLanguage(Taal);
            if (byKey)
                QTest::keyClick(menu->ImgVlag, Qt::Key_Space);
            else
                QTest::mouseClick(menu->ImgVlag, Qt::LeftButton, {}, centre(menu->ImgVlag));
            QCOMPARE(int(Taal), next);
            QCOMPARE(testsupport::Unmarked(menu->Bestand1->title()), TaalTekst(10).trimmed());
        }
    }

    void languageSurvivesARestart() {
        clickDown();
        clickDown(); // English
        stop();
        // Taal is global and outlives the menu. Set back to Dutch here, it can become 2 again
        // through the settings file and not by being left over.
        Taal = 0;
        start();
        QCOMPARE(int(Taal), 2);
        QCOMPARE(testsupport::Unmarked(menu->Stoppen1->text()), QStringLiteral("New"));
        QCOMPARE(menu->Optie1->Hint(), QStringLiteral("Colouring in a drawing."));
    }

    void menuTextsFollowTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("restart");
        QTest::newRow("nl") << 0 << "Help"
                            << "HelpInformatie"
                            << "Opnieuw";
        QTest::newRow("de") << 1 << "Hilfe"
                            << "Hilfe-Informationen"
                            << "Neu";
        QTest::newRow("en") << 2 << "Help"
                            << "Help information"
                            << "New";
        QTest::newRow("fr") << 3 << "Aide"
                            << "Index"
                            << "Recommencer";
    }
    void menuTextsFollowTheLanguage() {
        QFETCH(int, language);
        QFETCH(QString, help);
        QFETCH(QString, index);
        QFETCH(QString, restart);
        for (int i = 0; i < language; ++i)
            clickDown();
        // The Help menu's caption is its word; the 14 blanks after it are
        // room in the bar, not part of the title a screen reader speaks.
        // Every caption carries one underlined letter.
        QCOMPARE(testsupport::Unmarked(menu->Help1->title()), help);
        QCOMPARE(menu->MainMenu1->property(kMenuTitleBlanks).toMap().value(help), QVariant(14));
        const QFontMetrics metrics(menu->MainMenu1->font());
        QVERIFY(menu->MainMenu1->actionGeometry(menu->Help1->menuAction()).width() >
                metrics.horizontalAdvance(help + QString(14, QLatin1Char(' '))));
        QCOMPARE(testsupport::Unmarked(menu->WindowsHelp1->text()), index);
        QCOMPARE(testsupport::Unmarked(menu->Stoppen1->text()), restart);
        QCOMPARE(menu->gauge8->Hint(), TaalTekst(31));
        QCOMPARE(menu->SBRed->Hint(), menu->PnlBlue->Hint());
        QCOMPARE(menu->Help1->title().count(QLatin1Char('&')), 1);
    }

    // Each menu title, and each item within its menu, has an underlined
    // letter of its own in every language; Alt and that letter open the menu.
    void menuBarAcceleratorsInEveryLanguage_data() { AddLanguageRows(); }
    void menuBarAcceleratorsInEveryLanguage() {
        QFETCH(int, language);
        for (int i = 0; i < language; ++i)
            clickDown();
        const auto letters = [](const QList<QAction*>& row) {
            QStringList out;
            for (QAction* a : row) {
                if (a->isSeparator())
                    continue;
                const QString t = a->text();
                const qsizetype at = t.indexOf(QLatin1Char('&'));
                out << (at >= 0 && at + 1 < t.size() ? t.mid(at + 1, 1).toLower() : QString());
            }
            return out;
        };
        for (const QList<QAction*>& row : {menu->MainMenu1->actions(), menu->Bestand1->actions(),
                                           menu->Opties1->actions(), menu->Help1->actions()}) {
            const QStringList marks = letters(row);
            QVERIFY2(!marks.contains(QString()), qPrintable(marks.join(',')));
            QCOMPARE(QSet<QString>(marks.begin(), marks.end()).size(), marks.size());
        }
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        const QString title = menu->Opties1->title();
        const QChar letter = title.at(title.indexOf(QLatin1Char('&')) + 1).toLower();
        // The letter as a keyboard of the language types it (Cyrillic, too).
        QTest::sendKeyEvent(QTest::Click, menu, Qt::Key(letter.toUpper().unicode()),
                            QString(letter), Qt::AltModifier);
        QTRY_VERIFY(menu->Opties1->isVisible());
        QTest::keyClick(menu->Opties1, Qt::Key_Escape);
        QTRY_VERIFY(!menu->Opties1->isVisible());
    }

    // Tab visits every control a mouse presses, row by row; Shift+Tab goes
    // back; Enter and Space press.
    void tabVisitsEveryControl() {
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QCOMPARE(menu->focusWidget(), menu->Optie1);
        QList<QWidget*> order;
        for (int n = 2; n <= 8; ++n)
            order << menu->ActivityButton(n);
        order << menu->SpnTaal << menu->ImgVlag << menu->PnlBlue << menu->SBBlauw << menu->PnlLime
              << menu->SBLime << menu->PnlRed << menu->SBRed << menu->BtnNivo1 << menu->BtnNivo2
              << menu->BtnNivo3 << menu->BtnHint << menu->BtnMuziek << menu->BtnVuil
              << menu->BtnStop << menu->Optie1;
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(menu->BtnStop));
        // Level 3 by the keyboard brings the timer into the row.
        menu->BtnNivo3->setFocus(Qt::TabFocusReason);
        QTest::keyClick(menu->BtnNivo3, Qt::Key_Space);
        QVERIFY(menu->BtnNivo3->Down() && menu->SpnTimer->Visible());
        QTest::keyClick(menu->BtnNivo3, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->parentWidget() == menu->SpnTimer ||
                     QApplication::focusWidget() == menu->SpnTimer,
                 true);
        // The arrows go along the row of activities, Enter starts one.
        menu->Optie1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(menu->Optie1, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), menu->optie5);
        QTest::keyClick(menu->optie5, Qt::Key_Up);
        QTest::keyClick(menu->Optie1, Qt::Key_Right);
        QTest::keyClick(menu->optie2, Qt::Key_Right);
        QTest::keyClick(menu->optie3, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), menu->optie4);
        QTest::keyClick(menu->optie4, Qt::Key_Return);
        QTRY_COMPARE(menu->gauge4->Progress(), 10);
        // The language arrows by the keys.
        menu->SpnTaal->setFocus(Qt::TabFocusReason);
        QTest::keyClick(menu->SpnTaal, Qt::Key_Down);
        QCOMPARE(int(Taal), 1);
        QTest::keyClick(menu->SpnTaal, Qt::Key_Up);
        QCOMPARE(int(Taal), 0);
    }

    // Every control has a role and a name in the language of the menu, and
    // the names follow a switch of the language.
    void accessibleNamesInTwoLanguages_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("blue");
        QTest::newRow("nl") << 0 << "Nederlands"
                            << "blauw";
        QTest::newRow("en") << 2 << "English"
                            << "blue";
    }
    void accessibleNamesInTwoLanguages() {
        QFETCH(int, language);
        QFETCH(QString, flag);
        QFETCH(QString, blue);
        for (int i = 0; i < language; ++i)
            QTest::keyClick(menu->SpnTaal, Qt::Key_Down);
        menu->Gauge2->SetProgress(30);
        const auto a = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w); };
        const auto name = [&](QWidget* w) { return a(w)->text(QAccessible::Name); };
        for (int n = 1; n <= 8; ++n) {
            QCOMPARE(a(menu->ActivityButton(n))->role(), QAccessible::Button);
            QCOMPARE(name(menu->ActivityButton(n)), Tekst(Activity(n).titleKey));
            QCOMPARE(a(menu->ActivityGauge(n))->role(), QAccessible::ProgressBar);
            QCOMPARE(name(menu->ActivityGauge(n)), Tekst(Activity(n).titleKey));
        }
        // A bar that only shows its value says it, and offers no way to change it.
        QVERIFY(!a(menu->Gauge2)->valueInterface());
        QVERIFY(a(menu->Gauge2)->text(QAccessible::Description).endsWith(QStringLiteral("30 %")));
        // The main window is the program's frame, not a dialog.
        QCOMPARE(a(menu)->role(), QAccessible::Window);
        QCOMPARE(a(menu->ImgVlag)->role(), QAccessible::Button);
        QCOMPARE(name(menu->ImgVlag), flag);
        QCOMPARE(name(menu->PnlBlue), blue);
        QCOMPARE(a(menu->PnlBlue)->role(), QAccessible::Button);
        QCOMPARE(name(menu->SBBlauw), blue);
        QCOMPARE(a(menu->SBBlauw)->role(), QAccessible::Slider);
        QCOMPARE(a(menu->SBBlauw)->valueInterface()->currentValue().toInt(), 127);
        QCOMPARE(a(menu->SpnTimer)->role(), QAccessible::SpinBox);
        // On/off buttons are toggles: the levels a group of radio buttons,
        // hints and music check boxes.
        for (auto [w, role] : std::initializer_list<std::pair<QWidget*, QAccessible::Role>>{
                 {menu->BtnNivo1, QAccessible::RadioButton},
                 {menu->BtnNivo2, QAccessible::RadioButton},
                 {menu->BtnNivo3, QAccessible::RadioButton},
                 {menu->BtnHint, QAccessible::CheckBox},
                 {menu->BtnMuziek, QAccessible::CheckBox},
                 {menu->BtnVuil, QAccessible::Button},
                 {menu->BtnStop, QAccessible::Button}}) {
            QCOMPARE(a(w)->role(), role);
            QCOMPARE(name(w), w->toolTip().trimmed());
            QVERIFY(!name(w).isEmpty());
        }
        QCOMPARE(name(menu->BtnStop), TaalTekst(5));
        // The language switch says the language that is on, its arrows where
        // they go; what it does is its description.
        QCOMPARE(a(menu->SpnTaal)->role(), QAccessible::Button);
        QCOMPARE(name(menu->SpnTaal), flag);
        QCOMPARE(a(menu->SpnTaal)->text(QAccessible::Description),
                 menu->SpnTaal->toolTip().trimmed());
        QCOMPARE(name(menu->SpnTaal->UpButton()), Tekst("language.previous"));
        QCOMPARE(name(menu->SpnTaal->DownButton()), Tekst("language.next"));
        QVERIFY(name(menu->SpnTaal->DownButton()) != name(menu->SpnTaal->UpButton()));
        // A change of language is announced in the new language.
        QCOMPARE(LastAnnouncement(menu), language ? flag : QString());
        QVERIFY(a(menu->BtnNivo1)->state().checked);
    }

    void aboutBoxClosesOnAPressOutside() {
        QPointer<TFOver> box;
        QString line;
        // Queued beforehand, because trigger() does not return until the box is closed; the lambda
        // runs inside the box's own event loop. It may refer to box and line, which are still
        // alive as long as trigger() has not returned.
        QTimer::singleShot(0, this, [&] {
            box = qobject_cast<TFOver*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QTRY_COMPARE(box->LblStraat->Caption(), TaalTekst(124));
            line = box->windowTitle();
            // Well outside the box: the capture brings the press to it.
            QTest::mousePress(box, Qt::LeftButton, {}, QPoint(box->width() + 40, -30));
        });
        menu->Over1->trigger();
        QVERIFY(box.isNull() || !box->isVisible());
        QCOMPARE(line, QStringLiteral("Over"));
        // The box has to give up the mouse when it closes, or the menu would get no more clicks.
        QVERIFY(!QWidget::mouseGrabber());
        QVERIFY(menu->isVisible());
    }

    void aboutBoxLabelsInTheirRows_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("top");
        QTest::newRow("name") << "LblNaam" << 16;
        QTest::newRow("street") << "LblStraat" << 32;
        QTest::newRow("town") << "LblPlaats" << 48;
        QTest::newRow("telephone") << "LblTel" << 74;
        QTest::newRow("fax") << "LblFax" << 90;
        QTest::newRow("internet") << "Label1" << 118;
        QTest::newRow("e-mail") << "LblEmail" << 136;
    }
    void aboutBoxLabelsInTheirRows() {
        QFETCH(QString, label);
        QFETCH(int, top);
        TFOver box;
        const std::map<QString, Label*> labels = {
            {"LblNaam", box.LblNaam},  {"LblStraat", box.LblStraat}, {"LblPlaats", box.LblPlaats},
            {"LblTel", box.LblTel},    {"LblFax", box.LblFax},       {"Label1", box.Label1},
            {"LblEmail", box.LblEmail}};
        const QRect r = box.DesignRect(labels.at(label));
        QCOMPARE(r.top(), top);
        // Centred on the panel.
        QCOMPARE(r.left() + r.right() + 1, box.DesignRect(box.Panel1).width());
        // A screen reader reads what it shows (its texts are set as it shows).
        box.show();
        QTRY_VERIFY(!box.LblFax->Caption().isEmpty());
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(labels.at(label));
        QCOMPARE(a->role(), QAccessible::StaticText);
        QVERIFY(!a->text(QAccessible::Name).isEmpty());
        QCOMPARE(a->text(QAccessible::Name), labels.at(label)->Caption().trimmed());
    }

    // The click beep sounds, with the music button down, for the activity
    // buttons, the levels, hints, help, restart, stop and the language
    // arrows; never for the colours and the about item; never with the
    // music button up.
    void clickBeep_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("beepsWithMusic");
        QTest::newRow("activity button") << "activity" << 1;
        QTest::newRow("level button") << "level button" << 1;
        QTest::newRow("level menu item") << "level item" << 1;
        QTest::newRow("hint button") << "hint" << 1;
        QTest::newRow("help") << "help" << 1;
        QTest::newRow("restart") << "restart" << 1;
        QTest::newRow("stop, answered No") << "stop" << 1;
        QTest::newRow("language arrow") << "language" << 1;
        QTest::newRow("colour panel") << "panel" << 0;
        QTest::newRow("scroll bar") << "scroll bar" << 0;
        QTest::newRow("about item") << "about" << 0;
    }
    void clickBeep() {
        QFETCH(QString, control);
        QFETCH(int, beepsWithMusic);
        int beeps = 0;
        SetBeepHook([&beeps] { ++beeps; });
        auto use = [&] {
            if (control == QLatin1String("activity"))
                QTest::mouseClick(menu->optie4, Qt::LeftButton, {}, centre(menu->optie4));
            else if (control == QLatin1String("level button"))
                QTest::mouseClick(menu->BtnNivo2, Qt::LeftButton, {}, centre(menu->BtnNivo2));
            else if (control == QLatin1String("level item"))
                menu->MNivo3->trigger();
            else if (control == QLatin1String("hint"))
                QTest::mouseClick(menu->BtnHint, Qt::LeftButton, {}, centre(menu->BtnHint));
            else if (control == QLatin1String("help"))
                menu->WindowsHelp1->trigger();
            else if (control == QLatin1String("restart"))
                QTest::mouseClick(menu->BtnVuil, Qt::LeftButton, {}, centre(menu->BtnVuil));
            else if (control == QLatin1String("stop"))
                QTest::mouseClick(menu->BtnStop, Qt::LeftButton, {}, centre(menu->BtnStop));
            else if (control == QLatin1String("language"))
                clickDown();
            else if (control == QLatin1String("panel"))
                QTest::mouseClick(menu->PnlRed, Qt::LeftButton, {}, centre(menu->PnlRed));
            else if (control == QLatin1String("scroll bar"))
                menu->SBLime->SetPosition(menu->SBLime->Position() + 20);
            else if (control == QLatin1String("about")) {
                QTimer::singleShot(0, this, [] {
                    if (QWidget* box = QApplication::activeModalWidget())
                        box->close();
                });
                menu->Over1->trigger();
            }
        };
        use();
        QCOMPARE(beeps, 0);
        QTest::mouseClick(menu->BtnMuziek, Qt::LeftButton, {}, centre(menu->BtnMuziek));
        QCOMPARE(beeps, 1); // the music button always beeps
        beeps = 0;
        use();
        QCOMPARE(beeps, beepsWithMusic);
        // The menu hears the sound mode where every window does: off in the
        // hub is off, whatever the button shows.
        hub->Sound.SetSoundMode(2);
        beeps = 0;
        use();
        QCOMPARE(beeps, 0);
        hub->Sound.SetSoundMode(1);
        SetBeepHook(nullptr);
        if (HelpViewer::Instance())
            HelpViewer::Instance()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A settings file that cannot be read is told once per run, as what it
    // is, in the window's language, over a menu that is whole (its flag,
    // levels 2 and 3); a language change says nothing more, and the file in
    // its place is never written.
    void unreadableSettingsFileIsToldOnce_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("words");
        QTest::newRow("directory, English") << "dir"
                                            << "en_GB"
                                            << "cannot be read";
        QTest::newRow("FIFO, German") << "fifo"
                                      << "de_DE"
                                      << "kann nicht gelesen werden";
        QTest::newRow("link to /dev/zero, French") << "zero"
                                                   << "fr_FR"
                                                   << "ne peut pas être lu";
        QTest::newRow("link loop, Dutch") << "loop"
                                          << "nl_NL"
                                          << "kan niet gelezen worden";
        QTest::newRow("1 GB, English") << "huge"
                                       << "en_GB"
                                       << "cannot be read";
    }
    void unreadableSettingsFileIsToldOnce() {
        QFETCH(QString, kind);
        QFETCH(QString, locale);
        QFETCH(QString, words);
        stop();
        QFile::remove(iniPath());
        const QByteArray name = QFile::encodeName(iniPath());
        if (kind == QLatin1String("dir"))
            QVERIFY(QDir().mkpath(iniPath()));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else if (kind == QLatin1String("zero"))
            QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
        else if (kind == QLatin1String("loop"))
            QCOMPARE(::symlink(name.constData(), name.constData()), 0);
        else {
            QFile huge(iniPath());
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(1) << 30));
        }
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        boxes.clear();
        bool wholeBehind = false;
        testsupport::TestBoxes().answer = [this, &wholeBehind](const MessageBoxRequest& r) {
            boxes.push_back(r);
            wholeBehind = !menu->ImgVlag->Picture().Empty() && menu->BtnNivo2->Enabled() &&
                          menu->BtnNivo3->Enabled() && menu->MNivo3->isEnabled();
            return answer;
        };
        const struct Restore {
            MainMenuTest* test;
            ~Restore() {
                testsupport::TestBoxes().answer = [t = test](const MessageBoxRequest& r) {
                    t->boxes.push_back(r);
                    return t->answer;
                };
            }
        } restore{this};
        start();
        QLocale::setDefault(before);
        QCOMPARE(boxes.size(), std::size_t(1));
        QVERIFY2(boxes[0].text.contains(words), qPrintable(boxes[0].text));
        QVERIFY(boxes[0].text.contains(iniPath()));
        QVERIFY(wholeBehind);
        clickDown();
        clickDown();
        QCOMPARE(boxes.size(), std::size_t(1));
        const QFileInfo after(iniPath());
        QCOMPARE(after.isDir(), kind == QLatin1String("dir"));
        QCOMPARE(after.isSymLink(), kind == QLatin1String("zero") || kind == QLatin1String("loop"));
        if (kind == QLatin1String("huge"))
            QCOMPARE(after.size(), qint64(1) << 30);
        QFile::remove(iniPath());
        QDir(iniPath()).removeRecursively();
    }

    // A write that fails is told once, in the window's language, and the
    // program plays on; the file keeps its bytes.
    void failedWriteIsToldOnceInTheWindowsLanguage() {
        stop();
        writeIni("[SMODDER]\nTaal=1\nData=/no/such/place\nPWrd=Geheim\n");
        boxes.clear();
        FileWritingForTesting::FailAt(FileWritingForTesting::Step::Sync);
        start();
        clickDown();
        clickDown();
        FileWritingForTesting::FailAt(FileWritingForTesting::Step::None);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].text, QStringLiteral("Schreiben nach %1 nicht möglich").arg(iniPath()));
        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("[SMODDER]\nTaal=1\nData=/no/such/place\nPWrd=Geheim\n"));
    }

    void lowMemoryAsksInDutch() {
        stop();
        writeIni("[SMODDER]\nTaal=2\n");
        freeResources = {10, 10, 10};
        boxes.clear();
        answer = mbNo;
        start();
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].text, QStringLiteral("Not enough memory. Stop ?"));
        QCOMPARE(boxes[0].title, QStringLiteral("Bevestigen"));
        QCOMPARE(boxes[0].buttons[0].caption, QStringLiteral("&Ja"));
        QCOMPARE(int(Taal), 2); // and the start went on
    }

    // After an activity the keyboard focus rests on its button, never on
    // restart: a Space then starts the activity again and empties no bar.
    // At the start it rests on the first activity.
    void focusReturnsToTheActivityPlayed() {
        QCOMPARE(menu->focusWidget(), menu->Optie1);
        QTest::mouseClick(menu->Optie1, Qt::LeftButton, {}, centre(menu->Optie1));
        QTest::mouseClick(menu->optie4, Qt::LeftButton, {}, centre(menu->optie4));
        QCOMPARE(menu->focusWidget(), menu->optie4);
        // The Space goes to whatever has the focus. Activity 4 rises from 10 to 20 and activity 1
        // keeps its 10, so the key started an activity and did not press restart.
        QTest::keyClick(menu->focusWidget(), Qt::Key_Space);
        QCOMPARE(menu->Gauge1->Progress(), 10);
        QCOMPARE(menu->gauge4->Progress(), 20);
        QCOMPARE(menu->focusWidget(), menu->optie4);
    }

    // Under a window manager's title bar the whole menu fits on the screen,
    // its bottom row (levels to stop) included, also at 640 x 480.
    void underATitleBarTheMenuFitsWhole() {
        stop();
        const QMargins frame(1, 20, 1, 1);
        // The frame has to be set before the start, because the window takes its size and place
        // then. It is withdrawn right after, before the checks, so that a failing one does not
        // pass it on to later tests.
        SetWindowFrameForTesting(frame);
        start();
        SetWindowFrameForTesting(std::nullopt);
        // pos() is the corner of the frame, while size() is the window without it. The margins add
        // 1 + 1 to the width and 20 + 1 to the height, which gives the whole area taken up on the
        // screen.
        const QRect framed(menu->pos(), menu->size().grownBy(frame));
        QVERIFY(ScreenAvailableGeometry().contains(framed));
        for (QWidget* w : std::initializer_list<QWidget*>{menu->BtnNivo1, menu->BtnStop})
            QVERIFY(menu->rect().contains(w->geometry()));
        QVERIFY(menu->Optie1->geometry().top() >= menu->MainMenu1->geometry().bottom());
        // Equal limits mean that the window cannot be resized by hand.
        QCOMPARE(menu->minimumSize(), menu->maximumSize());
    }

    void windowFollowsTheScreen() {
        // Inside this slot the name stands for the button's rectangle and hides the method stop().
        const QRect stop = menu->BtnStop->geometry();
        if (ScreenWidth() == 640) {
            QVERIFY(!menu->Maximised());
            QCOMPARE(menu->Scale(), 1.0);
            QCOMPARE(menu->width(), 640);
            // The design has 442 rows below the menu bar; the height of the bar itself depends on
            // the font, so it is asked for.
            QCOMPARE(menu->height(), 442 + menu->MainMenu1->height());
        } else {
            QVERIFY(menu->Maximised());
            // The smaller ratio counts, so that the design fits both ways: 1366 x 768 gives 2.13
            // across and 1.6 down, so 1.6, and the stop button of 65 x 45 becomes 104 x 72.
            QCOMPARE(menu->Scale(), std::min(ScreenWidth() / 640.0, ScreenHeight() / 480.0));
            QCOMPARE(stop.size(), QSize(qRound(65 * menu->Scale()), qRound(45 * menu->Scale())));
        }
        QCOMPARE(stop, menu->ToWidget(QRect(552, 381, 65, 45)));
        // Nothing hides under the menu bar or beyond the window.
        QVERIFY(menu->Optie1->geometry().top() >= menu->MainMenu1->geometry().bottom());
        QVERIFY(menu->rect().contains(stop));
    }
};

SMODDER_TEST_MAIN(MainMenuTest)
#include "main_menu_test.moc"
