/*
 * Reads a regular file with no buffering of its own, keeping the descriptor and the size from open
 * until close.
 */
#include "platform/RegularFileDevice.h"

#include "platform/RegularFile.h"

#include <cerrno>
#include <unistd.h>

namespace platform {

RegularFileDevice::~RegularFileDevice() {
    close();
}

bool RegularFileDevice::openFile(const QString& path) {
    close();
    m_fd = openRegularDescriptor(path, &m_size);
    if (m_fd < 0)
        return false;
    // Unbuffered: QIODevice keeps no read-ahead, so every read goes straight to readData.
    return QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool RegularFileDevice::seek(qint64 pos) {
    if (m_fd < 0 || ::lseek(m_fd, pos, SEEK_SET) != pos)
        return false;
    return QIODevice::seek(pos);
}

void RegularFileDevice::close() {
    if (m_fd < 0)
        return;
    QIODevice::close();
    ::close(m_fd);
    m_fd = -1;
    m_size = 0;
}

// Retries when a signal interrupts the read; any other error gives -1.
qint64 RegularFileDevice::readData(char* data, qint64 maxSize) {
    for (;;) {
        const ssize_t n = ::read(m_fd, data, size_t(maxSize));
        if (n >= 0)
            return n;
        if (errno != EINTR)
            return -1;
    }
}

} // namespace platform
