// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/compressed_pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include "language/catalogue.h"
#include "language/message_boxes.h"
#include "platform/base/lz_expand.h"
#include "platform/base/paths.h"
#include "platform/graphics/bitmap.h"

EInstallError::EInstallError(const QString& message)
    : std::runtime_error(message.toUtf8().toStdString()) {}

namespace {

// Raises the catalogue text `key`, with `number` in place of its %1 (a text
// without one, such as the full disk's, is raised as it is).
[[noreturn]] void raise(const char* key, int number = 0) {
    const QString text = Tekst(key);
    throw EInstallError(text.contains(QLatin1String("%1")) ? text.arg(number) : text);
}

bool tooLong(const QString& path) {
    // Counts code points, so a character outside the basic plane counts once, not as its two
    // UTF-16 units.
    return path.toUcs4().size() > MaxPicturePathLength;
}

bool missing(int errorCode) {
    return errorCode == lz::ERROR_FILE_NOT_FOUND || errorCode == lz::ERROR_PATH_NOT_FOUND;
}

// Asks whether to look for a missing file again.
bool retryMissing(const QString& path, MessageBoxes& boxes) {
    const QString name = QDir::toNativeSeparators(path);
    const QString text = Tekst("pictures.missing").arg(name);
    return ToonBericht(boxes, text, MsgKind::Warning, mbRetry | mbCancel, Taal) == mbRetry;
}

// Closes an LZ handle when it goes out of scope.
class Handle {
  public:
    explicit Handle(int h) : h_(h) {}
    ~Handle() { lz::LZClose(h_); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    int get() const { return h_; }

  private:
    int h_;
};

} // namespace

QString TempPicturePath() {
    return Paths::RunFilesDir() +
           QStringLiteral("/kltemp-%1.bmp").arg(QCoreApplication::applicationPid());
}

qint32 PakUit(const QString& source, const QString& destination, MessageBoxes& boxes) {
    // Over-long paths are refused before any file is opened.
    if (tooLong(source))
        raise("pictures.source_open", -lz::ERROR_FILENAME_EXCED_RANGE);
    if (tooLong(destination))
        raise("pictures.destination_open", -lz::ERROR_FILENAME_EXCED_RANGE);

    lz::OFSTRUCT of;
    int in = lz::LZOpenFile(source, of, lz::OF_READ);
    while (in < 0 && missing(of.nErrCode) && retryMissing(source, boxes))
        in = lz::LZOpenFile(source, of, lz::OF_READ);
    if (in < 0)
        raise("pictures.source_open", -of.nErrCode);
    const Handle src(in);

    const int out = lz::LZOpenFile(destination, of, lz::OF_CREATE);
    if (out < 0)
        raise("pictures.destination_open", -of.nErrCode);
    const Handle dst(out);

    const qint32 result = lz::CopyLZFile(src.get(), dst.get());
    if (result >= 0)
        return result;
    switch (result) {
    case lz::LZERROR_GLOBALLOC:
        raise("pictures.out_of_memory");
    case lz::LZERROR_WRITE:
        raise("pictures.no_space");
    default:
        raise("pictures.unpacking", result);
    }
}

void LaadPlaat(Bitmap& work, const QString& source, MessageBoxes& boxes) {
    lz::LZDone();
    if (lz::LZStart() < 0)
        raise("pictures.no_work_area");
    const QString temp = TempPicturePath();
    // The expanded picture is read at once and goes again, whether or not
    // it could be read: nothing of it is left for another run to find.
    const auto removed = qScopeGuard([&temp] { QFile::remove(temp); });
    PakUit(source, temp, boxes);
    work.LoadFromFile(temp);
}
