#pragma once

#include <QSet>
#include <QString>

class FileSearchRequest;
class FileSearchResults;

// Name search by walking the include folders that the index did not serve: drives without an
// index, network file systems, and every folder when the program runs without the index. Holds
// no state; one object serves any number of searches on their own threads.
class DirFileSearcher {
public:
    // Walks the request's include folders whose drive (the mount point of the file system that
    // holds them) is not in `servedDrives`, and appends every entry whose name matches the name
    // query: folders with addDir, files with addFile and count 0. Hits appear as they are found.
    // Returns when the walk is done, or quietly soon after the request is cancelled; what was
    // appended stays.
    void search(const FileSearchRequest& request, FileSearchResults& results,
                const QSet<QString>& servedDrives) const;
};
