#pragma once

#include <QString>

namespace platform {

// An exclusive lock between processes on a file (flock), held from `lock()` until `unlock()` or
// destruction. The kernel drops it when the process ends, however it ends, so a crashed holder
// never leaves it taken. The file is created when missing (readable by everyone, since any user
// who may enter its folder may take the lock) and is never removed: removing it would let a
// later process lock a new file while another still holds the old one.
class FileLock {
public:
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits until the lock is this process's. False when the file cannot be opened or locked;
    // `error()` then says why.
    bool lock();
    void unlock();
    bool isLocked() const { return m_locked; }
    QString error() const { return m_error; }

private:
    QString m_path;
    QString m_error;
    int m_fd = -1;
    bool m_locked = false;
};

} // namespace platform
