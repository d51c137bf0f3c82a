// SPDX-License-Identifier: GPL-3.0-or-later
// artc: turns an SVG drawing into a BMP with an exact palette.
//
//   artc --palette bw|vga16 [--mask OUT.bmp] IN.svg OUT.bmp
//   artc --icon SIZE IN.svg OUT.png
//
// The drawing is rendered at its own pixel size and every pixel is snapped
// to the palette, so no antialiasing grey survives: "bw" makes a line drawing
// (black below half luminance), "vga16" the 16 standard VGA colours. With
// --mask, the layer with id "mask" is rendered alone into a black-and-white
// mask and left out of the main picture. The rendering rules (data-palette,
// data-render="crisp") are the program's own, in platform/graphics/art/svg_art.h, so
// the program draws the same picture at any size.
//
// --icon makes a desktop icon instead: the drawing scaled to SIZE x SIZE,
// smooth, in full colour, on a transparent background.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <optional>

#include "platform/base/runtime_dir.h"
#include "platform/graphics/art/svg_art.h"

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "artc: %s\n", qPrintable(message));
    return 1;
}

// 24-bit BMP: every reader takes it, and the colours stay exact. The folder
// is made when the build has not made it yet.
bool writeBmp(const QImage& image, const QString& path) {
    return QFileInfo(path).dir().mkpath(QStringLiteral(".")) &&
           image.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
}

// The icon at `size` pixels square, antialiased, transparent where the
// drawing leaves the background empty.
int writeIcon(const QString& in, int size, const QString& out) {
    QSvgRenderer renderer(in);
    if (!renderer.isValid())
        return fail(QStringLiteral("%1: Qt cannot render this SVG").arg(in));
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }
    if (!QFileInfo(out).dir().mkpath(QStringLiteral(".")) || !image.save(out, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(out));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ProvideRuntimeDir();
    QGuiApplication app(argc, argv);

    std::optional<ArtPalette> palette;
    int iconSize = 0;
    QString maskOut;
    QStringList files;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--palette") && i + 1 < args.size()) {
            const QString p = args[++i];
            if (p == QLatin1String("bw"))
                palette = ArtPalette::Bw;
            else if (p == QLatin1String("vga16"))
                palette = ArtPalette::Vga16;
            else
                return fail(QStringLiteral("unknown palette \"%1\" (bw or vga16)").arg(p));
        } else if (a == QLatin1String("--icon") && i + 1 < args.size()) {
            iconSize = args[++i].toInt();
            if (iconSize < 1 || iconSize > 1024)
                return fail(QStringLiteral("icon size \"%1\" is not 1..1024").arg(args[i]));
        } else if (a == QLatin1String("--mask") && i + 1 < args.size()) {
            maskOut = args[++i];
        } else if (a.startsWith(QLatin1String("--"))) {
            return fail(QStringLiteral("unknown option %1").arg(a));
        } else {
            files.append(a);
        }
    }
    if (iconSize > 0 && files.size() == 2)
        return writeIcon(files[0], iconSize, files[1]);
    if (!palette || files.size() != 2)
        return fail(
            QStringLiteral("usage: artc --palette bw|vga16 [--mask OUT.bmp] IN.svg OUT.bmp\n"
                           "       artc --icon SIZE IN.svg OUT.png"));
    const QString in = files[0], out = files[1];

    QFile file(in);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(in));
    QString error;
    const std::optional<SvgArt> art =
        ReadSvgArt(file.readAll(), *palette, !maskOut.isEmpty(), &error);
    if (!art)
        return fail(QStringLiteral("%1: %2").arg(in, error));
    if (!maskOut.isEmpty() && !writeBmp(RenderSvgArt(*art, art->size, true), maskOut))
        return fail(QStringLiteral("cannot write %1").arg(maskOut));
    if (!writeBmp(RenderSvgArt(*art, art->size), out))
        return fail(QStringLiteral("cannot write %1").arg(out));
    return 0;
}
