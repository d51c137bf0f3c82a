// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/base/lz_expand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mspack.h>

#include "platform/base/file_reading.h"
#include "platform/base/file_writing.h"
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace lz {
namespace {

constexpr unsigned char kSignature[8] = {0x53, 0x5A, 0x44, 0x44, 0x88, 0xF0, 0x27, 0x33};
constexpr int kHeaderSize = 14;
constexpr std::size_t kBufferSize = 256 * 1024;

// The work area: one read buffer and one write buffer.
struct WorkArea {
    std::vector<unsigned char> in;
    std::vector<unsigned char> out;
};
std::unique_ptr<WorkArea> workArea;

std::unique_ptr<WorkArea> makeWorkArea() {
    try {
        auto area = std::make_unique<WorkArea>();
        area->in.resize(kBufferSize);
        area->out.resize(kBufferSize);
        return area;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

struct OpenFile {
    int fd = -1; // a source's own descriptor, or the destination's new file's
    bool forWriting = false;
    bool completed = false;           // a destination put in place of its name
    std::unique_ptr<NewFile> created; // destination: written beside its name first
};
std::map<int, OpenFile> openFiles;
int nextHandle = 1;

int readFully(int fd, unsigned char* buf, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, buf, size);
        if (n >= 0 || errno != EINTR)
            return static_cast<int>(n);
    }
}

bool writeFully(int fd, const unsigned char* buf, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, buf, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        buf += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// --- the streams libmspack reads and writes. Each begins with the
// mspack_file it is handed out as; the "file name" given to libmspack is the
// stream itself.

struct Source {
    int fd = -1;
    unsigned char* buf = nullptr;
    std::size_t cap = 0;
    std::size_t pos = 0;
    std::size_t end = 0;
    off_t bufferStart = 0; // file offset of buf[0]
    bool failed = false;

    int read(void* dst, int bytes) {
        auto* out = static_cast<unsigned char*>(dst);
        int done = 0;
        while (done < bytes) {
            if (pos == end) {
                bufferStart += static_cast<off_t>(end);
                pos = end = 0;
                const int n = readFully(fd, buf, cap);
                if (n < 0) {
                    failed = true;
                    return -1;
                }
                if (n == 0)
                    break;
                end = static_cast<std::size_t>(n);
            }
            const std::size_t take = std::min(end - pos, static_cast<std::size_t>(bytes - done));
            std::memcpy(out + done, buf + pos, take);
            pos += take;
            done += static_cast<int>(take);
        }
        return done;
    }

    bool seekTo(off_t offset) {
        if (::lseek(fd, offset, SEEK_SET) < 0)
            return false;
        bufferStart = offset;
        pos = end = 0;
        return true;
    }

    off_t tell() const { return bufferStart + static_cast<off_t>(pos); }
};

struct Sink {
    int fd = -1;
    unsigned char* buf = nullptr;
    std::size_t cap = 0;
    std::size_t used = 0;
    quint64 written = 0;
    quint64 limit = ~quint64(0);
    bool overflow = false; // more output than the header states
    bool failed = false;   // a write to the file failed

    bool flush() {
        if (used > 0 && !writeFully(fd, buf, used)) {
            failed = true;
            return false;
        }
        used = 0;
        return true;
    }

    int write(const void* src, int bytes) {
        if (written + static_cast<quint64>(bytes) > limit) {
            overflow = true;
            return -1;
        }
        const auto* in = static_cast<const unsigned char*>(src);
        if (bytes == 1 && used < cap) { // the expander writes one byte at a time
            buf[used++] = *in;
            ++written;
            return 1;
        }
        int done = 0;
        while (done < bytes) {
            if (used == cap && !flush())
                return -1;
            const std::size_t take = std::min(cap - used, static_cast<std::size_t>(bytes - done));
            std::memcpy(buf + used, in + done, take);
            used += take;
            done += static_cast<int>(take);
        }
        written += static_cast<quint64>(bytes);
        return bytes;
    }
};

struct SourceFile {
    mspack_file base; // must stay first
    Source* stream;
};
struct SinkFile {
    mspack_file base; // must stay first
    Sink* stream;
};

// The "file names" handed to libmspack: which stream, and which kind.
struct StreamName {
    SourceFile* source = nullptr;
    SinkFile* sink = nullptr;
};

mspack_file* sysOpen(mspack_system*, const char* filename, int) {
    const auto* name = reinterpret_cast<const StreamName*>(filename);
    return name->source ? &name->source->base : &name->sink->base;
}
void sysClose(mspack_file*) {}
int sysRead(mspack_file* file, void* buffer, int bytes) {
    return reinterpret_cast<SourceFile*>(file)->stream->read(buffer, bytes);
}
int sysWrite(mspack_file* file, void* buffer, int bytes) {
    return reinterpret_cast<SinkFile*>(file)->stream->write(buffer, bytes);
}
int sysSeek(mspack_file* file, off_t offset, int mode) {
    Source* s = reinterpret_cast<SourceFile*>(file)->stream;
    off_t target = offset;
    if (mode == MSPACK_SYS_SEEK_CUR) {
        target = s->tell() + offset;
    } else if (mode == MSPACK_SYS_SEEK_END) {
        struct stat st {};
        if (::fstat(s->fd, &st) != 0)
            return -1;
        target = st.st_size + offset;
    }
    return target >= 0 && s->seekTo(target) ? 0 : -1;
}
off_t sysTell(mspack_file* file) {
    return reinterpret_cast<SourceFile*>(file)->stream->tell();
}
void sysMessage(mspack_file*, const char*, ...) {}
void* sysAlloc(mspack_system*, size_t bytes) {
    return std::malloc(bytes);
}
void sysFree(void* buffer) {
    std::free(buffer);
}
void sysCopy(void* src, void* dest, size_t bytes) {
    std::memcpy(dest, src, bytes);
}

mspack_system memorySystem = {sysOpen,    sysClose, sysRead, sysWrite, sysSeek, sysTell,
                              sysMessage, sysAlloc, sysFree, sysCopy,  nullptr};

quint32 littleEndian32(const unsigned char* p) {
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

// Expands the SZDD stream of `in` (positioned at its start) into `out`.
int expandSzdd(Source& in, Sink& out) {
    unsigned char header[kHeaderSize];
    if (in.read(header, kHeaderSize) != kHeaderSize)
        return LZERROR_READ;
    if (header[8] != 'A')
        return LZERROR_UNKNOWNALG;
    const quint32 length = littleEndian32(header + 10);
    if (length > quint32(INT32_MAX))
        return LZERROR_READ;
    if (!in.seekTo(0))
        return LZERROR_READ;
    out.limit = length;

    msszdd_decompressor* d = mspack_create_szdd_decompressor(&memorySystem);
    if (!d)
        return LZERROR_GLOBALLOC;
    SourceFile sourceFile{{}, &in};
    SinkFile sinkFile{{}, &out};
    StreamName sourceName{&sourceFile, nullptr};
    StreamName sinkName{nullptr, &sinkFile};
    int error = MSPACK_ERR_OK;
    if (msszddd_header* h = d->open(d, reinterpret_cast<const char*>(&sourceName))) {
        error = d->extract(d, h, reinterpret_cast<const char*>(&sinkName));
        d->close(d, h);
    } else {
        error = d->last_error(d);
    }
    mspack_destroy_szdd_decompressor(d);

    if (out.overflow)
        return LZERROR_READ;
    switch (error) {
    case MSPACK_ERR_OK:
        break;
    case MSPACK_ERR_WRITE:
        return LZERROR_WRITE;
    case MSPACK_ERR_NOMEMORY:
        return LZERROR_GLOBALLOC;
    case MSPACK_ERR_DATAFORMAT:
        return LZERROR_UNKNOWNALG;
    default:
        return LZERROR_READ;
    }
    // A stream that ends early (or a header that lies) gives a wrong file.
    if (out.written != length)
        return LZERROR_READ;
    return MSPACK_ERR_OK;
}

// Copies `in` (positioned at its start) into `out` unchanged.
int copyPlain(Source& in, Sink& out) {
    unsigned char chunk[16 * 1024];
    for (;;) {
        const int n = in.read(chunk, sizeof chunk);
        if (n < 0)
            return LZERROR_READ;
        if (n == 0)
            return MSPACK_ERR_OK;
        if (out.write(chunk, n) != n)
            return LZERROR_WRITE;
    }
}

int errorCodeFor(int err, const QByteArray& path) {
    switch (err) {
    case ENOENT: {
        const QFileInfo parent(QFileInfo(QFile::decodeName(path)).absolutePath());
        return parent.isDir() ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
    }
    case ENOTDIR:
    case ELOOP:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return ERROR_ACCESS_DENIED;
    case EMFILE:
    case ENFILE:
        return ERROR_TOO_MANY_OPEN_FILES;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case ENOSPC:
    case EDQUOT:
        return ERROR_DISK_FULL;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    default:
        return ERROR_GEN_FAILURE;
    }
}

int openForReading(const QByteArray& path, int& errorCode) {
    const OpenedFile file = OpenRegularFile(QFile::decodeName(path), FileLimit::kPicture);
    if (file.fd < 0)
        errorCode = file.failure == FileFailure::Missing || file.failure == FileFailure::Unreadable
                        ? errorCodeFor(file.error, path)
                        : ERROR_ACCESS_DENIED; // a directory, a FIFO, a device, too large
    return file.fd;
}

// Creates a new, empty file beside `path` (same directory) for its content:
// the program's own file, so a link or a special file of that name is
// replaced, never written through.
int openForCreating(const QByteArray& path, OpenFile& file, int& errorCode) {
    file.created = std::make_unique<NewFile>(QFile::decodeName(path), WriteRule::Own);
    if (!file.created->Open()) {
        const WriteOutcome& outcome = file.created->Outcome();
        errorCode = outcome.failure == WriteFailure::NotRegular ? ERROR_ACCESS_DENIED
                                                                : errorCodeFor(outcome.error, path);
        return -1;
    }
    return file.created->Fd();
}

} // namespace

int LZStart() {
    if (!workArea)
        workArea = makeWorkArea();
    return workArea ? 1 : LZERROR_GLOBALLOC;
}

void LZDone() {
    workArea.reset();
}

bool LZStarted() {
    return workArea != nullptr;
}

int LZOpenFile(const QString& path, OFSTRUCT& of, OpenStyle style) {
    of.szPathName = path;
    of.nErrCode = 0;
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) {
        of.nErrCode = ERROR_FILE_NOT_FOUND;
        return HFILE_ERROR;
    }
    OpenFile file;
    file.forWriting = style == OF_CREATE;
    file.fd = file.forWriting ? openForCreating(name, file, of.nErrCode)
                              : openForReading(name, of.nErrCode);
    if (file.fd < 0)
        return HFILE_ERROR;
    const int handle = nextHandle++;
    openFiles.emplace(handle, std::move(file));
    return handle;
}

qint32 CopyLZFile(int source, int destination) {
    const auto in = openFiles.find(source);
    if (in == openFiles.end() || in->second.forWriting)
        return LZERROR_BADINHANDLE;
    const auto out = openFiles.find(destination);
    if (out == openFiles.end() || !out->second.forWriting || out->second.completed)
        return LZERROR_BADOUTHANDLE;

    std::unique_ptr<WorkArea> ownArea;
    WorkArea* area = workArea.get();
    if (!area) {
        ownArea = makeWorkArea();
        if (!ownArea)
            return LZERROR_GLOBALLOC;
        area = ownArea.get();
    }

    Source src{in->second.fd, area->in.data(), area->in.size()};
    Sink dst{out->second.fd, area->out.data(), area->out.size()};
    if (!src.seekTo(0))
        return LZERROR_READ;

    unsigned char signature[sizeof kSignature];
    const int n = src.read(signature, sizeof signature);
    if (n < 0)
        return LZERROR_READ;
    if (!src.seekTo(0))
        return LZERROR_READ;
    const bool compressed =
        n == int(sizeof signature) && std::memcmp(signature, kSignature, sizeof signature) == 0;

    int result = compressed ? expandSzdd(src, dst) : copyPlain(src, dst);
    if (result == MSPACK_ERR_OK && !dst.flush())
        result = LZERROR_WRITE;
    if (result == MSPACK_ERR_OK && dst.written > quint64(INT32_MAX))
        result = LZERROR_BADVALUE;
    if (result != MSPACK_ERR_OK)
        return dst.failed ? LZERROR_WRITE : result;

    // The new content is complete: put it in place of the named file.
    OpenFile& o = out->second;
    o.fd = -1;
    if (!o.created->Commit())
        return LZERROR_WRITE;
    o.completed = true;
    return static_cast<qint32>(dst.written);
}

void LZClose(int handle) {
    const auto it = openFiles.find(handle);
    if (it == openFiles.end())
        return;
    OpenFile& f = it->second;
    // A destination's new file is closed (and removed unless it was put in
    // place) with its NewFile.
    if (f.fd >= 0 && !f.forWriting)
        ::close(f.fd);
    openFiles.erase(it);
}

} // namespace lz
