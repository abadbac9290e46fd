#include "engine/search/FileDetails.h"

#include <QFileInfo>

FileDetails::FileDetails(const QString& path, int matchCount) : matchCount(matchCount) {
    const QFileInfo info(path);
    fileName = info.fileName();
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    dirPath = slash < 0 ? path : slash == 0 ? QStringLiteral("/") : path.left(slash);
    isDir = info.isDir();
    executable = hasExecuteBit(info);
    size = info.size();
    lastModified = info.lastModified();
    created = createdTime(info);
    lastRead = info.lastRead();
}

QDateTime FileDetails::createdTime(const QFileInfo& info) {
    const QDateTime birth = info.birthTime();
    return birth.isValid() ? birth : info.metadataChangeTime();
}

bool FileDetails::hasExecuteBit(const QFileInfo& info) {
    // One flag at a time: the mode bits alone, without the access checks that permissions() adds
    // for the user's own rights.
    return !info.isDir() && (info.permission(QFile::ExeOwner) || info.permission(QFile::ExeGroup) ||
                             info.permission(QFile::ExeOther));
}
