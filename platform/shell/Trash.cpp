#include "platform/shell/Trash.h"

#include "platform/UserFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Creates `path` and any missing folder above it with mode 0700, as the base-directory
// specification asks for the user's own folders. Returns the reason of a failure, else empty.
QString makePrivatePath(const QString& path) {
    QStringList missing;
    QString current = QDir::cleanPath(path);
    while (!QFileInfo::exists(current)) {
        missing.prepend(current);
        const QString parent = QFileInfo(current).path();
        if (parent == current)
            break;
        current = parent;
    }
    for (const QString& folder : missing) {
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
            return QString::fromLocal8Bit(std::strerror(errno));
    }
    return QFileInfo(path).isDir() ? QString() : QStringLiteral("not a folder");
}

// The trash record of a trashed item: "<trash>/info/<name>.trashinfo" beside "<trash>/files/<name>".
QString infoFileOf(const QString& trashedPath) {
    const QFileInfo trashed(trashedPath);
    return QDir::cleanPath(trashed.absolutePath() + QStringLiteral("/../info/") + trashed.fileName() +
                           QStringLiteral(".trashinfo"));
}

// The trash record of `originalPath`, its path percent-encoded (the file system's bytes, "/" kept).
QByteArray trashRecord(const QString& originalPath) {
    return "[Trash Info]\nPath=" + QFile::encodeName(originalPath).toPercentEncoding("/") +
           "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).toLatin1() + '\n';
}

// Rewrites the record with the original path percent-encoded (the file system's bytes, "/" kept).
void rewriteInfoFile(const QString& infoFile, const QString& originalPath) {
    QSaveFile file(infoFile);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(trashRecord(originalPath));
    file.commit();
}

// The home trash in `dataHome` for an item on the same file system, where Qt would look for it
// in the standard data location instead (an elevated instance points that at a system folder).
// The record is made first and exclusively, which reserves the name; then the item is renamed.
bool moveToHomeTrash(const QString& original, const QString& dataHome, QString* error) {
    const QString trash = dataHome + QStringLiteral("/Trash");
    for (const QString& folder : {trash + QStringLiteral("/files"), trash + QStringLiteral("/info")}) {
        const QString problem = makePrivatePath(folder);
        if (!problem.isEmpty()) {
            if (error)
                *error = QStringLiteral("cannot create the trash folder %1: %2").arg(folder, problem);
            return false;
        }
    }
    const QString name = QFileInfo(original).fileName();
    for (int attempt = 1; attempt < 10000; ++attempt) {
        const QString candidate = attempt == 1 ? name : QStringLiteral("%1.%2").arg(name).arg(attempt);
        const QByteArray info =
            QFile::encodeName(trash + QStringLiteral("/info/") + candidate + QStringLiteral(".trashinfo"));
        const int fd = ::open(info.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            break;
        const QByteArray record = trashRecord(original);
        const bool written = ::write(fd, record.constData(), size_t(record.size())) == record.size();
        ::close(fd);
        const QByteArray target = QFile::encodeName(trash + QStringLiteral("/files/") + candidate);
        struct stat existing;
        if (written && ::lstat(target.constData(), &existing) == 0) { // a stray item without its record
            ::unlink(info.constData());
            continue;
        }
        if (written && ::rename(QFile::encodeName(original).constData(), target.constData()) == 0)
            return true;
        const int cause = written ? errno : EIO;
        ::unlink(info.constData());
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(cause));
        return false;
    }
    if (error)
        *error = QStringLiteral("no trash record can be made in %1").arg(trash);
    return false;
}

bool sameFileSystem(const QString& a, const QString& b) {
    struct stat first;
    struct stat second;
    return ::lstat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev;
}

} // namespace

bool moveToTrash(const QString& path, QString* error) {
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QString dataFolder = UserFolders::dataHome();
    if (dataFolder.isEmpty())
        return fail(QStringLiteral("there is no data folder"));
    const QString folderError = makePrivatePath(dataFolder);
    if (!folderError.isEmpty())
        return fail(QStringLiteral("cannot create the data folder %1: %2").arg(dataFolder, folderError));

    const QString original = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (dataFolder != QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) &&
        sameFileSystem(original, dataFolder))
        return moveToHomeTrash(original, dataFolder, error);
    const QDir current = QDir::current();
    const bool hadFiles = current.exists(QStringLiteral("files"));
    const bool hadInfo = current.exists(QStringLiteral("info"));
    QFile file(original);
    if (!file.moveToTrash()) {
        // Qt tries the home trash last, which on another file system fails as a cross-device move.
        if (file.errorString() == QString::fromLocal8Bit(std::strerror(EXDEV)))
            return fail(QStringLiteral("its drive has no usable trash folder"));
        return fail(file.errorString());
    }

    const QString trashed = file.fileName();
    if (QDir::isRelativePath(trashed)) {
        // Qt found no trash folder and used "files" under the current folder: undo that.
        const QString stray = QDir::cleanPath(current.absoluteFilePath(trashed));
        if (::rename(QFile::encodeName(stray).constData(), QFile::encodeName(original).constData()) != 0)
            return fail(
                QStringLiteral("no trash folder could be set up; the item was left as %1").arg(stray));
        QFile::remove(infoFileOf(stray));
        if (!hadFiles)
            current.rmdir(QStringLiteral("files"));
        if (!hadInfo)
            current.rmdir(QStringLiteral("info"));
        return fail(QStringLiteral("no trash folder could be set up"));
    }
    rewriteInfoFile(infoFileOf(trashed), original);
    return true;
}

} // namespace platform
