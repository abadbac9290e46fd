#pragma once

#include <QSet>
#include <QString>

class FileSearchRequest;
class FileSearchResults;

// Name search by walking the include folders that the index did not serve: drives without an
// index, network file systems, and every folder when the program runs without the index. Holds
// no state; one object serves any number of searches on their own threads.
//
// Each file system is walked on its own: the walk never crosses a mount point by itself. Below
// an include folder (with subfolders), every other file system that the index did not serve is
// walked too, unless it is a pseudo, network or FUSE file system, which is walked only when it
// is the include folder itself (or holds it). The folder a file system is mounted on is listed as
// a hit when the index serves the folder that holds it (the index does not list it).
class DirFileSearcher {
public:
    // Walks the request's include folders whose drive (the mount point of the file system that
    // holds them) is not in `servedDrives` (the drives the index searched), and the file systems
    // below them as said above, and appends every entry whose name matches the name query:
    // folders with addDir, files with addFile and count 0. Hits appear as they are found.
    // Returns when the walk is done, or quietly soon after the request is cancelled; what was
    // appended stays.
    void search(const FileSearchRequest& request, FileSearchResults& results,
                const QSet<QString>& servedDrives) const;
};
