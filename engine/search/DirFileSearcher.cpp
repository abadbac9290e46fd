#include "engine/search/DirFileSearcher.h"

#include "engine/query/ExpressionMatcher.h"
#include "engine/search/DirWalker.h"
#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearchResults.h"
#include "platform/DirectoryReader.h"
#include "platform/Volume.h"

void DirFileSearcher::search(const FileSearchRequest& request, FileSearchResults& results,
                             const QSet<QString>& servedDrives) const {
    QStringList folders;
    for (const QString& folder : request.includePath) {
        if (folder.isEmpty())
            continue;
        if (!servedDrives.isEmpty() && servedDrives.contains(platform::mountPointOf(folder)))
            continue;
        folders << folder;
    }
    if (folders.isEmpty())
        return;

    DirWalker walker(folders, request.excludePath, request.includeSubfolders);
    ExpressionMatcher matcher(request.includeName, request.matchOptions(/*forName=*/true));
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
