// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1024x768
#include <QLineEdit>
#include <QSet>
#include <QStyle>

#include "platform/graphics/resources.h"
#include "platform/widgets/controls/edit.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/label.h"
#include "platform/widgets/controls/paint_box.h"
#include "platform/widgets/controls/pro_panel.h"
#include "platform/widgets/controls/progress_bar_3d.h"
#include "platform/widgets/controls/scroll_bar.h"
#include "platform/widgets/controls/speed_button.h"
#include "platform/widgets/controls/spin_button.h"
#include "platform/widgets/controls/spin_edit.h"
#include "platform/widgets/controls/switch.h"
#include "platform/widgets/controls/timer.h"
#include "platform/widgets/form.h"
#include "platform/widgets/screen.h"
#include "support/test_main.h"

namespace {

// A 640 x 480 window adapted to the test screen, kept after closing.
class TestForm : public Form {
  public:
    TestForm() : Form(nullptr, 640, 480) {
        SetFreeOnClose(false);
        AdaptToScreen();
    }
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

QSet<QRgb> coloursIn(const QImage& image) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            seen.insert(image.pixel(x, y) | 0xFF000000u);
    return seen;
}

} // namespace

class ControlsTest : public QObject {
    Q_OBJECT
  private slots:
    void speedButtonGroups_data() {
        QTest::addColumn<QString>(
            "clicks");                     // buttons clicked in order: 0, 1, 2 of group 1; t alone
        QTest::addColumn<QString>("down"); // the down state of 0 1 2 t afterwards
        QTest::newRow("start") << ""
                               << "1000";
        QTest::newRow("second") << "1"
                                << "0100";
        QTest::newRow("third then first") << "20"
                                          << "1000";
        QTest::newRow("down one again stays down") << "11"
                                                   << "0100";
        QTest::newRow("toggle alone") << "t"
                                      << "1001";
        QTest::newRow("toggle alone twice") << "tt"
                                            << "1000";
        QTest::newRow("groups apart") << "t2"
                                      << "0011";
    }
    void speedButtonGroups() {
        QFETCH(QString, clicks);
        QFETCH(QString, down);
        TestForm form;
        QList<SpeedButton*> buttons;
        int handled = 0;
        for (int i = 0; i < 4; ++i) {
            auto* b = form.Add<SpeedButton>(nullptr, 14 + 71 * i, 381, 65, 45);
            b->SetGroupIndex(i < 3 ? 1 : 2);
            b->OnClick = [&] { ++handled; };
            buttons << b;
        }
        buttons[3]->SetAllowAllUp(true);
        buttons[0]->SetDown(true);
        form.show();
        for (QChar c : clicks)
            QTest::mouseClick(buttons[c == 't' ? 3 : c.digitValue()], Qt::LeftButton);
        QString state;
        for (SpeedButton* b : buttons)
            state += b->Down() ? '1' : '0';
        QCOMPARE(state, down);
        QCOMPARE(handled, clicks.size()); // every click runs the handler
    }

    void speedButtonRulesFromCode() {
        TestForm form;
        auto* a = form.Add<SpeedButton>(nullptr, 0, 0, 65, 45);
        auto* b = form.Add<SpeedButton>(nullptr, 70, 0, 65, 45);
        auto* plain = form.Add<SpeedButton>(nullptr, 140, 0, 65, 45);
        a->SetGroupIndex(1);
        b->SetGroupIndex(1);
        a->SetDown(true);
        b->SetDown(true);
        QVERIFY(!a->Down() && b->Down());
        b->SetDown(false); // the one down button of a group stays down
        QVERIFY(b->Down());
        plain->SetDown(true); // a button of no group never stays down
        QVERIFY(!plain->Down());
    }

