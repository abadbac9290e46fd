#include "engine/search/DirFileSearcher.h"

#include "engine/query/ExpressionMatcher.h"
#include "engine/search/DirWalker.h"
#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearchResults.h"
#include "platform/Volume.h"

#include <QDir>

namespace {

bool isBelow(const QString& path, const QString& folder) {
    if (folder == QLatin1String("/"))
        return path.size() > 1 && path.startsWith(QLatin1Char('/'));
    return path.size() > folder.size() && path.startsWith(folder) &&
           path.at(folder.size()) == QLatin1Char('/');
}

// The mount point of the longest mount that holds `path`.
QString mountOf(const QString& path, const QList<platform::MountInfo>& mounts) {
    QString best = QStringLiteral("/");
    for (const platform::MountInfo& mount : mounts) {
        if ((path == mount.mountPoint || isBelow(path, mount.mountPoint)) &&
            mount.mountPoint.size() > best.size())
            best = mount.mountPoint;
    }
    return best;
}

} // namespace

void DirFileSearcher::search(const FileSearchRequest& request, FileSearchResults& results,
                             const QSet<QString>& servedDrives) const {
    // Without include folders the index alone answers: nothing is walked.
    if (request.includePath.isEmpty())
        return;
    const QList<platform::MountInfo> mounts = platform::mounts();
    // Every other file system is a folder of its own to walk or to leave: the walk never crosses
    // into one by itself.
    QSet<QString> stops;
    for (const platform::MountInfo& mount : mounts)
        stops.insert(mount.mountPoint);

    const DirWalker excludes(QStringList(), request.excludePath, false);
    QStringList folders;
    for (const QString& given : request.includePath) {
        if (given.isEmpty())
            continue;
        const QString folder = QDir::cleanPath(given);
        if (!servedDrives.contains(mountOf(folder, mounts)))
            folders << given;
        // The file systems mounted below the include folder: those the index did not serve are
        // walked when a walk may enter them. (Their mount points are folders of the volumes that
        // hold them, listed by the index or the walk of those.)
        if (!request.includeSubfolders)
            continue;
        for (const platform::MountInfo& mount : mounts) {
            if (isBelow(mount.mountPoint, folder) && mount.walkable &&
                !servedDrives.contains(mount.mountPoint) && !excludes.isExcluded(mount.mountPoint))
                folders << mount.mountPoint;
        }
    }
    if (folders.isEmpty())
        return;

    ExpressionMatcher matcher(request.includeName, request.matchOptions(/*forName=*/true));
    DirWalker walker(folders, request.excludePath, request.includeSubfolders, stops);
    // Names are matched as the folder gives them; a QString is made only for a hit.
    while (!request.canceled.load(std::memory_order_relaxed)) {
        if (!walker.advance())
            return;
        if (matcher.matchUtf8(walker.name(), walker.nameSize()) != ExpressionMatcher::Match)
            continue;
        if (walker.isDir())
            results.addDir(walker.fileName(), walker.dirPath());
        else
            results.addFile(walker.fileName(), walker.dirPath(), 0);
    }
}
