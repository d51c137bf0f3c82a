// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/base/file_reading.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

OpenedFile OpenRegularFile(const QString& path, qint64 limit) {
    OpenedFile result;
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) {
        result.failure = FileFailure::Missing;
        result.error = ENOENT;
        return result;
    }
    // O_NONBLOCK: opening a FIFO with no writer returns at once.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.error = errno;
        result.failure =
            (errno == ENOENT || errno == ENOTDIR) ? FileFailure::Missing : FileFailure::Unreadable;
        return result;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        result.error = errno;
        result.failure = FileFailure::Unreadable;
    } else if (!S_ISREG(st.st_mode)) {
        result.error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        result.failure = FileFailure::NotRegular;
    } else if (st.st_size > limit) {
        result.error = EFBIG;
        result.failure = FileFailure::TooLarge;
    }
    if (result.failure != FileFailure::None) {
        ::close(fd);
        return result;
    }
    // A regular file: reads block as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    result.fd = fd;
    return result;
}

FileContents ReadRegularFile(const QString& path, qint64 limit) {
    FileContents result;
    if (path.startsWith(QLatin1Char(':'))) {
        // Embedded in the program (Qt's resources): ours, not outside input.
        QFile embedded(path);
        if (!embedded.open(QIODevice::ReadOnly)) {
            result.failure = FileFailure::Missing;
            result.error = ENOENT;
        } else if (embedded.size() > limit) {
            result.failure = FileFailure::TooLarge;
            result.error = EFBIG;
        } else {
            result.data = embedded.readAll();
        }
        return result;
    }
    const OpenedFile file = OpenRegularFile(path, limit);
    if (file.fd < 0) {
        result.failure = file.failure;
        result.error = file.error;
        return result;
    }
    // The file may grow after the size was taken: read one byte past the
    // limit to tell.
    QByteArray data;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(file.fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.failure = FileFailure::Unreadable;
            result.error = errno;
            break;
        }
        if (n == 0)
            break;
        if (data.size() + n > limit) {
            result.failure = FileFailure::TooLarge;
            result.error = EFBIG;
            break;
        }
        data.append(chunk, n);
    }
    ::close(file.fd);
    if (result.Ok())
        result.data = std::move(data);
    return result;
}
