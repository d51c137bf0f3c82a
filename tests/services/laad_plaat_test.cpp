// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/base/lz_expand.h"
#include "platform/graphics/bitmap.h"
#include "platform/widgets/message_box.h"
#include "services/compressed_pictures.h"
#include "services/hub.h"
#include "support/szdd_fixtures.h"
#include "support/test_hub.h"
#include "support/test_main.h"

using namespace testsupport;

namespace {

// A plate as the build makes it: compressed beside the program, plain among
// the generated art.
const QString kPlate = QStringLiteral("1klplt1.bmp");
QString compressedPlate() {
    return QStringLiteral(SMODDER_BIN_DIR "/") + kPlate;
}
QString plainPlate() {
    return QStringLiteral(SMODDER_ART_DIR "/plates/") + kPlate;
}

// Runs `f` inside an event handler, as a click handler of a window would,
// so that what it raises reaches the default error handler.
class Handler : public QObject {
  public:
    std::function<void()> f;
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        f();
        return true;
    }
};

} // namespace

class LaadPlaatTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    testsupport::TestHub hub;
    QStringList boxes; // texts of the message boxes shown

  private slots:
    void init() {
        hub->Settings.DataDir = dir.path();
        boxes.clear();
        testsupport::TestBoxes().answer = [this](const MessageBoxRequest& r) {
            boxes << r.text;
            return r.escapeButton;
        };
    }
    void cleanup() { testsupport::TestBoxes().answer = nullptr; }

    // A plain BMP under a picture name loads exactly like its compressed form.
    void plainLoadsLikeCompressed() {
        QVERIFY(QFileInfo::exists(compressedPlate()));
        Bitmap fromCompressed(5, 5);
        LaadPlaat(fromCompressed, compressedPlate(), testsupport::TestBoxes());
        QCOMPARE(fromCompressed.Width(), 344);
        QCOMPARE(fromCompressed.Height(), 416);

        Bitmap fromPlain(5, 5);
        LaadPlaat(fromPlain, plainPlate(), testsupport::TestBoxes());
        QCOMPARE(fromPlain.Image(), fromCompressed.Image());
        QCOMPARE(fromPlain.Image(), QImage(plainPlate()).convertToFormat(QImage::Format_RGB32));
    }

    // Each load ends the previous expansion context and begins its own.
    void twoLoadsInARow() {
        Bitmap work;
        LaadPlaat(work, compressedPlate(), testsupport::TestBoxes());
        QVERIFY(lz::LZStarted());
        LaadPlaat(work, compressedPlate(), testsupport::TestBoxes());
        QVERIFY(lz::LZStarted());
        QCOMPARE(work.Width(), 344);
        QCOMPARE(boxes, QStringList());
    }

    // The temporary picture is this process's own, in the run's folder of
    // the runtime folder (the cache folder without one), never beside the
    // settings: two running copies never share it. It is gone once the
    // picture is loaded, and after a failed load too.
    void theTemporaryPictureIsTheProcesssOwnAndGoes_data() {
        QTest::addColumn<bool>("runtimeFolder");
        QTest::newRow("runtime folder") << true;
        QTest::newRow("no runtime folder") << false;
    }
    void theTemporaryPictureIsTheProcesssOwnAndGoes() {
        QFETCH(bool, runtimeFolder);
        QTemporaryDir runtime, home;
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR"),
                         oldCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path()));
        if (runtimeFolder)
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        else
            qunsetenv("XDG_RUNTIME_DIR");
        const QString temp = TempPicturePath();
        const QString folder =
            runtimeFolder ? runtime.path() + QStringLiteral("/smodder")
                          : QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QCOMPARE(QFileInfo(temp).absolutePath(), folder);
        QCOMPARE(QFileInfo(temp).fileName(),
                 QStringLiteral("kltemp-%1.bmp").arg(QCoreApplication::applicationPid()));
        QCOMPARE(QFileInfo(folder).permissions() & 0x0077, QFileDevice::Permissions());
        Bitmap work;
        LaadPlaat(work, compressedPlate(), testsupport::TestBoxes());
        QCOMPARE(work.Width(), 344);
        QVERIFY(!QFile::exists(temp));
        QVERIFY(!QFile::exists(dir.filePath("kltemp.bmp")));
        const QString bad = dir.filePath("bad.bmp");
        WriteFile(bad, QByteArray("no picture in here") + QByteArray(40, 'x'));
        Handler handler;
        handler.f = [&] { LaadPlaat(work, bad, testsupport::TestBoxes()); };
        QEvent e(QEvent::User);
        QCoreApplication::sendEvent(&handler, &e);
        QVERIFY(!QFile::exists(temp));
        QCOMPARE(work.Width(), 344);
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
        qputenv("XDG_CACHE_HOME", oldCache);
    }

    // What a load raises leaves the handler and is shown by the default error
    // handler; the work bitmap keeps the previous picture.
    void failuresAreShownAndThePictureStays_data() {
        QTest::addColumn<QByteArray>("content"); // empty name: no file at all
        QTest::addColumn<QString>("box");
        QByteArray modeB = Compress(LineDrawingBmp(60, 40));
        modeB[8] = 'B';
        QTest::newRow("mode byte not A") << modeB << "Fout bij uitpakken bestand (LZerror# -8)";
        QTest::newRow("zero-length file")
            << QByteArray("") << "Bitmap image is not valid (\"" + TempPicturePath() + "\")";
        QTest::newRow("text under a picture name")
            << QByteArray("no picture in here") + QByteArray(40, 'x')
            << "Bitmap image is not valid (\"" + TempPicturePath() + "\")";
        QTest::newRow("missing file, Cancel") << QByteArray() << "Fout bronbestand (LZopen# -2)";
    }
    void failuresAreShownAndThePictureStays() {
        QFETCH(QByteArray, content);
        QFETCH(QString, box);
        const QString source = dir.filePath("plaat.bmp");
        QFile::remove(source);
        if (!content.isNull())
            WriteFile(source, content);

        Bitmap work;
        LaadPlaat(work, compressedPlate(), testsupport::TestBoxes());
        const QImage before = work.Image();

        Handler handler;
        handler.f = [&] { LaadPlaat(work, source, testsupport::TestBoxes()); };
        QEvent e(QEvent::User);
        QCoreApplication::sendEvent(&handler, &e);

        QCOMPARE(boxes.last(), box);
        QCOMPARE(work.Image(), before);
    }
};

SMODDER_TEST_MAIN(LaadPlaatTest)
#include "laad_plaat_test.moc"
