// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1024x768 1366x768 1024x600
// The shapes and colours window, played through its controls on small shape
// files of its own with a fixed seed.
#include <QtTest>

#include <QTemporaryDir>
#include <memory>

#include "activities/shapes_and_colours/shapes_and_colours.h"
#include "language/catalogue.h"
#include "language/colour_names.h"
#include "platform/audio/beep.h"
#include "platform/base/paths.h"
#include "platform/base/random.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/pro_panel.h"
#include "platform/widgets/message_box.h"
#include "services/melodies.h"
#include "support/controls_over.h"
#include "support/fake_media_backend.h"
#include "support/printed_pdf.h"
#include "support/shape_lines.h"
#include "support/test_hub.h"
#include "support/test_main.h"
#include "support/test_seams.h"

using namespace shapes;

namespace {

const auto line = testsupport::ShapeLine;

// Two pictures. "links" has a big square at grid point (2, 2) and a small
// circle at (12, 2); "rechts" twelve shapes, one of each kind in a row of
// small ones and one of big ones.
QByteArray fixture() {
    QByteArray f = line("links", "VGN", 32, 40) + line("links", "CKN", 152, 40);
    const char* big[] = {"CGN", "VGN", "TGN", "DGN", "RGN", "EGN"};
    const char* small[] = {"CKN", "VKN", "TKN", "DKN", "RKN", "EKN"};
    for (int k = 0; k < 6; ++k) {
        f += line("rechts", big[k], 8 + 12 * (1 + 5 * k), 16 + 12 * 1);
        f += line("rechts", small[k], 8 + 12 * (1 + 5 * k), 16 + 12 * 7);
    }
    return f + line("rechts", "VGN", 8, 16);
}

} // namespace

class ShapesAndColoursTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TestHub> hub;
    std::unique_ptr<QTemporaryDir> programDir;
    QPointer<TFOptie7> w;
    QStringList media;
    QStringList boxes;
    int beeps = 0;

    void open(int level, qint16 sound = 0, const QByteArray& file = fixture()) {
        programDir = std::make_unique<QTemporaryDir>();
        if (!file.isNull()) {
            QFile f(programDir->filePath(QStringLiteral("smodder.%1sq").arg(level)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        Paths::SetProgramForTesting(programDir->path() + QLatin1Char('/'),
                                    QStringLiteral("smodder"));
        hub = std::make_unique<testsupport::TestHub>();
        (*hub)->Sound.SetSoundMode(sound);
        (*hub)->Sound.MediaPlayer1->SetBackend(std::make_unique<FakeMediaBackend>(&media));
        w = new TFOptie7(nullptr, (*hub)->Env());
        testsupport::TestClock().onWait = [](int) {};
        RandSeed(5);
        w->SetInputs({qint16(level), 0, false});
        w->show();
        QTRY_VERIFY(!w->windowTitle().isEmpty());
    }

    // A point of the play area in its own pixels, from a point at the design
    // unit (the play area scales with the unit's screen).
    QPoint at(int x, int y) const {
        return QPoint(x * w->Unit() / kDesignUnit, y * w->Unit() / kDesignUnit);
    }
    TColor pixel(QPoint p) const { return w->RImg->Picture().GetCanvas().Pixel(p.x(), p.y()); }
    void press(QPoint p) { QTest::mousePress(w->RImg, Qt::LeftButton, {}, p); }
    void pencil(int tag) { QTest::mouseClick(w->Pencil(tag), Qt::LeftButton); }
    void click(GlyphButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    TColor slotColour(int slot) const { return w->SlotColours()[slot - 1]; }
    int tagOf(TColor colour) const {
        for (int t = 1; t <= 10; ++t)
            if (TFOptie7::PencilColour(t) == colour)
                return t;
        return 0;
    }
    // Moves on until the picture `name` is shown.
    void showPicture(const char* name) {
        for (int i = 0; i < 3 && w->Pictures().CurrentName().trimmed() != QLatin1String(name); ++i)
            click(w->Rechts);
        QCOMPARE(w->Pictures().CurrentName().trimmed(), QLatin1String(name));
    }
    // Colours every shape of "links" right.
    void colourLinksRight() {
        pencil(tagOf(slotColour(2)));
        press(at(40, 40)); // the big square
        pencil(tagOf(slotColour(7)));
        press(at(182, 44)); // the small circle
    }

  private slots:
    void init() {
        media.clear();
        boxes.clear();
        beeps = 0;
        SetBeepHook([this] { ++beeps; });
        testsupport::TestBoxes().answer = [this](const MessageBoxRequest& r) {
            boxes << r.text;
            return mbOK;
        };
    }
    void cleanup() {
        if (w)
            w->close();
        QTRY_VERIFY(w.isNull());
        SetBeepHook({});
        testsupport::TestBoxes().answer = nullptr;
        hub.reset();
    }

    // The legend shows every slot's colour, and every pencil its own.
    void legendShowsTheSlotColours() {
        open(2);
        for (int slot = 1; slot <= 12; ++slot) {
            const Bitmap& sample = w->Legend(slot)->Picture();
            QCOMPARE(sample.GetCanvas().Pixel(sample.Width() * 45 / 100, sample.Height() * 3 / 4),
                     slotColour(slot));
            // A screen reader names the sample by that colour, its hint says
            // which shapes get it.
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w->Legend(slot));
            QCOMPARE(a->text(QAccessible::Name), ColourName(slotColour(slot)));
            QCOMPARE(a->text(QAccessible::Description), w->Legend(slot)->Hint().trimmed());
        }
        // Ten different colours, red and yellow twice.
        QMultiMap<TColor, int> uses;
        for (int slot = 1; slot <= 12; ++slot)
            uses.insert(slotColour(slot), slot);
        QCOMPARE(uses.uniqueKeys().size(), 10);
        QCOMPARE(uses.count(clRed), 2);
        QCOMPARE(uses.count(clYellow), 2);
    }

    // Each pencil says the name of its colour as it is chosen.
    void pencilsSayTheirColour() {
        open(2, 1);
        for (int tag = 1; tag <= 10; ++tag) {
            const int said = hub->Heard().WordsSaid;
            pencil(tag);
            QCOMPARE(hub->Heard().WordsSaid, said + 1);
            QCOMPARE(hub->Heard().LastWord, ColourWord(TFOptie7::PencilColour(tag)));
        }
    }

    void pencilsChooseAndAreasFill() {
        open(2, 1);
        showPicture("links");
        QCOMPARE(w->ChosenColour(), clRed);
        pencil(3);
        QCOMPARE(w->ChosenColour(), clBlue);
        QCOMPARE(w->Pnl1->Color(), clBlue);
        QCOMPARE(pixel(at(40, 40)), clSilver);
        press(at(40, 40));
        QCOMPARE(pixel(at(40, 40)), clBlue);
        QCOMPARE(pixel(at(70, 70)), clBlue); // the whole square
        // Outline, white background: nothing changes, but each press beeps.
        const int before = beeps;
        press(at(28, 30)); // the square's top-left corner (outline)
        press(at(300, 300));
        QCOMPARE(pixel(at(300, 300)), clWhite);
        QCOMPARE(beeps, before + 2);
    }

    void rightColouringWins() {
        open(2, 1);
        showPicture("links");
        colourLinksRight();
        click(w->OK);
        QVERIFY(w->Zapla->isVisible());
        QCOMPARE((*hub)->Sound.Melody(), kSuccessTune);
        QCOMPARE(hub->Heard().LastWord, QStringLiteral("well_done_picture"));
        // The logo shows whole and covers nothing: no control lies over it
        // or under it (it lay over the print button), and the finished
        // picture can be printed.
        QCOMPARE(testsupport::ControlsMeeting(w->Zapla), QStringList());
    }

    // Silver left on a shape is wrong: the first wrong area in column order
    // blinks between the right colour and the child's, then stays the child's.
    void firstWrongAreaBlinks() {
        open(2, 1);
        showPicture("links");
        pencil(tagOf(slotColour(7)));
        press(at(182, 44)); // the circle right, the square left silver
        QStringList seen;
        const QPoint square = at(40, 40);
        testsupport::TestClock().onWait = [&](int ms) {
            QCOMPARE(ms, 200);
            QVERIFY(w->Busy());
            seen << QString::number(pixel(square), 16);
        };
        click(w->OK);
        QCOMPARE((*hub)->Sound.Melody(), kFailureTone);
        const QString right = QString::number(slotColour(2), 16);
        const QString silver = QString::number(clSilver, 16);
        QCOMPARE(seen, QStringList({right, silver, right, silver, right, silver, right, silver,
                                    right, silver}));
        QCOMPARE(pixel(square), clSilver);
        QVERIFY(!w->Busy());
        QVERIFY(!w->Zapla->isVisible());
        QCOMPARE(w->ChosenColour(), slotColour(7));
        QVERIFY(w->AnswerBuilt());
    }

    // The check walks the grid column by column: a shape low on the left is
    // found before one high on the right; once it is right, the next check
    // finds the other, and then none.
    void wrongAreasInColumnOrder() {
        const QByteArray file = line("orde", "VKN", 8 + 12 * 20, 16) +
                                line("orde", "VKN", 8 + 12 * 2, 16 + 12 * 16) +
                                line("rest", "VKN", 8, 16) + line("rest", "VKN", 8, 16);
        open(2, 0, file);
        showPicture("orde");
        const QPoint topRight = at(294, 16), bottomLeft = at(42, 240);
        QCOMPARE(pixel(topRight), clSilver);
        QCOMPARE(pixel(bottomLeft), clSilver);
        // The points whose colour a check changes while it waits.
        QList<QPoint> blinking;
        TColor before[2];
        const QPoint points[2] = {bottomLeft, topRight};
        testsupport::TestClock().onWait = [&](int) {
            for (int i = 0; i < 2; ++i)
                if (pixel(points[i]) != before[i] && !blinking.contains(points[i]))
                    blinking << points[i];
        };
        const auto check = [&] {
            for (int i = 0; i < 2; ++i)
                before[i] = pixel(points[i]);
            blinking.clear();
            click(w->OK);
        };
        check();
        QCOMPARE(blinking, QList<QPoint>({bottomLeft}));
        pencil(tagOf(slotColour(8)));
        press(bottomLeft);
        check();
        QCOMPARE(blinking, QList<QPoint>({topRight}));
        press(topRight);
        check();
        QVERIFY(blinking.isEmpty());
        QVERIFY(w->Zapla->isVisible());
    }

    // While an area blinks, the pencils and the buttons do nothing; presses
    // on the play area still fill.
    void busyIgnoresTheButtons() {
        open(2);
        showPicture("links");
        bool tried = false;
        testsupport::TestClock().onWait = [&](int) {
            if (tried)
                return;
            tried = true;
            const QString name = w->Pictures().CurrentName();
            pencil(5);
            click(w->Rechts);
            click(w->Stop);
            QCOMPARE(w->Pictures().CurrentName(), name);
            QVERIFY(w->isVisible());
            press(at(182, 44));
            QVERIFY(pixel(at(182, 44)) != clSilver);
        };
        click(w->OK);
        QVERIFY(tried);
        QCOMPARE(w->ChosenColour(), clRed);
    }

    // At level 1 about a third of the shapes come already right; at levels 2
    // and 3 every shape is silver.
    void preColouring_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("least");
        QTest::addColumn<int>("most");
        QTest::newRow("level 1") << 1 << 10 << 30;
        QTest::newRow("level 3") << 3 << 0 << 0;
    }
    void preColouring() {
        QFETCH(int, level);
        QFETCH(int, least);
        QFETCH(int, most);
        QByteArray file;
        for (int k = 0; k < 60; ++k)
            file += line("veel", "VKN", 8 + 24 * (k % 15), 16 + 24 * (k / 15));
        file += line("veel", "VKN", 8, 16);
        open(level, 0, file);
        int coloured = 0;
        for (int k = 0; k < 60; ++k) {
            const TColor c = pixel(at(14 + 28 * (k % 15), 16 + 28 * (k / 15)));
            if (c != clSilver) {
                QCOMPARE(c, slotColour(8));
                ++coloured;
            }
        }
        QVERIFY2(coloured >= least && coloured <= most, qPrintable(QString::number(coloured)));
    }

    // Nieuw keeps the legend and the picture; Rechts and Links shuffle the
    // legend and step through the ring.
    void stepsAndLegend() {
        open(2);
        const QString first = w->Pictures().CurrentName();
        const SlotColours legend = w->SlotColours();
        pencil(3);
        click(w->Nieuw);
        QCOMPARE(w->SlotColours(), legend);
        QCOMPARE(w->Pictures().CurrentName(), first);
        QCOMPARE(w->ChosenColour(), clRed);
        click(w->Rechts);
        QVERIFY(w->Pictures().CurrentName() != first);
        QVERIFY(w->SlotColours() != legend);
        click(w->Rechts);
        QCOMPARE(w->Pictures().CurrentName(), first); // two pictures: round the ring
        click(w->Links);
        QVERIFY(w->Pictures().CurrentName() != first);
    }

    // Printing prints the outlines (every coloured area whitened) and never
    // changes what is on screen: the child's colouring stays, also the
    // shapes a level-1 picture came with, and colouring the rest right wins.
    void printingKeepsTheChildsColouring_data() {
        QTest::addColumn<qint16>("level");
        QTest::newRow("level 1") << qint16(1);
        QTest::newRow("level 2") << qint16(2);
    }
    void printingKeepsTheChildsColouring() {
        QFETCH(qint16, level);
        open(level);
        showPicture("links");
        pencil(3);
        press(at(40, 40));
        QCOMPARE(pixel(at(40, 40)), clBlue);
        const QImage coloured = w->RImg->Picture().Image();
        testsupport::PdfPrintout printout;
        click(w->Print);
        QCOMPARE((*hub)->Printing.PrintKind, QStringLiteral("7"));
        QVERIFY(printout.Printed());
        QCOMPARE(w->RImg->Picture().Image(), coloured);
        QCOMPARE(w->Pictures().CurrentName().trimmed(), QStringLiteral("links"));
        QCOMPARE(w->ChosenColour(), clBlue); // the pencil stays chosen
        media.clear();
        colourLinksRight();
        click(w->OK);
        QVERIFY(w->Zapla->isVisible());
        // A finished picture prints too, and stays finished.
        const QImage finished = w->RImg->Picture().Image();
        testsupport::PdfPrintout again;
        click(w->Print);
        QVERIFY(again.Printed());
        QCOMPARE(w->RImg->Picture().Image(), finished);
        QVERIFY(w->Zapla->isVisible());
    }

    // A play area with nothing to colour is no win: no logo, no tune.
    void nothingToColourIsNoWin_data() {
        QTest::addColumn<bool>("missing");
        QTest::newRow("every area whitened") << false;
        QTest::newRow("no shape file") << true;
    }
    void nothingToColourIsNoWin() {
        QFETCH(bool, missing);
        open(3, 1, missing ? QByteArray() : fixture());
        QCOMPARE(boxes.size(), missing ? 1 : 0);
        if (missing)
            QVERIFY(boxes.first().contains(QLatin1String("smodder.3sq")));
        else
            MaakWit(w->RImg->Picture());
        media.clear();
        click(w->OK);
        QVERIFY(!w->Zapla->isVisible());
        for (const QString& m : media)
            QVERIFY(!m.endsWith(QLatin1String("bingo.wav")));
        click(w->Rechts);
        click(w->OK);
        QCOMPARE(boxes.size(), missing ? 1 : 0);
    }

    // The shape unit is the layout's scale applied to the design unit, and
    // the play area holds every shape of the picture.
    void unitFollowsTheLayout() {
        open(2);
        QCOMPARE(w->Unit(), UnitForScale(w->Scale()));
        for (const char* name : {"links", "rechts"}) {
            showPicture(name);
            // Nothing silver reaches the frame: no shape is cut off.
            const Bitmap& play = w->RImg->Picture();
            const int right = play.Width() - 2, bottom = play.Height() - 2;
            for (int x = 0; x < play.Width(); ++x)
                for (int y : {1, bottom})
                    QVERIFY(play.GetCanvas().Pixel(x, y) != clSilver);
            for (int y = 0; y < play.Height(); ++y)
                for (int x : {1, right})
                    QVERIFY(play.GetCanvas().Pixel(x, y) != clSilver);
        }
    }

    // A bad number stops the picture with the conversion error; the next
    // picture is then the one after it.
    void badLineIsReported() {
        const QByteArray file = line("goed", "VGN", 32, 40) + "fout        VGN 32abc\n" +
                                line("fout", "VGN", 32, 40) + line("goed", "VGN", 32, 40);
        open(2, 0, file);
        for (int i = 0; i < 3; ++i)
            click(w->Rechts);
        QVERIFY(!boxes.isEmpty());
        QVERIFY2(boxes.first().contains(Tekst("shapes.bad_number").arg(QStringLiteral("abc"))),
                 qPrintable(boxes.first()));
        QVERIFY(w->isVisible());
    }
};

SMODDER_TEST_MAIN(ShapesAndColoursTest)
#include "shapes_and_colours_test.moc"
