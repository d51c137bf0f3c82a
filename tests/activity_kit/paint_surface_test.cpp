// SPDX-License-Identifier: GPL-3.0-or-later
// The paint surface: the click rule, the grid checks, the flashing, the wipe,
// the colouring in turn and the level-3 clock, on small hand-made pictures.
#include "support/letter_picture.h"
#include "support/test_hub.h"
#include "support/test_main.h"
#include "support/test_seams.h"

#include <QPointer>

#include "activity_kit/paint_surface.h"
#include "platform/audio/beep.h"
#include "platform/base/waits.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/pro_panel.h"
#include "platform/widgets/controls/progress_bar_3d.h"
#include "platform/widgets/controls/timer.h"
#include "platform/widgets/form.h"

using namespace testsupport;

Q_DECLARE_METATYPE(FlashBetween)

namespace {

// Two rooms, L (x 0..8) and R (x 10..18), apart by a black wall at x = 9.
Bitmap rooms(char left, char right) {
    QStringList rows;
    for (int y = 0; y < 10; ++y)
        rows << QString(9, QLatin1Char(left)) + u'#' + QString(9, QLatin1Char(right));
    return LetterPicture(rows);
}

// The letters of the pixels a picture of that size has everywhere, or '*'
// when they differ.
QString lettersOf(const Bitmap& b, int fromX, int toX) {
    QString seen;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = fromX; x <= toX; ++x) {
            const QChar l = LetterOfColour(b.GetCanvas().Pixel(x, y));
            if (seen.isEmpty())
                seen = l;
            else if (seen != l)
                return QStringLiteral("*");
        }
    return seen;
}

// Six strips 9 pixels wide (strip i at x = 10 i .. 10 i + 8), apart by black
// columns; strip i holds the letter i of `letters`.
Bitmap strips(const QString& letters) {
    QStringList rows;
    for (int y = 0; y < 10; ++y) {
        QString row;
        for (int i = 0; i < 6; ++i)
            row += QString(9, letters[i]) + (i < 5 ? QStringLiteral("#") : QString());
        rows << row;
    }
    return LetterPicture(rows);
}

QString stripLetters(const Bitmap& b) {
    QString letters;
    for (int i = 0; i < 6; ++i)
        letters += lettersOf(b, 10 * i, 10 * i + 8);
    return letters;
}

// The pots of the colour-in window, by pot number.
const Palette kPots = {clRed,   clYellow, clBlue, clFuchsia, clLime,
                       clGreen, clMaroon, clAqua, clGray};

// A picture of `base` with single pixels set, written "x,y,letter ...".
Bitmap dotted(char base, const QString& dots) {
    Bitmap b(20, 20, ColourOfLetter(QLatin1Char(base)));
    for (const QString& dot : dots.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList p = dot.split(u',');
        b.GetCanvas().SetPixel(p[0].toInt(), p[1].toInt(), ColourOfLetter(p[2][0]));
    }
    return b;
}

} // namespace

class PaintSurfaceTest : public QObject {
    Q_OBJECT

    TestHub hub;
    int beeps = 0;

  private slots:
    void init() {
        beeps = 0;
        SetBeepHook([this] { ++beeps; });
    }
    void cleanup() { SetBeepHook(nullptr); }

