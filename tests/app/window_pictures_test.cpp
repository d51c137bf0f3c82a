// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1920x1080 3840x2160 3840x2160@2
// The pictures of every window as they are on screen: each drawn at the size
// it takes there (so nothing is a small bitmap enlarged), in the palette's
// exact colours, and the pots' click areas lying on pots of their colour;
// on a desktop scaled 200 %, drawn for the screen's device pixels.
#include <QtTest>

#include "app/about_box.h"
#include "app/activity_frame.h"
#include "app/main_menu.h"
#include "platform/base/paths.h"
#include "platform/graphics/art/palette_snap.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/speed_button.h"
#include "services/password_window.h"
#include "support/activity_harness.h"
#include "support/test_main.h"
#include "support/test_seams.h"

namespace {

QString onlyPalette(const QImage& image) {
    const auto vga = Vga16Colours();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) & 0xFFFFFFu;
            if (std::find(vga.begin(), vga.end(), c) == vga.end())
                return QStringLiteral("%1 at (%2, %3)").arg(c, 6, 16).arg(x).arg(y);
        }
    return {};
}

// The glyph of a button: its picture at its design size times the scale.
template <class Button> QString checkGlyph(const Button* b, double scale) {
    if (b->GlyphName().isEmpty())
        return {};
    const QSize expected = Resources::ScaledSize(Resources::PictureSize(b->GlyphName()), scale);
    if (b->Glyph().Image().size() != expected)
        return QStringLiteral("glyph %1 is %2 x %3, not %4 x %5")
            .arg(b->GlyphName())
            .arg(b->Glyph().Width())
            .arg(b->Glyph().Height())
            .arg(expected.width())
            .arg(expected.height());
    const QString colours = onlyPalette(b->Glyph().Image());
    return colours.isEmpty() ? QString() : b->GlyphName() + QStringLiteral(": ") + colours;
}

// The first fault `check` finds in a button with a glyph of `window` (glyph
// and speed buttons alike); empty when it finds none.
template <class Check> QString firstGlyphFault(const Form* window, Check check) {
    for (GlyphButton* b : window->findChildren<GlyphButton*>())
        if (const QString e = check(b); !e.isEmpty())
            return e;
    for (SpeedButton* b : window->findChildren<SpeedButton*>())
        if (const QString e = check(b); !e.isEmpty())
            return e;
    return {};
}

// Every picture and glyph of `window`: empty when all are right.
QString checkPictures(const Form* window) {
    const double scale = window->Scale();
    for (const ImageControl* image : window->findChildren<ImageControl*>()) {
        if (image->Picture().Empty())
            continue;
        const QString name = image->objectName();
        // A picture cut from a larger one, or shared by controls whose
        // edges round differently, may be a pixel off their size.
        const QSize off = image->Picture().Image().size() - image->size();
        if (image->Stretch() && (std::abs(off.width()) > 1 || std::abs(off.height()) > 1))
            return QStringLiteral("%1 shows a %2 x %3 picture stretched over %4 x %5")
                .arg(name)
                .arg(image->Picture().Width())
                .arg(image->Picture().Height())
                .arg(image->width())
                .arg(image->height());
        const QString colours = onlyPalette(image->Picture().Image());
        if (!colours.isEmpty())
            return name + QStringLiteral(": ") + colours;
    }
    return firstGlyphFault(window, [scale](const auto* b) { return checkGlyph(b, scale); });
}

// On a screen with more device pixels than pixels: every picture nobody drew
// on shows, device pixel for device pixel, its drawing at the device pixels
// it covers, and every glyph is drawn finer than its pixels (a picture merely
// enlarged would show only blocks of equal device pixels).
QString checkDevicePixels(Form* window) {
    const qreal ratio = window->devicePixelRatioF();
    const auto device = [ratio](const QRect& r) {
        return QRect((QPointF(r.topLeft()) * ratio).toPoint(), (QSizeF(r.size()) * ratio).toSize());
    };
    // Each control on its own, without the controls lying over it.
    for (ImageControl* image : window->findChildren<ImageControl*>()) {
        if (image->PictureName().isEmpty() || !image->isVisibleTo(window))
            continue;
        const QRect shown = device(image->PictureRect());
        const QImage expected = Resources::LoadBitmap(image->PictureName(), shown.size()).Image();
        const QImage seen =
            image->grab().toImage().copy(shown).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x)
                if ((seen.pixel(x, y) & 0xFFFFFFu) != (expected.pixel(x, y) & 0xFFFFFFu))
                    return QStringLiteral("%1 (%2) at (%3, %4) is not its drawing at %5 x %6")
                        .arg(image->objectName(), image->PictureName())
                        .arg(x)
                        .arg(y)
                        .arg(shown.width())
                        .arg(shown.height());
    }
    const auto finer = [](QWidget* button) {
        const QImage seen = button->grab().toImage();
        for (int y = 0; y + 1 < seen.height(); y += 2)
            for (int x = 0; x + 1 < seen.width(); x += 2) {
                const QRgb c = seen.pixel(x, y);
                if (seen.pixel(x + 1, y) != c || seen.pixel(x, y + 1) != c ||
                    seen.pixel(x + 1, y + 1) != c)
                    return true;
            }
        return false;
    };
    return firstGlyphFault(window, [&](auto* b) {
        return !b->GlyphName().isEmpty() && b->isVisibleTo(window) && !finer(b)
                   ? b->GlyphName() + QStringLiteral(" is drawn only at its pixels")
                   : QString();
    });
}

