// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFileInfoList>
#include <QString>

namespace testsupport {

// The drawings of the shipped plates: each activity's art folder has its
// plates in a "plates" folder. (The including test defines SMODDER_SOURCE_DIR.)
inline QFileInfoList plateDrawings() {
    QFileInfoList drawings;
    const QDir art(QStringLiteral(SMODDER_SOURCE_DIR "/resources/art"));
    for (const QString& activity : art.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        drawings += QDir(art.filePath(activity + QStringLiteral("/plates")))
                        .entryInfoList({QStringLiteral("*.svg")}, QDir::Files);
    return drawings;
}

} // namespace testsupport
