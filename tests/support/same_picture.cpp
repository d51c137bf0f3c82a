// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/same_picture.h"

#include <algorithm>
#include <cmath>

namespace testsupport {

QString PictureDifference::Describe() const {
    return QStringLiteral("%1 of %2 points differ, the first at %3,%4")
        .arg(differing)
        .arg(compared)
        .arg(first.x())
        .arg(first.y());
}

PictureDifference CompareAcrossSizes(const QImage& original, const QImage& drawn, int margin,
                                     int step) {
    PictureDifference d;
    const double fx = double(drawn.width()) / original.width();
    const double fy = double(drawn.height()) / original.height();
    // Drawn smaller, the edges lie a pixel apart there: as many of the
    // original's.
    margin = std::max(margin, int(std::ceil(2 / std::min(fx, fy))));
    for (int y = margin; y + margin < original.height(); y += step) {
        for (int x = margin; x + margin < original.width(); x += step) {
            const QRgb colour = original.pixel(x, y);
            bool even = true;
            for (int j = -margin; j <= margin && even; ++j)
                for (int i = -margin; i <= margin && even; ++i)
                    even = original.pixel(x + i, y + j) == colour;
            if (!even)
                continue;
            ++d.compared;
            const int dx = int(std::floor((x + 0.5) * fx)), dy = int(std::floor((y + 0.5) * fy));
            if ((drawn.pixel(dx, dy) | 0xFF000000u) != (colour | 0xFF000000u)) {
                if (d.differing++ == 0)
                    d.first = QPoint(x, y);
            }
        }
    }
    return d;
}

} // namespace testsupport
