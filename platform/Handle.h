#pragma once

// Kernel handles of the platform layer. A handle is an open file descriptor (or, for the
// scriptable volume backend, a descriptor-like number it hands out); -1 is the empty value.

#include <QString>

namespace platform {

using Handle = long long;
constexpr Handle INVALID_HANDLE_VALUE = -1;

// Closes a handle opened by this layer; an invalid handle is ignored.
void closeHandle(Handle handle);

// Opens the volume mounted at `mountPoint` for the volume control calls. Returns
// INVALID_HANDLE_VALUE on failure. `overlapped` asks for a handle whose journal reads can be
// cancelled from another thread.
Handle openVolume(const QString& mountPoint, bool overlapped);

} // namespace platform
