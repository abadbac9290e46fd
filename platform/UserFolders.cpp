#include "platform/UserFolders.h"

#include "platform/InvokingUser.h"

#include <QFile>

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

QString runtimeFolder() {
    const InvokingUser user = InvokingUser::current();
    const uid_t uid = user.valid ? user.uid : ::getuid();
    const QByteArray candidates[] = {qgetenv("XDG_RUNTIME_DIR"),
                                     QByteArray("/run/user/") + QByteArray::number(uid)};
    for (const QByteArray& candidate : candidates) {
        if (isPrivateFolderOf(candidate, uid))
            return QFile::decodeName(candidate);
    }
    const QByteArray fallback = QByteArray("/tmp/quillonbeck-") + QByteArray::number(uid);
    if (::mkdir(fallback.constData(), 0700) == 0 && ::geteuid() != uid) {
        if (::lchown(fallback.constData(), uid, user.valid ? user.gid : gid_t(-1)) != 0)
            return QString();
    }
    return isPrivateFolderOf(fallback, uid) ? QFile::decodeName(fallback) : QString();
}

bool useInvokingUserDataLocation(QString* error) {
    const InvokingUser user = InvokingUser::current();
    if (::geteuid() != 0 || !user.differsFromProcess())
        return true;
    for (const char* part : {"/.local", "/.local/share", "/.local/share/Quillonbeck"}) {
        const QString path = user.home + QLatin1String(part);
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            break; // missing: made later, for the user
        if (!S_ISDIR(st.st_mode) || (st.st_uid != user.uid && st.st_uid != 0)) {
            if (error)
                *error = QStringLiteral("%1 is not a folder of %2").arg(path, user.name);
            return false;
        }
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(user.home + QStringLiteral("/.local/share")));
    return true;
}

} // namespace UserFolders

} // namespace platform
