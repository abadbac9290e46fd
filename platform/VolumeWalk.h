#pragma once

// One snapshot of the files and folders of a volume, taken for FSCTL_ENUM_USN_DATA: everything
// below the folder of a descriptor that lies on that folder's device (other mounts are neither
// listed nor entered), each name once (a file with several names, hard links, is listed under
// every one of them), held in file reference number order, the names of one file by folder and
// name. A folder is opened from the root by its path while that is short, and relative to its
// parent's descriptor once it is long, so no depth is out of reach.
//
// The walk reads folders with getdents64 on several threads; names stay raw bytes in mapped
// arenas until a buffer is filled, and all of it goes back to the system with the snapshot.
// A folder that disappears while it is walked is left out with what was below it.

#include "platform/MappedArray.h"
#include "platform/WinTypes.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

class VolumeWalk {
public:
    struct Options {
        // Walking threads; 0 picks one per logical processor.
        int threads = 0;
        // Called on a walking thread before a folder below the root is opened, with its path
        // from the root ("a/b"); lets a test change the tree in the middle of the walk.
        std::function<void(const char* path)> beforeFolder;
        // Looked at before each folder: once set, the walk stops.
        const std::atomic<bool>* canceled = nullptr;
    };

    // Walks the tree below the folder open at `rootFd`. ERROR_SUCCESS, or the error that stopped
    // it (the root cannot be examined, memory ran out, ERROR_OPERATION_ABORTED when cancelled);
    // the snapshot is empty then.
    DWORD walk(int rootFd, const Options& options);
    DWORD walk(int rootFd) { return walk(rootFd, Options()); }
    // Adds to the snapshot what lies below each folder of `folderFds` (on the device of the first):
    // the folders moved while the volume was walked, read again where they are now. A name found
    // twice is kept once. The snapshot is empty after an error.
    DWORD walkMore(const std::vector<int>& folderFds, const Options& options);

    bool empty() const;

    // FSCTL_ENUM_USN_DATA over the snapshot: the number to continue from, then version-2 records
    // (USN 0) of the entries from the request's start on, as many as fit. The number is a position
    // in the snapshot (as NTFS's is a record number of its table, not a file's own number), so a
    // file whose names do not fit in one buffer goes on in the next: 0 starts at the first entry.
    // ERROR_HANDLE_EOF when none is left; ERROR_INSUFFICIENT_BUFFER when not even one fits.
    DWORD fill(const MFT_ENUM_DATA& request, char* out, DWORD outSize, DWORD* bytesReturned) const;

    // Hands the snapshot's memory back; the snapshot is empty afterwards.
    void clear();

    struct Entry {
        std::uint64_t frn;
        std::uint64_t parentFrn;
        std::uint32_t nameOffset; // in the arena of the thread that found it
        std::uint16_t nameLength; // bytes
        std::uint8_t arena;
        std::uint8_t isFolder;
    };

private:
    // Merges the snapshot with the finds of the walking threads (each in order) into one order,
    // each name once. False when memory ran out.
    bool merge(std::vector<MappedArray<Entry>>& parts);

    // Every name found, in order; and the arenas of the walking threads the names lie in.
    MappedArray<Entry> m_entries;
    std::vector<MappedArray<char>> m_arenas;
};

} // namespace platform
