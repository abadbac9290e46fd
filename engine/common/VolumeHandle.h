#pragma once

#include "platform/Handle.h"

#include <QString>

// Owner of a handle on a whole volume, named by its mount point.
class VolumeHandle {
public:
    VolumeHandle() = default;
    explicit VolumeHandle(const QString& mountPoint);
    ~VolumeHandle();
    VolumeHandle(const VolumeHandle&) = delete;
    VolumeHandle& operator=(const VolumeHandle&) = delete;

    // Opens the volume; a failure leaves the owner empty. `overlapped` makes journal reads on
    // the handle cancellable.
    void open(const QString& mountPoint, bool overlapped);
    bool isValid() const { return handle != platform::INVALID_HANDLE_VALUE; }
    platform::Handle get() const { return handle; }
    void close();

private:
    platform::Handle handle = platform::INVALID_HANDLE_VALUE;
};
