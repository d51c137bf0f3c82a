// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/memory.h"

#include <QCoreApplication>
#include <QTimer>
#include <malloc.h>

#include "platform/graphics/resources.h"

namespace Memory {

void KeepLargeBlocksApart() {
    // A fixed threshold: glibc would otherwise raise it to the largest block
    // freed so far, and every picture after the first would stay in the heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
}

void GiveBackSoon() {
    static bool asked = false;
    if (asked || !QCoreApplication::instance())
        return;
    asked = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        asked = false;
        GiveBack();
    });
}

void GiveBack() {
    Resources::TrimKeptPictures();
    malloc_trim(0);
}

} // namespace Memory
