#include "platform/UserFolders.h"

#include "platform/InvokingUser.h"

#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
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

// The longest folder a listener's socket fits in: sun_path holds 108 bytes with its NUL, and a
// listener's name is 48 characters after the "/".
constexpr int kMaxSocketFolderBytes = 107 - 1 - 48;

thread_local QString fallbackReason;

// Set once at start-up, before other threads run (see setOwnFolders).
QString ownDataHome;
QString ownConfigHome;

// `path` exists as a folder of `uid`'s that nobody else may write into (with `make`, made private
// when missing); with `narrow`, one nobody else may enter either (narrowed when it is wider).
bool ownFolder(const QByteArray& path, uid_t uid, bool make, bool narrow) {
    if (make && ::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        fallbackReason = QStringLiteral("%1 cannot be made: %2")
                             .arg(QFile::decodeName(path), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // Looked at without the right to list it, which another user's folder may not give.
    const int fd = ::open(path.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    const char* reason = nullptr;
    if (fd < 0 || ::fstat(fd, &st) != 0)
        reason = "%1 is not a folder";
    else if (st.st_uid != uid)
        reason = "%1 belongs to another user";
    else if (narrow && (st.st_mode & 07077) != 0 &&
             ::chmod(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), 0700) != 0)
        reason = "%1 cannot be made private";
    else if (!narrow && (st.st_mode & 0022) != 0)
        reason = "others may write into %1";
    if (fd >= 0)
        ::close(fd);
    if (reason)
        fallbackReason = QString::fromLatin1(reason).arg(QFile::decodeName(path));
    return !reason;
}

// The fallback of the meeting folder: in the user's own home from the user database (whatever
// HOME says), where another user cannot make it first, unlike anything in /tmp. Named by the
// machine too, for a home shared between machines, where another machine's sockets would look
// alive here and be replaced.
QString homeMeetingFolder(uid_t uid) {
    struct passwd record;
    struct passwd* entry = nullptr;
    char buffer[4096];
    if (::getpwuid_r(uid, &record, buffer, sizeof buffer, &entry) != 0 || !entry || !entry->pw_dir ||
        entry->pw_dir[0] != '/') {
        fallbackReason = QStringLiteral("the user database names no home folder");
        return QString();
    }
    const QByteArray home(entry->pw_dir);
    const QByteArray cache = home + "/.cache";
    const QByteArray folder = cache + "/quillonbeck-" + QSysInfo::machineHostName().toLatin1().left(24);
    if (folder.size() > kMaxSocketFolderBytes) {
        fallbackReason = QStringLiteral("%1 is too long a path for a socket").arg(QFile::decodeName(folder));
        return QString();
    }
    if (!ownFolder(home, uid, false, false) || !ownFolder(cache, uid, true, false) ||
        !ownFolder(folder, uid, true, true))
        return QString();
    return QFile::decodeName(folder);
}

} // namespace

bool isPrivateFolder(const QString& path) {
    return isPrivateFolderOf(QFile::encodeName(path), ::geteuid());
}

QString meetingFolder() {
    const uid_t uid = ::geteuid();
    const QByteArray standard = QByteArray("/run/user/") + QByteArray::number(uid);
    if (isPrivateFolderOf(standard, uid))
        return QFile::decodeName(standard);
    fallbackReason.clear();
    return homeMeetingFolder(uid);
}

QString whyNoMeetingFolder() {
    return fallbackReason;
}

QString runtimeFolder() {
    const QByteArray given = qgetenv("XDG_RUNTIME_DIR");
    if (isPrivateFolderOf(given, ::geteuid()))
        return QFile::decodeName(given);
    return meetingFolder();
}

QString dataHome() {
    return ownDataHome.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                 : ownDataHome;
}

QString configHome() {
    return ownConfigHome.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                   : ownConfigHome;
}

void setOwnFolders(const QString& data, const QString& config) {
    ownDataHome = data;
    ownConfigHome = config;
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
