// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the picture expansion as a picture file, then
// loads whatever it wrote as a bitmap. Every input must end in a picture, an
// EInstallError or a bitmap error: never a crash, never a hang.
#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#include "platform/base/lz_expand.h"
#include "platform/graphics/bitmap.h"
#include "platform/widgets/message_box.h"
#include "services/compressed_pictures.h"

namespace {
const QString& workDir() {
    static const QString dir = [] {
        const QString d = QDir::tempPath() + QStringLiteral("/szdd_fuzz-%1").arg(::getpid());
        QDir().mkpath(d);
        return d;
    }();
    return dir;
}

// The source is always there: no box is ever asked; one would be cancelled.
class CancellingBoxes final : public MessageBoxes {
  public:
    MsgButton Ask(const MessageBoxRequest&) override { return mbCancel; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int started = lz::LZStart(); // the work area stays, as between loads
    (void)started;
    static CancellingBoxes boxes;
    const QString source = workDir() + QStringLiteral("/picture.bmp");
    const QString destination = workDir() + QStringLiteral("/kltemp.bmp");
    {
        QFile f(source);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    try {
        const qint32 written = PakUit(source, destination, boxes);
        if (written < 0 || QFile(destination).size() != written)
            std::abort(); // a count that does not match the file
        Bitmap picture;
        picture.LoadFromFile(destination);
    } catch (const EInstallError&) {
    } catch (const EBitmapError&) {
    }
    return 0;
}
