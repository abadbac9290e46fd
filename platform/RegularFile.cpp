#include "platform/RegularFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool isRegularFile(const QString& path) {
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

int openRegularDescriptor(const QString& path, qint64* size) {
    // O_NONBLOCK: a FIFO put in the file's place opens at once instead of waiting for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    if (size)
        *size = st.st_size;
    return fd;
}

bool openRegularFile(const QString& path, QFile& file) {
    const int fd = openRegularDescriptor(path);
    if (fd < 0)
        return false;
    // Reads of a regular file never wait; the flag is dropped only so that nothing downstream
    // sees an unusual descriptor.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

namespace {

// Opens `path` for writing without following a link in its last place; -1 unless it is a regular
// file. O_NONBLOCK: a FIFO in the file's place is opened at once and refused here.
int openRegularForWriting(const QString& path, int extraFlags) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | extraFlags, 0644);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool adopt(int fd, QFile& file) {
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace

bool createRegularFile(const QString& path, QFile& file) {
    const int fd = openRegularForWriting(path, 0);
    if (fd < 0)
        return false;
    if (::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return false;
    }
    return adopt(fd, file);
}

bool openSharedAppendFile(const QString& path, QFile& file, bool* emptied) {
    *emptied = false;
    const int fd = openRegularForWriting(path, O_APPEND);
    if (fd < 0)
        return false;
    // Each writer holds a shared lock for as long as its descriptor is open: an exclusive lock is
    // to be had only when no other process writes the file.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        if (::ftruncate(fd, 0) != 0) {
            ::close(fd);
            return false;
        }
        *emptied = true;
        ::flock(fd, LOCK_SH);
    } else {
        ::flock(fd, LOCK_SH | LOCK_NB);
    }
    return adopt(fd, file);
}

qint64 storedSize(const QFile& file) {
    struct stat st;
    if (file.handle() < 0 || ::fstat(file.handle(), &st) != 0)
        return -1;
    return qint64(st.st_blocks) * 512;
}

} // namespace platform
