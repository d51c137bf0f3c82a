// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a picture drawn again at another size shows what the original
// shows: compared where the original is of one colour all round.
#include <QImage>
#include <QPoint>
#include <QString>

namespace testsupport {

struct PictureDifference {
    int compared = 0;  // points of the original compared
    int differing = 0; // of those, where `drawn` has another colour
    QPoint first{-1, -1};
    QString Describe() const;
};

// Every `step`-th pixel of `original` whose square of `margin` pixels all
// round has its own colour, against the pixel of `drawn` (any size) that
// shows its centre. Edges, where outlines drawn at another size may lie a
// pixel apart, are not compared (for a smaller `drawn`, the margin covers two
// of its pixels).
PictureDifference CompareAcrossSizes(const QImage& original, const QImage& drawn, int margin = 2,
                                     int step = 2);

} // namespace testsupport
