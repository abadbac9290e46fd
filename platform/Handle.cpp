#include "platform/Handle.h"

#include "platform/ScriptableVolume.h"
#include "platform/Volume.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

void closeHandle(Handle handle) {
    if (handle == INVALID_HANDLE_VALUE || detail::closeScriptable(handle))
        return;
    detail::forgetRealHandle(handle);
    ::close(static_cast<int>(handle));
}

Handle openVolume(const QString& mountPoint, bool /*overlapped*/) {
    // Every journal read of this layer can be cancelled, so both kinds of handle are the same.
    if (auto volume = detail::registeredVolume(mountPoint))
        return detail::openScriptable(volume);
    const QByteArray path = QFile::encodeName(mountPoint);
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        setLastError(errno == ENOENT ? ERROR_FILE_NOT_FOUND : ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    return fd;
}

} // namespace platform