    // A control is found, and cast, only as its own kind (or a kind it
    // derives from): a speed button's group never reaches a glyph button
    // beside it, a search for timers finds only timers.
    void controlsAreFoundOnlyAsTheirOwnKind() {
        TestForm form;
        auto* speed = form.Add<SpeedButton>(nullptr, 0, 0, 65, 45);
        auto* glyph = form.Add<GlyphButton>(nullptr, 70, 0, 65, 45);
        auto* image = form.Add<ImageControl>(nullptr, 0, 50, 30, 30);
        auto* box = form.Add<PaintBox>(nullptr, 40, 50, 30, 30);
        auto* panel = form.Add<ProPanel>(nullptr, 80, 50, 30, 30);
        auto* label = form.Add<Label>(nullptr, 120, 50, 30, 30);
        auto* bar = form.Add<ProgressBar3D>(nullptr, 160, 50, 30, 30);
        auto* scroll = form.Add<ScrollBar>(nullptr, 200, 50, 30, 30);
        auto* toggle = form.Add<Switch>(nullptr, 240, 50, 30, 30);
        auto* edit = form.Add<Edit>(nullptr, 280, 50, 30, 30);
        auto* spinEdit = form.Add<SpinEdit>(nullptr, 320, 50, 30, 30);
        auto* arrows = form.Add<SpinButton>(nullptr, 360, 50, 30, 30);
        auto* timer = new Timer(&form);

        const auto only = [&form](auto* control, QList<QObject*> expected) {
            using Kind = std::remove_pointer_t<decltype(control)>;
            QList<QObject*> found;
            for (Kind* k : form.findChildren<Kind*>())
                found.append(k);
            return QSet<QObject*>(found.begin(), found.end()) ==
                   QSet<QObject*>(expected.begin(), expected.end());
        };
        QVERIFY(only(speed, {speed}));
        QVERIFY(only(glyph, {glyph}));
        QVERIFY(only(image, {image, box})); // a paint box is an image control
        QVERIFY(only(box, {box}));
        QVERIFY(only(panel, {panel}));
        QVERIFY(only(label, {label}));
        QVERIFY(only(bar, {bar}));
        QVERIFY(only(scroll, {scroll}));
        QVERIFY(only(toggle, {toggle}));
        QVERIFY(only(edit, {edit}));
        QVERIFY(only(spinEdit, {spinEdit}));
        QVERIFY(only(arrows, {arrows}));
        QVERIFY(only(timer, {timer}));
        QVERIFY(!qobject_cast<SpeedButton*>(glyph));
        QVERIFY(!qobject_cast<GlyphButton*>(speed));
        QVERIFY(!qobject_cast<Timer*>(speed));

        // A speed button put down in its group leaves a glyph button of the
        // same parent untouched.
        speed->SetGroupIndex(1);
        speed->SetAllowAllUp(true);
        speed->SetDown(true);
        QVERIFY(speed->Down());
        QCOMPARE(glyph->ModalResult(), 0);
    }

