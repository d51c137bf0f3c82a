// SPDX-License-Identifier: GPL-3.0-or-later
// Picture expansion speed: PakUit on a large SZDD file (MB/s of output),
// libmspack with its own file I/O on the same file for comparison, and a
// whole plate load as an activity does it (expand, write, load, stretch onto
// the picture control).
#include <benchmark/benchmark.h>

#include "bench_application.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <mspack.h>

#include "platform/graphics/bitmap.h"
#include "services/compressed_pictures.h"
#include "support/test_services.h"

namespace {

struct Fixture {
    QTemporaryDir dir;
    QString largeSzdd;
    qint64 largeSize = 0;

    Fixture() {
        // A line drawing of 3200 x 2400 at 32 bits per pixel: about 30 MB.
        QImage image(3200, 2400, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.setPen(QPen(Qt::black, 3));
            for (int i = 0; i < 60; ++i) {
                p.drawEllipse(QPoint(53 * i % 3200, 41 * i % 2400), 40 + 7 * i, 30 + 5 * i);
                p.drawLine(0, 40 * i, 3200, 2400 - 40 * i);
            }
        }
        const QString plain = dir.filePath(QStringLiteral("large.bmp"));
        image.save(plain, "BMP");
        largeSize = QFile(plain).size();
        QProcess mscompress;
        mscompress.start(QStringLiteral("mscompress"), {plain});
        mscompress.waitForFinished(-1);
        largeSzdd = plain + QLatin1Char('_');
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void PakUitLargeFile(benchmark::State& state) {
    Fixture& f = fixture();
    const QString out = f.dir.filePath(QStringLiteral("kltemp.bmp"));
    for (auto _ : state)
        benchmark::DoNotOptimize(PakUit(f.largeSzdd, out, testsupport::TestBoxes()));
    state.SetBytesProcessed(state.iterations() * f.largeSize);
}
BENCHMARK(PakUitLargeFile)->Unit(benchmark::kMillisecond);

// The same file through libmspack's default I/O, which writes byte by byte.
void LibmspackDefaultIo(benchmark::State& state) {
    Fixture& f = fixture();
    const QByteArray in = QFile::encodeName(f.largeSzdd);
    const QByteArray out = QFile::encodeName(f.dir.filePath(QStringLiteral("default-io.bmp")));
    msszdd_decompressor* d = mspack_create_szdd_decompressor(nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(d->decompress(d, in.constData(), out.constData()));
    mspack_destroy_szdd_decompressor(d);
    state.SetBytesProcessed(state.iterations() * f.largeSize);
}
BENCHMARK(LibmspackDefaultIo)->Unit(benchmark::kMillisecond);

// A colour-in plate as activity 1 loads it and shows it on a 1024 x 768
// screen (the plate control 344 x 416 scaled by 1.6).
void WholePlateLoad(benchmark::State& state) {
    EnsureBenchApplication();
    const QString plate = QStringLiteral(SMODDER_BIN_DIR "/1klplt1.bmp");
    Bitmap work;
    Bitmap control(550, 666);
    for (auto _ : state) {
        LaadPlaat(work, plate, testsupport::TestBoxes());
        control.GetCanvas().StretchDraw(TRect{0, 0, control.Width(), control.Height()}, work);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(WholePlateLoad)->Unit(benchmark::kMillisecond);

} // namespace
