// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1024x768 3840x2160
// The set-up the colouring windows share: pictures fitted into their panels,
// the drawing stretched over a picture, and the OK glyph kept centred on a
// scaled window.
#include "support/test_hub.h"
#include "support/test_main.h"

#include <QTemporaryDir>

#include <memory>

#include "activity_kit/colouring_window.h"
#include "app/activity_frame.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/pro_panel.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/screen_fit.h"
#include "services/compressed_pictures.h"

namespace {

// The smallest colouring window: a panel with a picture and an OK button.
class Window : public ColouringWindow {
  public:
    explicit Window(const Environment& env) : ColouringWindow(nullptr, env) {
        panel = AddPicturePanel(QStringLiteral("Panel1"), 1, 2, 318, 369);
        picture = AddPicture(panel, QStringLiteral("Plaat"));
    }
    using ColouringWindow::LoadWork;
    using ColouringWindow::ShowWork;
    ProPanel* panel;
    ImageControl* picture;
};

} // namespace

class ColouringWindowTest : public QObject {
    Q_OBJECT

    testsupport::TestHub hub;
    QTemporaryDir data;

  private slots:
    void initTestCase() { hub->Settings.DataDir = data.path(); }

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
};

SMODDER_TEST_MAIN(ColouringWindowTest)
#include "colouring_window_test.moc"
