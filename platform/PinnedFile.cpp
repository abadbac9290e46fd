/*
 * Opens a file once by name and returns a /proc/self/fd path to the open descriptor, so later
 * reads reach the very object that passed the checks, whatever then happens to the name.
 */
#include "platform/PinnedFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString pinOwnFile(const QString& path, QString* error) {
    const auto refuse = [&](const QString& reason) {
        if (error)
            *error = reason.arg(path);
        return QString();
    };
    if (path.isEmpty())
        return refuse(QStringLiteral("no file named"));
    // O_NOFOLLOW refuses a link at the last step, and O_NONBLOCK keeps a FIFO from blocking the
    // open.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return refuse(QStringLiteral("%1 cannot be opened: ") + QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse(QStringLiteral("%1 is not a file"));
    }
    if (st.st_uid != ::geteuid()) {
        ::close(fd);
        return refuse(QStringLiteral("%1 belongs to another user"));
    }
    // On success the descriptor is never closed, so this path stays valid for the process's life.
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

} // namespace platform
