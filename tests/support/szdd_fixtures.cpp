// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/szdd_fixtures.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace testsupport {

QByteArray Compress(const QByteArray& plain) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.bmp"));
    WriteFile(path, plain);
    QProcess p;
    p.start(QStringLiteral("mscompress"), {path});
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        qFatal("mscompress failed: %s", p.readAllStandardError().constData());
    // mscompress writes its result beside the input with an underscore appended. The bytes are
    // read before `dir` goes and deletes both files.
    return ReadFile(path + QLatin1Char('_'));
}

QByteArray LineDrawingBmp(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 2));
    // An outline reaches x + width, so at width 40 the right edge lies at 2 + 35 = 37, as far from
    // the border as the left one.
    p.drawRect(2, 2, width - 5, height - 5);
    p.drawEllipse(QRect(width / 4, height / 4, width / 2, height / 2));
    p.drawLine(2, height - 3, width - 3, 2);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace testsupport