    void clickRule_data() {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<int>("soundMode");
        QTest::addColumn<QString>("after"); // letters of the left and the right room
        QTest::addColumn<int>("beeps");
        QTest::newRow("white area") << QPoint(3, 4) << 1 << "yr" << 1;
        QTest::newRow("coloured area refilled to its outline") << QPoint(18, 9) << 1 << ".y" << 1;
        QTest::newRow("black outline") << QPoint(9, 4) << 1 << ".r" << 0;
        QTest::newRow("left of the picture") << QPoint(-1, 4) << 1 << ".r" << 0;
        QTest::newRow("below the picture") << QPoint(3, 10) << 1 << ".r" << 0;
        QTest::newRow("sound off") << QPoint(3, 4) << 2 << "yr" << 0;
        QTest::newRow("sound not yet on") << QPoint(3, 4) << 0 << "yr" << 0;
    }
    void clickRule() {
        QFETCH(QPoint, press);
        QFETCH(int, soundMode);
        QFETCH(QString, after);
        QFETCH(int, beeps);
        hub->Sound.SetSoundMode(qint16(soundMode));
        Bitmap b = rooms('.', 'r');
        b.GetCanvas().BrushColor = clYellow;
        QCOMPARE(FillAtClick(b, press.x(), press.y(), hub->Env().feedback),
                 after != QLatin1String(".r"));
        QCOMPARE(lettersOf(b, 0, 8) + lettersOf(b, 10, 18), after);
        QCOMPARE(lettersOf(b, 9, 9), QStringLiteral("#"));
        QCOMPARE(this->beeps, beeps);
        QCOMPARE(b.GetCanvas().BrushColor, clYellow);
    }

