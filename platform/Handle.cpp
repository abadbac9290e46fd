#include "platform/Handle.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

void closeHandle(Handle handle) {
    if (handle != INVALID_HANDLE_VALUE)
        ::close(static_cast<int>(handle));
}

Handle openVolume(const QString& mountPoint, bool /*overlapped*/) {
    const QByteArray path = QFile::encodeName(mountPoint);
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd < 0 ? INVALID_HANDLE_VALUE : fd;
}

} // namespace platform
