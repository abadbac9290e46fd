#include "platform/shell/Trash.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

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

// Rewrites the record with the original path percent-encoded (the file system's bytes, "/" kept).
void rewriteInfoFile(const QString& infoFile, const QString& originalPath) {
    QSaveFile file(infoFile);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QByteArray text = "[Trash Info]\nPath=";
    text += QFile::encodeName(originalPath).toPercentEncoding("/");
    text += "\nDeletionDate=";
    text += QDateTime::currentDateTime().toString(Qt::ISODate).toLatin1();
    text += '\n';
    file.write(text);
    file.commit();
}

} // namespace

bool moveToTrash(const QString& path, QString* error) {
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataFolder.isEmpty())
        return fail(QStringLiteral("there is no data folder"));
    const QString folderError = makePrivatePath(dataFolder);
    if (!folderError.isEmpty())
        return fail(QStringLiteral("cannot create the data folder %1: %2").arg(dataFolder, folderError));

    const QString original = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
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