// The share of the picture under `area` (a control lying over `picture`)
// that is `colour`.
double shareUnder(const QWidget* area, const ImageControl* picture, TColor colour) {
    const QPoint offset =
        area->mapTo(area->window(), QPoint(0, 0)) - picture->mapTo(picture->window(), QPoint(0, 0));
    const QRect r = QRect(offset, area->size()).intersected(picture->rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += picture->Picture().GetCanvas().Pixel(x, y) == colour;
    return double(n) / (area->width() * area->height());
}

} // namespace

class WindowPicturesTest : public QObject, testsupport::ActivityHarness {
    Q_OBJECT

    ActivityForm* open(int number) {
        ActivityForm* w = Activity(number).create(nullptr, hub->Env());
        w->SetInputs({1, 0, false});
        w->show();
        QCoreApplication::processEvents();
        return w;
    }

  private slots:
    void initTestCase() {
        Paths::SetProgramForTesting(QStringLiteral(SMODDER_BIN_DIR "/"), QStringLiteral("smodder"));
    }
    void init() { Init(); }

    void menu() {
        TSmodMenu menu(*hub, 0);
        menu.show();
        QCoreApplication::processEvents();
        QCOMPARE(checkPictures(&menu), QString());
    }

    void dialogs() {
        TFOver about;
        QCOMPARE(checkPictures(&about), QString());
        TFPwrd password(nullptr);
        QCOMPARE(checkPictures(&password), QString());
    }

    void activities_data() {
        QTest::addColumn<int>("number");
        for (int n = 1; n <= 8; ++n)
            QTest::addRow("activity %d", n) << n;
    }
    void activities() {
        QFETCH(int, number);
        ActivityForm* w = open(number);
        QCOMPARE(checkPictures(w), QString());
        Cleanup(w);
    }

    void highDensityScreens_data() { activities_data(); }
    void highDensityScreens() {
        QFETCH(int, number);
        if (qApp->devicePixelRatio() <= 1)
            QSKIP("a screen of one device pixel per pixel");
        if (number == 1) {
            TSmodMenu menu(*hub, 0);
            menu.show();
            QCoreApplication::processEvents();
            QCOMPARE(checkDevicePixels(&menu), QString());
        }
        ActivityForm* w = open(number);
        QCOMPARE(checkDevicePixels(w), QString());
        Cleanup(w);
    }

    // The pots' click areas lie on pots of their colour: those of the
    // colouring plate, and those of the fish game's paint box (its second pot
    // is green, whatever its name says).
    void potsUnderTheirAreas_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("area");
        QTest::addColumn<uint>("colour");
        const std::pair<const char*, TColor> plate[] = {
            {"P1", clRed},   {"P2", clYellow}, {"P3", clBlue}, {"P4", clFuchsia}, {"P5", clLime},
            {"P6", clGreen}, {"P7", clMaroon}, {"P8", clAqua}, {"P9", clGray}};
        for (const auto& [name, colour] : plate)
            QTest::addRow("plate %s", name) << 1 << "Potten" << name << uint(colour);
        const std::pair<const char*, TColor> fish[] = {
            {"PotRed", clRed},         {"PotAqua", clGreen}, {"PotLime", clLime},
            {"PotFuchsia", clFuchsia}, {"PotBlue", clBlue},  {"PotYellow", clYellow}};
        for (const auto& [name, colour] : fish)
            QTest::addRow("fish %s", name) << 4 << "verfds6" << name << uint(colour);
    }
    void potsUnderTheirAreas() {
        QFETCH(int, number);
        QFETCH(QString, picture);
        QFETCH(QString, area);
        QFETCH(uint, colour);
        ActivityForm* w = open(number);
        const auto* pots = w->findChild<ImageControl*>(picture);
        const auto* click = w->findChild<QWidget*>(area);
        QVERIFY(pots && click);
        const double share = shareUnder(click, pots, colour);
        QVERIFY2(share > 0.15, qPrintable(QString::number(share)));
        Cleanup(w);
    }
};

SMODDER_TEST_MAIN(WindowPicturesTest)
#include "window_pictures_test.moc"
