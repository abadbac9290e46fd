/*
 * Owns one volume handle, closing any open one before reopening and on destruction.
 */
#include "engine/common/VolumeHandle.h"

VolumeHandle::VolumeHandle(const QString& mountPoint) {
    open(mountPoint, false);
}

VolumeHandle::~VolumeHandle() {
    close();
}

void VolumeHandle::open(const QString& mountPoint, bool overlapped) {
    close();
    handle = platform::openVolume(mountPoint, overlapped);
}

void VolumeHandle::close() {
    if (isValid())
        platform::closeHandle(handle);
    // Reset even when already invalid, so isValid stays false after a failed open.
    handle = platform::INVALID_HANDLE_VALUE;
}