    // The grid from (5, 5) with step 10 misses a pocket in the corner: white
    // there does not count, white at a grid point does.
    void zoekWit_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("white");
        const QString solid(20, u'r');
        QStringList pocket = {
            QStringLiteral("####") + QString(16, u'r'), QStringLiteral("#..#") + QString(16, u'r'),
            QStringLiteral("#..#") + QString(16, u'r'), QStringLiteral("####") + QString(16, u'r')};
        for (int y = 4; y < 20; ++y)
            pocket << solid;
        QTest::newRow("white only where no grid point is") << pocket << false;
        QStringList lastPoint = pocket;
        lastPoint[15][15] = u'.';
        QTest::newRow("white at the last grid point") << lastPoint << true;
        QStringList offGrid = pocket;
        offGrid[16][15] = u'.';
        offGrid[15][14] = u'.';
        QTest::newRow("white beside a grid point") << offGrid << false;
    }
    void zoekWit() {
        QFETCH(QStringList, rows);
        QFETCH(bool, white);
        QCOMPARE(ZoekWit(LetterPicture(rows)), white);
    }

    // Grid points of a 20 x 20 picture: (5,5) (5,15) (15,5) (15,15), in
    // that order.
    void zoekVerschil_data() {
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("whiteCounts");
        QTest::addColumn<QPoint>("wrong"); // (-1, -1): none
        const QPoint none(-1, -1);
        QTest::newRow("alike") << ""
                               << "" << 5 << true << none;
        QTest::newRow("other colour") << "15,5,b"
                                      << "" << 5 << false << QPoint(15, 5);
        QTest::newRow("first in grid order") << "15,5,b 5,15,y"
                                             << "" << 5 << false << QPoint(5, 15);
        QTest::newRow("off the grid") << "6,5,b 5,6,b"
                                      << "" << 5 << false << none;
        QTest::newRow("black in the model") << "5,5,b"
                                            << "5,5,#" << 5 << true << none;
        QTest::newRow("black in the copy") << "5,5,#"
                                           << "5,5,b" << 5 << true << none;
        QTest::newRow("white in both, white counts") << "15,15,."
                                                     << "15,15,." << 5 << true << QPoint(15, 15);
        QTest::newRow("white in both, white does not count") << "15,15,."
                                                             << "15,15,." << 5 << false << none;
        QTest::newRow("white in the copy only") << "5,15,."
                                                << "" << 5 << false << QPoint(5, 15);
        QTest::newRow("from 15 the first row and column are not seen") << "5,5,b 5,15,b 15,5,b"
                                                                       << "" << 15 << false << none;
        QTest::newRow("from 15") << "5,5,b 15,15,b"
                                 << "" << 15 << false << QPoint(15, 15);
    }
    void zoekVerschil() {
        QFETCH(QString, copy);
        QFETCH(QString, model);
        QFETCH(int, start);
        QFETCH(bool, whiteCounts);
        QFETCH(QPoint, wrong);
        const std::optional<QPoint> found =
            ZoekVerschil(dotted('r', copy), dotted('r', model), start, whiteCounts);
        QCOMPARE(found.value_or(QPoint(-1, -1)), wrong);
    }

    // The area alternates between the right colour and white (or the child's
    // colour) five times, the whole area each time, and ends in the child's
    // colour.
    void knipperFlashesAndEndsInTheChildsColour_data() {
        QTest::addColumn<FlashBetween>("between");
        QTest::addColumn<QString>("flashes");
        QTest::newRow("white between") << FlashBetween::White << QStringLiteral("b.b.b.b.b.");
        QTest::newRow("child's colour between")
            << FlashBetween::ChildsColour << QStringLiteral("brbrbrbrbr");
    }
    void knipperFlashesAndEndsInTheChildsColour() {
        QFETCH(FlashBetween, between);
        QFETCH(QString, flashes);
        ImageControl copy(nullptr);
        copy.resize(19, 10);
        copy.Picture().Assign(rooms('r', 'g'));
        copy.Picture().GetCanvas().BrushColor = clYellow;
        const Bitmap model = rooms('b', 'g');
        QString seen;
        const bool ended = Knipper(
            &copy, model, QPoint(4, 4),
            [&](int ms) {
                QCOMPARE(ms, 200);
                seen += lettersOf(copy.Picture(), 0, 8);
            },
            between);
        QVERIFY(ended);
        QCOMPARE(seen, flashes);
        QCOMPARE(lettersOf(copy.Picture(), 0, 8), QStringLiteral("r"));
        QCOMPARE(lettersOf(copy.Picture(), 10, 18), QStringLiteral("g"));
        QCOMPARE(copy.Picture().GetCanvas().BrushColor, clYellow);
    }

    // The waits run the window's events: a stop that closes (and frees) the
    // window in the middle ends the flashing without touching it again.
    void knipperSurvivesTheWindowClosing() {
        QPointer<Form> window = new Form(nullptr, 40, 20);
        auto* copy = new ImageControl(window);
        window->Place(copy, 0, 0, 19, 10);
        copy->Picture().Assign(rooms('r', 'g'));
        window->show();
        const Bitmap model = rooms('b', 'g');
        int waits = 0;
        const bool ended = Knipper(copy, model, QPoint(4, 4), [&](int ms) {
            if (++waits == 3)
                window->close();
            WaitMs(ms / 20);
        });
        QVERIFY(!ended);
        QCOMPARE(waits, 3);
        QVERIFY(window.isNull());
    }

    // The real waits keep the window responsive: a timer event runs during
    // the flashing.
    void knipperHandlesEventsWhileWaiting() {
        ImageControl copy(nullptr);
        copy.resize(19, 10);
        copy.Picture().Assign(rooms('r', 'g'));
        int ticks = 0;
        QTimer::singleShot(0, [&] { ++ticks; });
        QVERIFY(Knipper(&copy, rooms('b', 'g'), QPoint(4, 4)));
        QCOMPARE(ticks, 1);
        QCOMPARE(lettersOf(copy.Picture(), 0, 8), QStringLiteral("r"));
    }

    // Coloured areas the grid hits turn white, black and areas off the grid
    // stay; the brush is left white, so the next click paints white.
    void maakWitLeavesTheBrushWhite() {
        QStringList rows;
        for (int y = 0; y < 20; ++y)
            rows << QString(9, u'r') + u'#' + QString(9, u'.') + u'#' + QString(9, u'b');
        rows[0].replace(20, 4, QStringLiteral("ggg#"));
        rows[1].replace(20, 4, QStringLiteral("ggg#"));
        rows[2].replace(20, 4, QStringLiteral("####"));
        Bitmap b = LetterPicture(rows);
        b.GetCanvas().BrushColor = clYellow;
        MaakWit(b);
        QCOMPARE(lettersOf(b, 0, 8), QStringLiteral("."));
        QCOMPARE(lettersOf(b, 10, 18), QStringLiteral("."));
        QCOMPARE(LetterOfColour(b.GetCanvas().Pixel(20, 0)), u'g'); // the pocket
        QCOMPARE(LetterOfColour(b.GetCanvas().Pixel(25, 10)), u'.');
        QCOMPARE(lettersOf(b, 9, 9), QStringLiteral("#"));
        QCOMPARE(b.GetCanvas().BrushColor, clWhite);
        QVERIFY(FillAtClick(b, 21, 1, hub->Env().feedback));
        QCOMPARE(LetterOfColour(b.GetCanvas().Pixel(20, 0)), u'.');
    }

    // The brush turns white with the first wiped area; a picture with
    // nothing coloured on the grid (a colour only off it) keeps the brush.
    void maakWitBrush_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("brush");
        QTest::newRow("one coloured area") << "r....."
                                           << ".";
        QTest::newRow("nothing coloured") << "......"
                                          << "y";
        QTest::newRow("only outlines and white") << ".#.#.."
                                                 << "y";
    }
    void maakWitBrush() {
        QFETCH(QString, before);
        QFETCH(QString, brush);
        Bitmap b = strips(before);
        b.GetCanvas().SetPixel(27, 9, clRed); // no grid point hits it
        b.GetCanvas().BrushColor = clYellow;
        MaakWit(b);
        QString after;
        for (int i = 0; i < 6; ++i)
            after += LetterOfColour(b.GetCanvas().Pixel(10 * i + 5, 5));
        QCOMPARE(after, QString(before).replace(u'r', u'.'));
        QCOMPARE(LetterOfColour(b.GetCanvas().Pixel(27, 9)), u'r');
        QCOMPARE(LetterOfColour(b.GetCanvas().BrushColor), brush[0]);
    }

    void kleurRond_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("brush");
        // Pots 1..8: red, yellow, blue, fuchsia, lime, green, maroon, aqua.
        QTest::newRow("from pot 1") << "......" << 10 << 1 << "rybflg"
                                    << "g";
        QTest::newRow("after 8 comes 1") << "......" << 10 << 7 << "marybf"
                                         << "f";
        QTest::newRow("coloured areas are passed over") << ".e.e.." << 10 << 2 << "yebefl"
                                                        << "l";
        QTest::newRow("a coarser grid misses areas") << "......" << 15 << 8 << "a.ry.b"
                                                     << "b";
    }
    void kleurRond() {
        QFETCH(QString, before);
        QFETCH(int, step);
        QFETCH(int, k);
        QFETCH(QString, after);
        QFETCH(QString, brush);
        Bitmap b = strips(before);
        KleurRond(b, kPots, step, k);
        QCOMPARE(stripLetters(b), after);
        QCOMPARE(LetterOfColour(b.GetCanvas().BrushColor), brush[0]);
    }

    // 100 ms ticks: the seconds show at every tenth tick, and the tick that
    // reaches the maximum ends the time, once.
    void klokTik() {
        ProgressBar3D gauge(nullptr);
        gauge.SetMaxValue(25);
        ProPanel teller(nullptr);
        Timer timer(nullptr);
        timer.SetInterval(100);
        timer.SetEnabled(true);
        bool timeUp = false;
        int ends = 0;
        QStringList captions;
        for (int i = 0; i < 24; ++i) {
            KlokTik(gauge, teller, timer, timeUp, [&] { ++ends; });
            captions << teller.Caption();
        }
        QCOMPARE(captions.mid(8, 4), QStringList({"", "1", "1", "1"}));
        QCOMPARE(captions.last(), QStringLiteral("2"));
        QVERIFY(!timeUp);
        QVERIFY(timer.Enabled());
        KlokTik(gauge, teller, timer, timeUp, [&] {
            QVERIFY(timeUp);
            QVERIFY(!timer.Enabled());
            ++ends;
        });
        QCOMPARE(ends, 1);
        QCOMPARE(gauge.Progress(), 25);
        QCOMPARE(teller.Caption(), QStringLiteral("2"));
    }
};

SMODDER_TEST_MAIN(PaintSurfaceTest)
#include "paint_surface_test.moc"
