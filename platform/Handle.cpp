#include "platform/Handle.h"

#include "platform/ScriptableVolume.h"
#include "platform/Volume.h"

#include <unistd.h>

namespace platform {

void closeHandle(Handle handle) {
    if (handle == INVALID_HANDLE_VALUE)
        return;
    detail::unbindCancelFlag(handle);
    if (detail::closeScriptable(handle) || detail::closeRealVolume(handle))
        return;
    ::close(static_cast<int>(handle));
}

Handle openVolume(const QString& mountPoint, bool /*overlapped*/) {
    // Every journal read of this layer can be cancelled, so both kinds of handle are the same.
    if (auto volume = detail::registeredVolume(mountPoint))
        return detail::openScriptable(volume);
    return detail::openRealVolume(mountPoint);
}

} // namespace platform
