// artc: turns an SVG drawing into a BMP with an exact palette.
//
//   artc --palette bw|vga16 [--mask OUT.bmp] IN.svg OUT.bmp
//
// The drawing is rendered at its own pixel size and every pixel is snapped
// to the palette, so no antialiasing grey survives: "bw" makes a line drawing
// (black below half luminance), "vga16" the 16 standard VGA colours. With
// --mask, the layer with id "mask" is rendered alone into a black-and-white
// mask and left out of the main picture. The rendering rules (data-palette,
// data-render="crisp") are the program's own, in platform/art/svg_art.h, so
// the program draws the same picture at any size.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <optional>

#include "platform/art/svg_art.h"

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

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    std::optional<ArtPalette> palette;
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
        } else if (a == QLatin1String("--mask") && i + 1 < args.size()) {
            maskOut = args[++i];
        } else if (a.startsWith(QLatin1String("--"))) {
            return fail(QStringLiteral("unknown option %1").arg(a));
        } else {
            files.append(a);
        }
    }
    if (!palette || files.size() != 2)
        return fail(
            QStringLiteral("usage: artc --palette bw|vga16 [--mask OUT.bmp] IN.svg OUT.bmp"));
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
