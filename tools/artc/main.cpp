// artc: turns an SVG drawing into a BMP with an exact palette.
//
//   artc --palette bw|vga16 [--mask OUT.bmp] IN.svg OUT.bmp
//
// The drawing is rendered at its own pixel size onto white and every pixel is
// snapped to the palette, so no antialiasing grey survives: "bw" makes a line
// drawing (black below half luminance), "vga16" the 16 standard VGA colours.
// The root element may say data-palette="bw" to override the palette. With
// --mask, the layer with id "mask" is rendered alone into a black-and-white
// mask and left out of the main picture. The root element may also say
// data-render="crisp": the drawing is then rendered eight times larger,
// snapped, and each pixel takes the colour most of its 64 samples have, so
// edges come out hard, with no fringe of in-between palette colours (a red
// disc on white would otherwise get a ring of silver, on black one of maroon).
#include "svg_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <climits>
#include <cstdio>
#include <optional>

namespace {

enum class Palette { Bw, Vga16 };

constexpr QRgb kVga16[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

int fail(const QString& message) {
    std::fprintf(stderr, "artc: %s\n", qPrintable(message));
    return 1;
}

// Luminance in 0..255 (Rec. 601 weights).
int luminance(QRgb c) {
    return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

QRgb snapBw(QRgb c) {
    return luminance(c) < 128 ? 0x000000 : 0xFFFFFF;
}

QRgb snapVga16(QRgb c) {
    // Dark antialiased edge pixels would otherwise turn grey or maroon and
    // break thin black outlines. The brightest channel decides, not the
    // luminance, so that pure blue (luminance 11 %) stays blue.
    if (qMax(qRed(c), qMax(qGreen(c), qBlue(c))) < 64)
        return 0x000000;
    QRgb best = 0;
    int bestDistance = INT_MAX;
    for (QRgb p : kVga16) {
        const int dr = qRed(c) - qRed(p), dg = qGreen(c) - qGreen(p), db = qBlue(c) - qBlue(p);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

// Samples per pixel side of a crisp rendering.
constexpr int kCrisp = 8;

QImage renderSnapped(const QByteArray& svg, QSize size, Palette palette, int supersample = 1) {
    QImage image(size * supersample, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QSvgRenderer renderer(svg);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), size * supersample));
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = 0xFF000000 | (palette == Palette::Bw ? snapBw(line[x]) : snapVga16(line[x]));
    }
    if (supersample == 1)
        return image;

    // Each pixel takes the most frequent snapped colour of its block.
    QImage out(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            QRgb colours[kCrisp * kCrisp];
            int counts[kCrisp * kCrisp];
            int distinct = 0;
            for (int sy = 0; sy < supersample; ++sy) {
                const auto* src =
                    reinterpret_cast<const QRgb*>(image.constScanLine(y * supersample + sy));
                for (int sx = 0; sx < supersample; ++sx) {
                    const QRgb c = src[x * supersample + sx];
                    int i = 0;
                    while (i < distinct && colours[i] != c)
                        ++i;
                    if (i == distinct) {
                        colours[distinct] = c;
                        counts[distinct++] = 0;
                    }
                    ++counts[i];
                }
            }
            int best = 0;
            for (int i = 1; i < distinct; ++i)
                if (counts[i] > counts[best])
                    best = i;
            dst[x] = colours[best];
        }
    }
    return out;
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

    std::optional<Palette> palette;
    QString maskOut;
    QStringList files;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--palette") && i + 1 < args.size()) {
            const QString p = args[++i];
            if (p == QLatin1String("bw"))
                palette = Palette::Bw;
            else if (p == QLatin1String("vga16"))
                palette = Palette::Vga16;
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
    const QByteArray source = file.readAll();

    QString error;
    std::optional<SvgNode> root = parseSvg(source, &error);
    if (!root)
        return fail(QStringLiteral("%1: %2").arg(in, error));
    if (root->name != QLatin1String("svg"))
        return fail(QStringLiteral("%1: the root element is not <svg>").arg(in));
    if (root->attributes.value(QStringLiteral("data-palette")) == QLatin1String("bw"))
        palette = Palette::Bw;
    const int supersample =
        root->attributes.value(QStringLiteral("data-render")) == QLatin1String("crisp") ? kCrisp
                                                                                        : 1;

    bool okW = false, okH = false;
    const int width = root->attributes.value(QStringLiteral("width")).toInt(&okW);
    const int height = root->attributes.value(QStringLiteral("height")).toInt(&okH);
    if (!okW || !okH || width <= 0 || height <= 0 || width > 8192 || height > 8192)
        return fail(QStringLiteral("%1: width and height must be whole pixel sizes").arg(in));
    const QSize size(width, height);
    if (!QSvgRenderer(source).isValid())
        return fail(QStringLiteral("%1: Qt cannot render this SVG").arg(in));

    QByteArray picture = source;
    if (!maskOut.isEmpty()) {
        SvgNode maskOnly = *root;
        if (!keepOnlyMask(maskOnly))
            return fail(QStringLiteral("%1: --mask given but no element has id \"mask\"").arg(in));
        if (!writeBmp(renderSnapped(serialiseSvg(maskOnly), size, Palette::Bw, supersample),
                      maskOut))
            return fail(QStringLiteral("cannot write %1").arg(maskOut));
        SvgNode withoutMask = *root;
        dropMask(withoutMask);
        picture = serialiseSvg(withoutMask);
    }
    if (!writeBmp(renderSnapped(picture, size, *palette, supersample), out))
        return fail(QStringLiteral("cannot write %1").arg(out));
    return 0;
}
