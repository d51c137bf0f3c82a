// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1024x768 3840x2160
// The set-up the colouring windows share: pictures fitted into their panels,
// the drawing stretched over a picture, the OK glyph kept centred on a
// scaled window, and the button row: its buttons, their handlers, the arrows
// round the pictures.
#include "support/test_hub.h"
#include "support/test_main.h"
#include "support/test_seams.h"

#include <QTemporaryDir>

#include <memory>

#include "activity_kit/colouring_window.h"
#include "app/activity_frame.h"
#include "language/catalogue.h"
#include "platform/audio/beep.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/pro_panel.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/screen_fit.h"
#include "services/compressed_pictures.h"

namespace {

// A window of three pictures, its texts keyed as activity 1's.
const ActivityDescription kActivity{
    1, {}, TimeLimitUnit::None, {}, PrintOrientation::Portrait, "plate.title"};
constexpr int kPictures = 3;

// The smallest colouring window: a panel with a picture and a row with
// every button, in an order of its own; its handlers count.
class Window : public ColouringWindow {
  public:
    explicit Window(const Environment& env)
        : ColouringWindow(nullptr, env, {kActivity, "plate", kPictures, {"Pot", "activity.pick"}}) {
        panel = AddPicturePanel(QStringLiteral("Panel1"), 1, 2, 318, 369);
        picture = AddPicture(panel, QStringLiteral("Plaat"));
        AddButtonRow({
            {RowButton::Stop, 552, 402, 65, 49},
            {RowButton::OK, 364, 402, 63, 49},
            {RowButton::Clear, 431, 402, 51, 49},
            {RowButton::Previous, 485, 402, 32, 49},
            {RowButton::Next, 518, 402, 32, 49},
            {RowButton::SmallPrint, 572, 371, 45, 31},
            {RowButton::Escape, 160, -16, 33, 12},
        });
        pot = Add<ImageControl>(nullptr, 0, 386, 44, 53);
        pot->setObjectName(QStringLiteral("Pot3"));
        DoeTaal();
    }
    using ColouringWindow::LoadWork;
    using ColouringWindow::ShowWork;
    using ColouringWindow::ToRandomPicture;
    ProPanel* panel;
    ImageControl* picture;
    ImageControl* pot;
    int oks = 0, clears = 0, stops = 0;
    QList<int> shown; // the picture numbers PictureChanged() saw

  private:
    void OKClick() override { ++oks; }
    void VuilClick() override { ++clears; }
    void BtnStopClick() override { ++stops; }
    void PictureChanged() override { shown << PictureNumber(); }
};

GlyphButton* button(const Window& w, const char* name) {
    auto* b = w.findChild<GlyphButton*>(QLatin1String(name));
    Q_ASSERT(b);
    return b;
}

} // namespace

class ColouringWindowTest : public QObject {
    Q_OBJECT

    testsupport::TestHub hub;
    QTemporaryDir data;

  private slots:
    void initTestCase() { hub->Settings.DataDir = data.path(); }
    void cleanup() {
        SetBeepHook(nullptr);
        Taal = 0;
    }

    void pictureInItsPanel() {
        Window w(hub->Env());
        QCOMPARE(w.DesignRect(w.picture), QRect(7, 7, 302, 353));
        QCOMPARE(w.picture->Picture().Width(), w.picture->width());
        QCOMPARE(w.picture->Picture().Height(), w.picture->height());
        QCOMPARE(w.Color(), clGray);
        QCOMPARE(w.DesignSize(), QSize(640, 461));
    }

    // The drawing covers the whole picture, whatever the window's scale; the
    // work bitmap keeps the drawing as it came from its file.
    void drawingStretchedOverThePicture() {
        Window w(hub->Env());
        Bitmap drawing(302, 353);
        drawing.GetCanvas().BrushColor = clBlack;
        drawing.GetCanvas().FillRect({0, 0, 302, 2});
        drawing.GetCanvas().FillRect({0, 351, 302, 353});
        const QString file = data.filePath(QStringLiteral("drawing.bmp"));
        QVERIFY(drawing.Image().save(file, "BMP"));
        w.LoadWork(file);
        w.ShowWork(w.picture);
        const Bitmap& shown = w.picture->Picture();
        const Canvas& c = shown.GetCanvas();
        QCOMPARE(c.Pixel(0, 0), clBlack);
        QCOMPARE(c.Pixel(shown.Width() - 1, shown.Height() - 1), clBlack);
        QCOMPARE(c.Pixel(shown.Width() / 2, shown.Height() / 2), clWhite);
        QCOMPARE(w.WorkBitmap().Image(), drawing.Image());
    }

    // A shipped plate is drawn at the picture's size from its drawing, with
    // the bitmap's areas: at 640 x 480 it is the bitmap itself, larger it
    // has smooth outlines where the stretched bitmap has stair steps. The
    // same plate changed by hand is stretched as it is.
    void shippedPlateDrawnAtItsSize() {
        Window w(hub->Env());
        w.LoadWork(QStringLiteral(SMODDER_BIN_DIR "/2klplt1.bmp"));
        w.ShowWork(w.picture);
        const QImage& shown = w.picture->Picture().Image();
        const QImage design = w.WorkBitmap().Image().convertToFormat(QImage::Format_RGB32);
        Bitmap stretched(shown.width(), shown.height());
        stretched.GetCanvas().StretchDraw(TRect{0, 0, shown.width(), shown.height()},
                                          w.WorkBitmap());
        if (shown.size() == design.size()) {
            QCOMPARE(shown, design);
            return;
        }
        QCOMPARE(shown, Resources::DrawnPlate(QStringLiteral("2klplt1"), design, shown.size()));
        // Not the stretched bitmap (plates_drawn_test measures the outline).
        QVERIFY(shown != stretched.Image());

        Bitmap changed = w.WorkBitmap();
        changed.GetCanvas().BrushColor = clBlack;
        changed.GetCanvas().FillRect({0, 0, 20, 20});
        const QString file = data.filePath(QStringLiteral("2klplt1.bmp"));
        QVERIFY(changed.Image().save(file, "BMP"));
        w.LoadWork(file);
        w.ShowWork(w.picture);
        stretched.GetCanvas().StretchDraw(TRect{0, 0, shown.width(), shown.height()}, changed);
        QCOMPARE(w.picture->Picture().Image(), stretched.Image());
    }

