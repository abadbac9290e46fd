/*
 * Takes and releases the flock lock of FileLock. lock opens the file once and keeps the
 * descriptor, so a second call returns at once while the lock is held. unlock releases the lock
 * and closes the descriptor, and the destructor calls it.
 */
#include "platform/FileLock.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

FileLock::FileLock(const QString& path) : m_path(path) {}

FileLock::~FileLock() {
    unlock();
}

bool FileLock::lock() {
    if (m_locked)
        return true;
    if (m_fd < 0) {
        // Read-only is enough for flock, so a file another user (root) created can still be locked.
        m_fd =
            ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (m_fd < 0) {
            m_error = QStringLiteral("cannot open %1: %2")
                          .arg(m_path, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
    }
    // Blocks until no other process holds the lock, and restarts the wait when a signal interrupts
    // it. On any other failure the descriptor stays open for a later try, and unlock closes it.
    while (::flock(m_fd, LOCK_EX) != 0) {
        if (errno == EINTR)
            continue;
        m_error =
            QStringLiteral("cannot lock %1: %2").arg(m_path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    m_locked = true;
    return true;
}

void FileLock::unlock() {
    if (m_fd < 0)
        return;
    if (m_locked)
        ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
    m_locked = false;
}

} // namespace platform
