#include "platform/UserFolders.h"

#include "platform/InvokingUser.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace UserFolders {

namespace {

bool isPrivateFolderOf(const QByteArray& path, uid_t uid) {
    struct stat st;
    return !path.isEmpty() && ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == uid && (st.st_mode & 0077) == 0;
}

} // namespace

QString meetingFolder() {
    const uid_t uid = ::geteuid();
    const QByteArray standard = QByteArray("/run/user/") + QByteArray::number(uid);
    if (isPrivateFolderOf(standard, uid))
        return QFile::decodeName(standard);
    const QByteArray fallback = QByteArray("/tmp/quillonbeck-") + QByteArray::number(uid);
    ::mkdir(fallback.constData(), 0700);
    return isPrivateFolderOf(fallback, uid) ? QFile::decodeName(fallback) : QString();
}

QString runtimeFolder() {
    const QByteArray given = qgetenv("XDG_RUNTIME_DIR");
    if (isPrivateFolderOf(given, ::geteuid()))
        return QFile::decodeName(given);
    return meetingFolder();
}

void useInvokingUserDataLocation() {
    const InvokingUser user = InvokingUser::current();
    if (::geteuid() == 0 && user.differsFromProcess())
        qputenv("XDG_DATA_HOME", QFile::encodeName(user.home + QStringLiteral("/.local/share")));
}

QString temporaryFolder(const QString& parent, QString* error) {
    const uid_t uid = ::geteuid();
    const QString path = parent + QStringLiteral("/Quillonbeck-") + QString::number(uid);
    const QByteArray native = QFile::encodeName(path);
    const auto refuse = [&](const char* reason, bool withErrno = false) {
        if (error) {
            *error = QString::fromLatin1(reason).arg(path);
            if (withErrno)
                *error += QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        }
        return QString();
    };
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return refuse("%1 cannot be made", true);
    struct stat link;
    if (::lstat(native.constData(), &link) != 0)
        return refuse("%1 cannot be read", true);
    if (S_ISLNK(link.st_mode))
        return refuse("%1 is a symbolic link");
    if (!S_ISDIR(link.st_mode))
        return refuse("%1 is not a folder");
    // Checked and narrowed through one descriptor, so the folder cannot be swapped in between.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return refuse("%1 cannot be opened", true);
    struct stat st;
    const char* reason = nullptr;
    bool withErrno = false;
    if (::fstat(fd, &st) != 0 || st.st_ino != link.st_ino || st.st_dev != link.st_dev)
        reason = "%1 changed while it was checked";
    else if (st.st_uid != uid)
        reason = "%1 belongs to another user";
    else if ((st.st_mode & 07077) != 0 && ::fchmod(fd, 0700) != 0)
        reason = "%1 cannot be made private", withErrno = true;
    const int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    return reason ? refuse(reason, withErrno) : path;
}

} // namespace UserFolders

} // namespace platform
