#include "platform/RegularFileDevice.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

RegularFileDevice::~RegularFileDevice() {
    close();
}

bool RegularFileDevice::openFile(const QString& path) {
    close();
    // O_NONBLOCK: a FIFO in the file's place opens at once, and is refused below; reads of a
    // regular file never wait, whatever the flag.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_size = st.st_size;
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
