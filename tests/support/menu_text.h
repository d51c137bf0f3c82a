// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A menu's caption as it reads, without the marks of its underlined letter.
#include <QString>

namespace testsupport {
inline QString Unmarked(QString caption) {
    return caption.remove(QLatin1Char('&'));
}
} // namespace testsupport
