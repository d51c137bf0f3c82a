// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/base/file_writing.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The test seam (declared for the tests in tests/support/test_seams.h): a
// step made to fail as a full disk would.
namespace FileWritingForTesting {
enum class Step { None, Write, Sync, Commit };
void FailAt(Step step);
} // namespace FileWritingForTesting

namespace {

FileWritingForTesting::Step failAt = FileWritingForTesting::Step::None;

bool injected(FileWritingForTesting::Step step) {
    return failAt == step;
}

// A new file's name beside `target`: the name with a random suffix, so that
// a name too long for the directory fails as the file itself would.
QByteArray workName(const QByteArray& target) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = target + ".XXXXXX";
    for (qsizetype i = name.size() - 6; i < name.size(); ++i)
        name[i] = letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))];
    return name;
}

void syncDirectoryOf(const QByteArray& path) {
    const QByteArray dir = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

NewFile::NewFile(const QString& path, WriteRule rule) : path_(path), rule_(rule) {}

NewFile::~NewFile() {
    if (fd_ >= 0)
        ::close(fd_);
    if (!work_.isEmpty() && !committed_)
        ::unlink(work_.constData());
}

bool NewFile::fail(WriteFailure failure, int error) {
    if (outcome_.Ok())
        outcome_ = {failure, error};
    return false;
}

bool NewFile::Open() {
    const QByteArray name = QFile::encodeName(path_);
    if (name.isEmpty())
        return fail(WriteFailure::Failed, ENOENT);
    target_ = name;
    struct stat st {};
    mode_t keepMode = 0;
    if (::lstat(name.constData(), &st) == 0) {
        if (S_ISREG(st.st_mode)) {
            keepMode = st.st_mode & 07777;
        } else if (S_ISDIR(st.st_mode)) {
            if (rule_ == WriteRule::Own)
                (void)std::fprintf(stderr, "smodder: %s is a directory, not written\n",
                                   name.constData());
            return fail(WriteFailure::NotRegular, EISDIR);
        } else if (rule_ == WriteRule::User) {
            // Only a link to a regular file is written, at the file it names.
            struct stat named {};
            char real[PATH_MAX];
            if (!S_ISLNK(st.st_mode) || ::stat(name.constData(), &named) != 0 ||
                !S_ISREG(named.st_mode) || !::realpath(name.constData(), real))
                return fail(WriteFailure::NotRegular, S_ISLNK(st.st_mode) ? ELOOP : EINVAL);
            target_ = real;
            keepMode = named.st_mode & 07777;
        }
        // Own: a link or a special file is replaced by the rename below.
    } else if (errno != ENOENT) {
        return fail(WriteFailure::Failed, errno);
    }
    for (int tries = 0; tries < 100; ++tries) {
        const QByteArray work = workName(target_);
        // O_EXCL: the new name is made here, never a link followed.
        fd_ = ::open(work.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            work_ = work;
            break;
        }
        if (errno != EEXIST)
            return fail(WriteFailure::Failed, errno);
    }
    if (fd_ < 0)
        return fail(WriteFailure::Failed, EEXIST);
    if (keepMode)
        ::fchmod(fd_, keepMode);
    return true;
}

bool NewFile::Write(const char* data, qint64 size) {
    if (fd_ < 0 || !outcome_.Ok())
        return fail(WriteFailure::Failed, EBADF);
    if (injected(FileWritingForTesting::Step::Write))
        return fail(WriteFailure::Failed, ENOSPC);
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(WriteFailure::Failed, n < 0 ? errno : ENOSPC);
        data += n;
        size -= n;
    }
    return true;
}

bool NewFile::Commit() {
    if (fd_ < 0 || !outcome_.Ok())
        return fail(WriteFailure::Failed, EBADF);
    // The disk may refuse the blocks only now (delayed allocation, NFS). The
    // program's own files are made again when lost; the user's are synced.
    if (injected(FileWritingForTesting::Step::Sync))
        return fail(WriteFailure::Failed, ENOSPC);
    if (rule_ == WriteRule::User && ::fsync(fd_) != 0)
        return fail(WriteFailure::Failed, errno);
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0)
        return fail(WriteFailure::Failed, errno);
    if (injected(FileWritingForTesting::Step::Commit))
        return fail(WriteFailure::Failed, ENOSPC);
    if (::rename(work_.constData(), target_.constData()) != 0)
        return fail(WriteFailure::Failed, errno);
    committed_ = true;
    if (rule_ == WriteRule::User)
        syncDirectoryOf(target_);
    return true;
}

WriteOutcome WriteFileSafely(const QString& path, const QByteArray& data, WriteRule rule) {
    NewFile file(path, rule);
    if (file.Open() && file.Write(data.constData(), data.size()))
        file.Commit();
    return file.Outcome();
}

bool CanCreateFileIn(const QString& dir, const QString& name) {
    QString path = dir;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    const QByteArray probe = QFile::encodeName(path + name);
    struct stat st {};
    if (::lstat(probe.constData(), &st) == 0 && !S_ISDIR(st.st_mode))
        ::unlink(probe.constData());
    const int fd =
        ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.constData());
    return true;
}

namespace FileWritingForTesting {
void FailAt(Step step) {
    failAt = step;
}
} // namespace FileWritingForTesting
