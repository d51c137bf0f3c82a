// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/window_buffer.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QThreadPool>
#include <QWidget>
#include <cstdint>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23 // Linux 5.14
#endif

namespace {

// Buffers below this size are left to the first paint.
constexpr qsizetype kWorthIt = 4 << 20;
// Taken in steps of this size, from the end, so the first paint meets the
// pages already there from the bottom up.
constexpr std::uintptr_t kStep = 1 << 20;

void takePages(std::uintptr_t start, std::uintptr_t end) {
    // The advice changes no byte: a page already there stays as it is, and
    // a buffer freed meanwhile only makes the call fail.
    for (std::uintptr_t to = end; to > start;) {
        const std::uintptr_t from = to - start > kStep ? to - kStep : start;
        // The address goes to the system as the number it is there.
        if (::syscall(SYS_madvise, from, to - from, MADV_POPULATE_WRITE) != 0)
            return;
        to = from;
    }
}

} // namespace

bool PrepareWindowBuffer(QWidget* window) {
    // The X platform (and the offscreen one) keep the buffer from the
    // backing store's resize on; Wayland's is made only when a paint begins.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && platform != QLatin1String("offscreen"))
        return false;
    if (!window || !window->isWindow() || !window->testAttribute(Qt::WA_WState_Created))
        return false;
    QBackingStore* store = window->backingStore();
    if (!store || window->size().isEmpty())
        return false;
    // The size the first paint would give it: sized now, that paint keeps it.
    if (store->size() != window->size())
        store->resize(window->size());
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return false;
    const auto* image = static_cast<const QImage*>(device);
    if (image->isNull() || image->sizeInBytes() < kWorthIt)
        return false;
    const std::uintptr_t page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto bits = reinterpret_cast<std::uintptr_t>(image->constBits());
    const std::uintptr_t start = (bits + page - 1) & ~(page - 1);
    const std::uintptr_t end = (bits + std::uintptr_t(image->sizeInBytes())) & ~(page - 1);
    if (end <= start)
        return false;
    QThreadPool::globalInstance()->start([start, end] { takePages(start, end); });
    return true;
}