    void progressBarIgnoresValuesOutsideItsRange_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("inside") << 70 << 70;
        QTest::newRow("minimum") << 0 << 0;
        QTest::newRow("maximum") << 100 << 100;
        QTest::newRow("above") << 110 << 40;
        QTest::newRow("below") << -1 << 40;
    }
    void progressBarIgnoresValuesOutsideItsRange() {
        QFETCH(int, value);
        QFETCH(int, expected);
        TestForm form;
        auto* bar = form.Add<ProgressBar3D>(nullptr, 32, 128, 121, 20);
        bar->SetProgress(40);
        bar->SetProgress(value);
        QCOMPARE(bar->Progress(), expected);
    }

    void progressBarPaintsItsShare_data() {
        QTest::addColumn<bool>("vertical");
        QTest::newRow("horizontal") << false;
        QTest::newRow("vertical") << true;
    }
    void progressBarPaintsItsShare() {
        QFETCH(bool, vertical);
        TestForm form;
        auto* bar =
            form.Add<ProgressBar3D>(nullptr, 32, 128, vertical ? 20 : 121, vertical ? 121 : 20);
        bar->SetVertical(vertical);
        bar->SetBarColor(clBlue);
        bar->SetBackColor(clAqua);
        bar->SetProgress(50);
        form.show();
        const QImage shot = bar->grab().toImage();
        const QRect filled = bar->BarRect();
        QVERIFY(!filled.isEmpty());
        // Filled from the left, or from the bottom, up to half of the inside.
        const QPoint inFill = vertical ? QPoint(filled.center().x(), filled.bottom())
                                       : QPoint(filled.left(), filled.center().y());
        const QPoint pastFill = vertical ? QPoint(filled.center().x(), filled.top() - 1)
                                         : QPoint(filled.right() + 1, filled.center().y());
        QCOMPARE(QColor(shot.pixel(inFill)), ToQColor(clBlue));
        QCOMPARE(QColor(shot.pixel(pastFill)), ToQColor(clAqua));
        const int inside = vertical ? bar->height() : bar->width();
        const int length = vertical ? filled.height() : filled.width();
        QVERIFY(qAbs(2 * length - (inside - 6 * ScaledLength(bar, 1))) <= 1);
    }

    void scrollBarChangeRunsOnlyOnARealChange() {
        TestForm form;
        auto* bar = form.Add<ScrollBar>(nullptr, 534, 332, 74, 33);
        bar->SetMax(255);
        bar->SetLargeChange(20);
        bar->SetPosition(127);
        int changes = 0;
        bar->OnChange = [&] { ++changes; };
        form.show();

        bar->SetPosition(127);
        QCOMPARE(changes, 0);
        bar->SetPosition(255);
        QCOMPARE(changes, 1);
        bar->SetPosition(300); // clamped to the maximum it already has
        QCOMPARE(changes, 1);
        // The arrow at the left end steps by the small change.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(2, bar->height() / 2));
        QCOMPARE(bar->Position(), 254);
        QCOMPARE(changes, 2);
    }

    void scrollBarTrackAndThumb() {
        TestForm form;
        auto* bar = form.Add<ScrollBar>(nullptr, 301, 332, 76, 33);
        bar->SetMax(255);
        bar->SetLargeChange(20);
        bar->SetPosition(127);
        form.show();
        const int y = bar->height() / 2;
        // The track pages towards the press.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->ThumbRect().right() + 2, y));
        QCOMPARE(bar->Position(), 147);
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->ThumbRect().left() - 2, y));
        QCOMPARE(bar->Position(), 127);
        // The thumb dragged to either end reaches Max and Min.
        for (int target : {255, 0}) {
            const QPoint grip = bar->ThumbRect().center();
            QTest::mousePress(bar, Qt::LeftButton, {}, grip);
            const QPoint end(target ? bar->width() + 40 : -40, y);
            QMouseEvent move(QEvent::MouseMove, end, bar->mapToGlobal(end), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &move);
            QTest::mouseRelease(bar, Qt::LeftButton, {}, end);
            QCOMPARE(bar->Position(), target);
        }
        bar->SetMax(100); // a smaller range brings the position along
        QCOMPARE(bar->Position(), 0);
        bar->SetMin(200); // above the maximum: refused
        QCOMPARE(bar->Min(), 0);
    }

    void spinEditReadsTypedText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::newRow("inside") << "120" << 120;
        QTest::newRow("above") << "9999" << 500;
        QTest::newRow("below") << "5" << 10;
        QTest::newRow("negative") << "-20" << 10;
        QTest::newRow("empty") << "" << 10;
        QTest::newRow("no number") << "abc" << 10;
        QTest::newRow("huge") << "99999999999999999999" << 10;
    }
    void spinEditReadsTypedText() {
        QFETCH(QString, typed);
        QFETCH(int, value);
        TestForm form;
        auto* spin = form.Add<SpinEdit>(nullptr, 253, 384, 64, 39);
        spin->SetMinValue(10);
        spin->SetMaxValue(500);
        spin->SetIncrement(10);
        spin->SetValue(60);
        QCOMPARE(spin->Value(), 60);
        // The text as it stands in the field, whatever the field let through.
        spin->findChild<QLineEdit*>()->setText(typed);
        QCOMPARE(spin->Value(), value);
    }

    void timerEnableAndInterval() {
        TestForm form;
        Timer timer(&form);
        int ticks = 0;
        timer.OnTimer = [&] { ++ticks; };
        QVERIFY(!timer.Enabled() && !timer.Running());
        timer.SetInterval(1);
        timer.SetEnabled(true);
        QVERIFY(timer.Running());
        QTRY_VERIFY(ticks >= 2);
        timer.SetEnabled(false);
        QVERIFY(!timer.Running());
        const int stopped = ticks;
        QTest::qWait(20);
        QCOMPARE(ticks, stopped);
        timer.SetInterval(0); // an interval of 0 never runs
        timer.SetEnabled(true);
        QVERIFY(!timer.Running());
    }

    void imageRepaintsWhenItsBitmapChanges() {
        TestForm form;
        auto* image = form.Add<ImageControl>(nullptr, 6, 6, 346, 418);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The bitmap has the control's (scaled) size.
        QCOMPARE(QSize(image->Picture().Width(), image->Picture().Height()), image->size());
        PaintCounter counter;
        image->installEventFilter(&counter);
        QCoreApplication::processEvents();
        counter.paints = 0;

        Canvas& canvas = image->Picture().GetCanvas();
        canvas.BrushColor = clRed;
        canvas.FillRect({0, 0, 10, 10});
        QTRY_VERIFY(counter.paints > 0);
        QCOMPARE(QColor(image->grab().toImage().pixel(5, 5)), ToQColor(clRed));

        // A loaded picture is watched the same way.
        image->LoadPicture(Bitmap(20, 20, clLime));
        QCoreApplication::processEvents();
        counter.paints = 0;
        image->Picture().GetCanvas().SetPixel(1, 1, clBlue);
        QTRY_VERIFY(counter.paints > 0);
    }

    void stretchedImageStaysExact() {
        TestForm form;
        auto* image = form.Add<ImageControl>(nullptr, 56, 333, 52, 32);
        Bitmap two(2, 1, clBlack);
        two.GetCanvas().SetPixel(1, 0, clWhite);
        image->LoadPicture(two);
        image->SetStretch(true);
        form.show();
        const QImage shot = image->grab().toImage();
        QCOMPARE(coloursIn(shot), QSet<QRgb>({0xFF000000u, 0xFFFFFFFFu}));
        QCOMPARE(QColor(shot.pixel(0, 0)), QColor(Qt::black));
        QCOMPARE(QColor(shot.pixel(shot.width() - 1, shot.height() - 1)), QColor(Qt::white));
    }

    void clicksOnPlainControls() {
        TestForm form;
        auto* panel = form.Add<ProPanel>(nullptr, 3, 16, 360, 432);
        auto* image = form.Add<ImageControl>(panel, 6, 6, 100, 100);
        int panelDowns = 0, clicks = 0;
        QPoint at;
        Qt::MouseButton pressed = Qt::NoButton;
        panel->OnMouseDown = [&](Qt::MouseButton, int, int) { ++panelDowns; };
        image->OnMouseDown = [&](Qt::MouseButton b, int x, int y) {
            pressed = b;
            at = QPoint(x, y);
        };
        image->OnClick = [&] { ++clicks; };
        form.show();

        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(10, 12));
        QCOMPARE(clicks, 1);
        QTest::mousePress(image, Qt::RightButton, {}, QPoint(30, 40));
        QCOMPARE(pressed, Qt::RightButton);
        QCOMPARE(at, QPoint(30, 40)); // in the control's own pixels
        QTest::mouseRelease(image, Qt::RightButton, {}, QPoint(30, 40));
        QCOMPARE(clicks, 1); // only the left button clicks
        // Released outside: no click.
        QTest::mousePress(image, Qt::LeftButton, {}, QPoint(10, 12));
        QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(-5, 12));
        QCOMPARE(clicks, 1);
        QCOMPARE(panelDowns, 0); // the press stays with the control under the mouse
    }

    void switchRunsItsHandlersOnChange() {
        TestForm form;
        auto* sw = form.Add<Switch>(nullptr, 528, 8, 33, 49);
        QString log;
        sw->OnOn = [&] { log += '+'; };
        sw->OnOff = [&] { log += '-'; };
        form.show();
        QTest::mouseClick(sw, Qt::LeftButton);
        QVERIFY(sw->On());
        QTest::mouseClick(sw, Qt::LeftButton);
        sw->SetOn(false); // already off: nothing runs
        sw->SetOn(true);
        QCOMPARE(log, QStringLiteral("+-+"));
    }

    void disabledButtonDoesNothing() {
        TestForm form;
        auto* button = form.Add<GlyphButton>(nullptr, 552, 400, 65, 49);
        int clicks = 0;
        button->OnClick = [&] { ++clicks; };
        button->SetEnabled(false);
        form.show();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 0);
    }

    // A glyph nothing recolours is held in its 16-colour form, a quarter of
    // the memory, and shows as the same picture held whole does, enabled
    // and greyed.
    void aGlyphIsHeldInSixteenColours() {
        TestForm form;
        auto* indexed = form.Add<GlyphButton>(nullptr, 10, 10, 121, 117);
        indexed->SetGlyph(QStringLiteral("optie3"));
        auto* whole = form.Add<GlyphButton>(nullptr, 160, 10, 121, 117);
        whole->SetGlyph(QStringLiteral("optie3"), [](Bitmap&) {});
        form.show();
        QCOMPARE(indexed->Glyph().Image().format(), QImage::Format_Indexed8);
        QCOMPARE(whole->Glyph().Image().format(), QImage::Format_RGB32);
        for (bool enabled : {true, false}) {
            indexed->SetEnabled(enabled);
            whole->SetEnabled(enabled);
            QCOMPARE(indexed->grab().toImage(), whole->grab().toImage());
        }
    }

    // Every control on one window, as the menu and the activities use them.
    // With SMODDER_GRAB_DIR set, the window is saved there as a PNG to look at.
    void gallery() {
        TestForm form;
        form.SetColor(0x7F7F7F);
        form.SetFont(&form, Form::DesignFont(QStringLiteral("Arial"), 13, true));
        const char* options[] = {"optie1", "optie2", "optie3", "optie4"};
        for (int i = 0; i < 4; ++i) {
            auto* b = form.Add<SpeedButton>(nullptr, 32 + 152 * i, 8, 121, 117);
            b->SetGlyph(QString::fromLatin1(options[i]));
            auto* g = form.Add<ProgressBar3D>(nullptr, 32 + 152 * i, 128, 121, 20);
            g->SetBarColor(clBlue);
            g->SetBackColor(clAqua);
            g->SetProgress(30 * i);
        }
        auto* spin = form.Add<SpinButton>(nullptr, 24, 172, 33, 32);
        spin->SetHint(QStringLiteral("Taal"));
        auto* flag = form.Add<ImageControl>(nullptr, 56, 172, 52, 32);
        flag->LoadPicture(Resources::LoadBitmap(QStringLiteral("vlagned")));
        flag->SetStretch(true);
        const TColor pots[] = {clBlue, clLime, clRed};
        ProPanel* limePot = nullptr;
        for (int i = 0; i < 3; ++i) {
            auto* p = form.Add<ProPanel>(nullptr, 268 + 118 * i, 172, 27, 34);
            p->SetColor(pots[i]);
            if (pots[i] == clLime)
                limePot = p;
            auto* sb = form.Add<ScrollBar>(nullptr, 300 + 118 * i, 172, 76, 33);
            sb->SetMax(255);
            sb->SetLargeChange(20);
            sb->SetPosition(127);
        }
        const char* levels[] = {"btnnivo1", "btnnivo2", "btnnivo3"};
        for (int i = 0; i < 3; ++i) {
            auto* b = form.Add<SpeedButton>(nullptr, 14 + 71 * i, 221, 65, 45);
            b->SetGroupIndex(1);
            b->SetGlyph(QString::fromLatin1(levels[i]));
            b->SetDown(i == 0);
        }
        auto* timer = form.Add<SpinEdit>(nullptr, 253, 224, 64, 39);
        timer->SetMinValue(10);
        timer->SetMaxValue(500);
        timer->SetValue(60);
        timer->SetColor(clAqua);
        form.SetFont(timer, Form::DesignFont(QStringLiteral("Arial"), 24, true));
        auto* hint = form.Add<SpeedButton>(nullptr, 328, 221, 65, 45);
        hint->SetGroupIndex(2);
        hint->SetAllowAllUp(true);
        hint->SetGlyph(QStringLiteral("btnhint"));
        hint->SetDown(true);
        auto* music = form.Add<SpeedButton>(nullptr, 400, 221, 65, 45);
        music->SetGroupIndex(3);
        music->SetAllowAllUp(true);
        music->SetGlyph(QStringLiteral("btnmuziek"));
        auto* vuil = form.Add<GlyphButton>(nullptr, 478, 221, 65, 45);
        vuil->SetGlyph(QStringLiteral("btnvuil"));
        auto* stop = form.Add<GlyphButton>(nullptr, 552, 221, 65, 45);
        stop->SetGlyph(QStringLiteral("btnstop"));

        auto* frame = form.Add<ProPanel>(nullptr, 14, 280, 200, 120);
        frame->SetBevelInner(Bevel::Lowered);
        frame->SetBevelWidth(2);
        frame->SetBorderWidth(2);
        frame->SetSingleBorder(true);
        auto* counter = form.Add<ProPanel>(frame, 12, 12, 57, 49);
        counter->SetColor(clLime);
        counter->SetBevelOuter(Bevel::Lowered);
        counter->SetCaption(QStringLiteral("42"));
        form.SetFont(counter, Form::DesignFont(QStringLiteral("Arial"), 21, true));
        auto* sw = form.Add<Switch>(frame, 80, 12, 33, 49);
        sw->SetColor(clGray);
        auto* sw2 = form.Add<Switch>(frame, 120, 12, 33, 49);
        sw2->SetColor(clGray);
        sw2->SetOn(true);
        auto* label = form.Add<Label>(frame, 12, 70, 180, 20);
        label->SetCaption(QStringLiteral("Geef de vissen de kleur"));
        auto* edit = form.Add<Edit>(frame, 12, 92, 161, 20);
        edit->SetPasswordChar(true);
        edit->SetText(QStringLiteral("geheim"));
        auto* nivo4 = form.Add<ProPanel>(nullptr, 230, 280, 73, 49);
        nivo4->SetBevelWidth(3);
        nivo4->SetCaption(QStringLiteral("****"));
        form.SetFont(nivo4, Form::DesignFont(QStringLiteral("Arial"), 32, true));
        auto* clock = form.Add<ProgressBar3D>(nullptr, 320, 280, 29, 120);
        clock->SetVertical(true);
        clock->SetBackColor(clYellow);
        clock->SetProgress(65);
        auto* fish = form.Add<ImageControl>(nullptr, 370, 290, 100, 80);
        fish->LoadPicture(Resources::LoadBitmap(QStringLiteral("vis")));
        fish->SetStretch(true);
        auto* nieuw = form.Add<GlyphButton>(nullptr, 478, 400, 65, 49);
        nieuw->SetGlyph(QStringLiteral("btnvuil"));
        nieuw->SetLayout(GlyphLayout::Right);
        nieuw->SetMargin(4);
        auto* off = form.Add<GlyphButton>(nullptr, 552, 400, 65, 49);
        off->SetCaption(QStringLiteral("Stop"));
        off->SetEnabled(false);

        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage shot = form.grab().toImage();
        if (const QByteArray dir = qgetenv("SMODDER_GRAB_DIR"); !dir.isEmpty())
            shot.save(QString::fromLocal8Bit(dir) +
                      QStringLiteral("/controls-%1x%2.png").arg(ScreenWidth()).arg(ScreenHeight()));
        // Panels show their exact colours, also inside another panel.
        const auto centre = [&](QWidget* w) {
            return QColor(shot.pixel(w->mapTo(&form, w->rect().center())));
        };
        QCOMPARE(centre(limePot), ToQColor(clLime));
        QCOMPARE(centre(counter), ToQColor(clLime));
        // A hidden text shows as stars.
        QCOMPARE(edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit),
                 int('*'));
    }
};

SMODDER_TEST_MAIN(ControlsTest)
#include "controls_test.moc"
