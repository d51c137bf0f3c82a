// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/pixel_memory.h"

#include <QFile>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::size_t kLargePage = 2 << 20;

// A mapping's length sits in front of the pixels, in a header of its own
// size (the rows keep the alignment QImage asks for).
constexpr std::size_t kHeader = 64;

void unmap(void* start) {
    const std::size_t length = *static_cast<std::size_t*>(start);
    ::munmap(start, length);
}

// `bytes` plus the header, mapped from a large-page boundary; nullptr when
// the system has no memory for it.
void* mapAligned(std::size_t bytes, std::size_t* length) {
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    const std::size_t wanted = (bytes + kHeader + page - 1) / page * page;
    void* map = ::mmap(nullptr, wanted + kLargePage, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED)
        return nullptr;
    auto* const raw = static_cast<char*>(map);
    const std::size_t past = reinterpret_cast<std::uintptr_t>(raw) % kLargePage;
    char* const start = raw + (past == 0 ? 0 : kLargePage - past);
    char* const end = start + wanted;
    char* const rawEnd = raw + wanted + kLargePage;
    // The pages before the boundary and after the end go back at once.
    if (start > raw)
        ::munmap(raw, std::size_t(start - raw));
    if (rawEnd > end)
        ::munmap(end, std::size_t(rawEnd - end));
    void* mapped = start;
    // Only advice: a system without large pages maps small ones as before.
    ::madvise(mapped, wanted, MADV_HUGEPAGE);
    *length = wanted;
    return mapped;
}

} // namespace

namespace PixelMemory {

QImage NewImage(int width, int height, QImage::Format format) {
    if (width <= 0 || height <= 0)
        return QImage();
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    const qint64 bytesPerLine = (qint64(width) * depth + 31) / 32 * 4;
    const qint64 bytes = bytesPerLine * height;
    if (bytes < kLargePicture || bytesPerLine > std::numeric_limits<int>::max())
        return QImage(width, height, format);
    std::size_t length = 0;
    void* mapped = mapAligned(std::size_t(bytes), &length);
    if (!mapped)
        return QImage();
    *static_cast<std::size_t*>(mapped) = length;
    return QImage(static_cast<uchar*>(mapped) + kHeader, width, height, qsizetype(bytesPerLine),
                  format, unmap, mapped);
}

void OwnPixels(QImage& image) {
    if (image.isNull() || image.isDetached() || image.sizeInBytes() < kLargePicture)
        return;
    QImage own = NewImage(image.width(), image.height(), image.format());
    if (own.isNull())
        return; // drawing detaches it the usual way
    own.setColorTable(image.colorTable());
    own.setDevicePixelRatio(image.devicePixelRatio());
    const qsizetype row = std::min(own.bytesPerLine(), image.bytesPerLine());
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(own.scanLine(y), image.constScanLine(y), std::size_t(row));
    image = own;
}

bool InLargePages(const QImage& image) {
    if (image.isNull())
        return false;
    // The mapping's flags say it: "hg" is the advice taken.
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const auto at = reinterpret_cast<std::uintptr_t>(image.constBits());
    bool inside = false;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // A mapping's first line starts "from-to "; its fields "Name:".
        const qsizetype dash = line.indexOf('-'), space = line.indexOf(' ');
        if (dash > 0 && space > dash && !line.left(space).contains(':')) {
            bool ok1 = false, ok2 = false;
            const auto from = std::uintptr_t(line.left(dash).toULongLong(&ok1, 16));
            const auto to =
                std::uintptr_t(line.mid(dash + 1, space - dash - 1).toULongLong(&ok2, 16));
            inside = ok1 && ok2 && at >= from && at < to;
        } else if (inside && line.startsWith("VmFlags:")) {
            return line.contains(" hg");
        }
    }
    return false;
}

} // namespace PixelMemory
