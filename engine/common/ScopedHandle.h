#pragma once

#include "platform/Handle.h"

// Owner of a plain kernel handle; closes it on destruction.
class ScopedHandle {
public:
    explicit ScopedHandle(platform::Handle handle = platform::INVALID_HANDLE_VALUE) : handle(handle) {}
    ~ScopedHandle() { platform::closeHandle(handle); }
    ScopedHandle(const ScopedHandle&) = delete;
    ScopedHandle& operator=(const ScopedHandle&) = delete;

    platform::Handle get() const { return handle; }
    // Write access for a call that creates the handle.
    platform::Handle& ref() { return handle; }

private:
    platform::Handle handle;
};