    // The OK buttons' glyph 17 design pixels from their left edge, (63 - 29)
    // div 2, on every screen: centred on a scaled window as at 640.
    void okGlyphMargin_data() {
        QTest::addColumn<int>("activity");
        QTest::newRow("copy the colouring") << 2;
        QTest::newRow("memorise and recolour") << 6;
    }
    void okGlyphMargin() {
        QFETCH(int, activity);
        std::unique_ptr<ActivityForm> w(Activity(activity).create(nullptr, hub->Env()));
        auto* ok = w->findChild<GlyphButton*>(QStringLiteral("OK"));
        QVERIFY(ok);
        QCOMPARE(w->DesignRect(ok).width(), 63);
        QCOMPARE(ok->Margin(), 17);
    }

    // A colouring window fits the screen as it is made: the controls its
    // constructor adds stand at their size on screen.
    void fitsTheScreenAsItIsMade() {
        Window w(hub->Env());
        QCOMPARE(w.Scale(), ScreenScale(WindowFrameAllowance()));
        QCOMPARE(w.panel->geometry(), w.ToWidget(QRect(1, 2, 318, 369)));
    }

    // Each button of the row by its name, with its glyph, at its place; the
    // one Escape presses never shows; Tab visits them in the row's order.
    void buttonRow() {
        Window w(hub->Env());
        struct Expected {
            const char* name;
            const char* glyph;
            QRect place;
        };
        const Expected row[] = {
            {"Stop", "btnstop", {552, 402, 65, 49}},
            {"OK", "btnok", {364, 402, 63, 49}},
            {"Vuil", "btnvuil", {431, 402, 51, 49}},
            {"Links", "btnlinks", {485, 402, 32, 49}},
            {"Rechts", "btnrechts", {518, 402, 32, 49}},
            {"Print", "btnprintklein", {572, 371, 45, 31}},
        };
        w.show();
        QWidget* previous = nullptr;
        for (const Expected& e : row) {
            GlyphButton* b = button(w, e.name);
            QCOMPARE(b->GlyphName(), QLatin1String(e.glyph));
            QCOMPARE(w.DesignRect(b), e.place);
            QVERIFY(b->isVisible());
            if (previous)
                QCOMPARE(previous->nextInFocusChain(), b);
            previous = b;
        }
        GlyphButton* escape = button(w, "Button1");
        QCOMPARE(w.CancelButton(), escape);
        QVERIFY(escape->isHidden());
    }

    // OK, Vuil, Stop and the button Escape presses reach the window's own
    // handlers, each once.
    void rowHandlers() {
        Window w(hub->Env());
        button(w, "OK")->Click();
        button(w, "Vuil")->Click();
        button(w, "Stop")->Click();
        button(w, "Button1")->Click();
        QCOMPARE(w.oks, 1);
        QCOMPARE(w.clears, 1);
        QCOMPARE(w.stops, 2);
        QVERIFY(w.shown.isEmpty());
    }

    // The arrows click, step one picture and go round at either end; the
    // window then loads the picture now on show.
    void arrowsGoRound() {
        Window w(hub->Env());
        int beeps = 0;
        SetBeepHook([&beeps] { ++beeps; });
        hub->Sound.SetSoundMode(1);
        QCOMPARE(w.PictureNumber(), 1);
        for (int i = 0; i < 4; ++i)
            button(w, "Rechts")->Click();
        for (int i = 0; i < 3; ++i)
            button(w, "Links")->Click();
        QCOMPARE(w.shown, QList<int>({2, 3, 1, 2, 1, 3, 2}));
        QCOMPARE(beeps, 7);
        hub->Sound.SetSoundMode(0);
        button(w, "Links")->Click();
        QCOMPARE(w.PictureNumber(), 1);
        QCOMPARE(beeps, 7);
    }

    // A start at random reaches every picture and no other.
    void randomStartWithinThePictures() {
        Window w(hub->Env());
        QSet<int> seen;
        for (int i = 0; i < 200; ++i) {
            w.ToRandomPicture();
            seen << w.PictureNumber();
        }
        QCOMPARE(seen, QSet<int>({1, 2, 3}));
    }

    // The texts: the window's own keys by its title's prefix, the row's
    // shared ones, the colour choice's for a numbered name, in each language.
    void textsByTheWindowsKeys() {
        for (const int language : {0, 2}) {
            Taal = qint8(language);
            Window w(hub->Env());
            QCOMPARE(w.picture->toolTip(), Tekst("plate.Plaat.hint"));
            QCOMPARE(button(w, "Links")->toolTip(), Tekst("plate.Links.hint"));
            QCOMPARE(button(w, "Stop")->toolTip(), Tekst("activity.stop"));
            QCOMPARE(button(w, "Print")->toolTip(), Tekst("activity.print"));
            QCOMPARE(w.pot->toolTip(), Tekst("activity.pick"));
        }
    }
};

SMODDER_TEST_MAIN(ColouringWindowTest)
#include "colouring_window_test.moc"
