// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/settings_move.h"

#include <QFile>
#include <QLoggingCategory>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/file_reading.h"

Q_LOGGING_CATEGORY(lcSettingsMove, "smodder.settings", QtWarningMsg)

namespace {

// Copies the regular file `from` to the new file `to` (made here, never
// through a link), with its permissions, and syncs it. False on any failure,
// with the new file removed again.
bool copyToNewFile(const QByteArray& from, const QByteArray& to) {
    const int in = open(from.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat st {};
    if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > FileLimit::kSettings) {
        close(in);
        return false;
    }
    const int out = open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         st.st_mode & 0777);
    if (out < 0) {
        close(in);
        return false;
    }
    bool ok = true;
    char buffer[8192];
    for (;;) {
        const ssize_t n = read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        for (ssize_t done = 0; done < n && ok;) {
            const ssize_t w = write(out, buffer + done, size_t(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            ok = w > 0;
            done += w > 0 ? w : 0;
        }
        if (!ok)
            break;
    }
    ok = ok && fsync(out) == 0;
    ok = close(out) == 0 && ok;
    close(in);
    if (!ok)
        unlink(to.constData());
    return ok;
}

} // namespace

bool MoveSettingsOnce(const QString& oldPath, const QString& newPath) {
    const QByteArray from = QFile::encodeName(oldPath);
    const QByteArray to = QFile::encodeName(newPath);
    struct stat st {};
    if (lstat(to.constData(), &st) == 0 || errno != ENOENT)
        return true; // the new place has its file (or something else): the old one stays unread
    if (lstat(from.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return true; // nothing to move; a link or anything but a file is not followed
    // A second name for the same bytes, made only where no name is yet
    // (link never replaces one), then the old name goes; where no second
    // name can be made (another file system), a copy made the same way.
    bool moved = link(from.constData(), to.constData()) == 0;
    if (!moved && errno != EEXIST)
        moved = copyToNewFile(from, to);
    if (!moved) {
        qCWarning(lcSettingsMove, "the settings file %s cannot be moved to %s: %s",
                  from.constData(), to.constData(), std::strerror(errno));
        return false;
    }
    if (unlink(from.constData()) != 0)
        qCWarning(lcSettingsMove, "the old settings file %s cannot be removed: %s",
                  from.constData(), std::strerror(errno));
    return true;
}
