#pragma once

// Kernel handles of the platform layer. A handle is an open file descriptor, or a volume handle:
// an entry in a handle table of the volume module (real or scriptable backend), numbered far
// above any descriptor so the kinds never collide. -1 is the empty value.

#include <QString>

namespace platform {

using Handle = long long;
constexpr Handle INVALID_HANDLE_VALUE = -1;

// Closes a handle opened by this layer; an invalid handle is ignored.
void closeHandle(Handle handle);

// Opens the volume mounted at `mountPoint` for the volume control calls. The handle holds no
// descriptor on the mount point (each call opens it for its own duration), so it never keeps the
// drive from being unmounted. Returns INVALID_HANDLE_VALUE on failure. `overlapped` asks for a
// handle whose journal reads can be cancelled from another thread.
Handle openVolume(const QString& mountPoint, bool overlapped);

} // namespace platform
