/*
 * Splits paths at the last '/': a path without one yields an empty name, folder and extension,
 * since no other separator is recognised. The last two helpers wrap QDir to create a path with its
 * parents and to delete a whole tree.
 */
#include "engine/common/FileUtils.h"

#include "platform/Process.h"

#include <QDir>

namespace FileUtils {

QString fileName(const QString& path) {
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.mid(slash + 1);
}

QString directoryName(const QString& path) {
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

QString fileExtension(const QString& path) {
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // The dot must come after the last slash: "a.b/c" gives an empty extension and "dir/x.tar.gz"
    // gives "gz".
    return slash >= 0 && dot > slash ? path.mid(dot + 1) : QString();
}

bool makePath(const QString& path) {
    return QDir().mkpath(path);
}

void removeDirectory(const QString& path) {
    QDir(path).removeRecursively();
}

} // namespace FileUtils
