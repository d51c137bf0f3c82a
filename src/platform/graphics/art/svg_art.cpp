// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/art/svg_art.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/graphics/art/svg_tree.h"

namespace {

// Samples per pixel side of a crisp rendering at the drawing's own size.
// Drawn larger, each pixel covers less of the drawing and needs fewer
// samples for the same edges: about as many per pixel of the drawing's own
// size, and never fewer than 2 x 2, so a 4K screen's pictures cost a
// sixteenth of what eight times eight samples per pixel would.
constexpr int kCrisp = 8;
constexpr int kFewestCrisp = 2;

int crispSamples(QSize own, QSize size) {
    const double scale =
        std::min(double(size.width()) / own.width(), double(size.height()) / own.height());
    return std::clamp(int(std::ceil(kCrisp / scale - 1e-9)), kFewestCrisp, kCrisp);
}
// Samples rendered at once: a crisp picture on a large screen is rendered
// in bands of rows, on all cores, so its samples never all sit in memory
// together and a 4K window's pictures are ready in a fraction of a second.
constexpr qint64 kBandSamples = 1 << 20;

QImage renderBand(QSvgRenderer& renderer, QSize full, int top, int rows) {
    QImage band(full.width(), rows, QImage::Format_RGB32);
    band.fill(Qt::white);
    QPainter painter(&band);
    painter.translate(0, -top);
    renderer.render(&painter, QRectF(QPointF(0, 0), full));
    return band;
}

// `crisp` samples per pixel side, or a plain rendering for 0.
QImage renderSnapped(const QByteArray& svg, QSize size, ArtPalette palette, int crisp) {
    if (crisp == 0) {
        QSvgRenderer renderer(svg);
        QImage image = renderBand(renderer, size, 0, size.height());
        SnapImage(image, palette);
        return image;
    }
    const QSize full = size * crisp;
    const int bandRows =
        int(std::clamp<qint64>(kBandSamples / std::max(1, full.width()) / crisp, 1, size.height()));
    std::vector<int> bandTops;
    for (int row = 0; row < size.height(); row += bandRows)
        bandTops.push_back(row);
    QImage out(size, QImage::Format_RGB32);
    uchar* const outBits = out.bits();
    const qsizetype outStride = out.bytesPerLine();
    // Each band has a renderer of its own (a renderer is not shared between
    // threads) and writes only its own rows.
    const auto renderRows = [&](int row) {
        QSvgRenderer renderer(svg);
        const int rows = std::min(bandRows, size.height() - row);
        QImage samples = renderBand(renderer, full, row * crisp, rows * crisp);
        // At the drawing's own size the blends count as they always did,
        // so its pictures stay what the build makes of them.
        SnapImage(samples, palette, crisp < kCrisp);
        const QImage pixels = MajorityDownsample(samples, crisp);
        for (int y = 0; y < rows; ++y)
            std::copy_n(pixels.constScanLine(y), pixels.bytesPerLine(),
                        outBits + (row + y) * outStride);
    };
    if (bandTops.size() == 1)
        renderRows(0);
    else
        QtConcurrent::blockingMap(bandTops, renderRows);
    return out;
}

} // namespace

std::optional<SvgArt> ReadSvgArt(const QByteArray& source, ArtPalette palette, bool splitMask,
                                 QString* error) {
    std::optional<SvgNode> root = parseSvg(source, error);
    if (!root)
        return std::nullopt;
    if (root->name != QLatin1String("svg")) {
        *error = QStringLiteral("the root element is not <svg>");
        return std::nullopt;
    }
    SvgArt art;
    const auto attribute = [&](const char* name) {
        return root->attributes.value(QLatin1String(name)).toString();
    };
    art.palette = attribute("data-palette") == QLatin1String("bw") ? ArtPalette::Bw : palette;
    art.crisp = attribute("data-render") == QLatin1String("crisp");
    art.maskName = attribute("data-mask-name").toLower();
    bool okW = false, okH = false;
    const int width = attribute("width").toInt(&okW);
    const int height = attribute("height").toInt(&okH);
    if (!okW || !okH || width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        *error = QStringLiteral("width and height must be whole pixel sizes");
        return std::nullopt;
    }
    art.size = QSize(width, height);
    art.picture = source;
    if (splitMask) {
        SvgNode maskOnly = *root;
        if (!keepOnlyMask(maskOnly)) {
            *error = QStringLiteral("no element has id \"mask\"");
            return std::nullopt;
        }
        art.mask = serialiseSvg(maskOnly);
        SvgNode withoutMask = *root;
        dropMask(withoutMask);
        art.picture = serialiseSvg(withoutMask);
    }
    return art;
}

QImage RenderSvgArt(const SvgArt& art, QSize size, bool mask) {
    if (size.isEmpty())
        return QImage();
    // Qt reads the drawing only here: a picture taken from the cache
    // directory is never parsed twice.
    const QByteArray& svg = mask ? art.mask : art.picture;
    if (!QSvgRenderer(svg).isValid()) {
        qWarning("Qt cannot render the drawing of %d x %d pixels", art.size.width(),
                 art.size.height());
        return QImage();
    }
    const int crisp = art.crisp ? crispSamples(art.size, size) : 0;
    return mask ? renderSnapped(svg, size, ArtPalette::Bw, crisp)
                : renderSnapped(svg, size, art.palette, crisp);
}
