#pragma once

// What a name in a folder of a volume holds on the disk now, the folder given by its file
// reference number (its inode number). The folder is opened by that number where the file
// system's handles allow it (ext2/3/4, with CAP_DAC_READ_SEARCH), so whatever it is called now
// and wherever it moved; elsewhere by the path the caller takes it to have, which counts only
// when what opens there is that folder. A folder reached neither way gives no answer: a path
// that fails because a folder above it moved says nothing about the name.

#include <QString>
#include <cstdint>
#include <memory>

namespace platform {

class ScriptableVolume;

class NameProbe {
public:
    struct Found {
        // Unknown: the folder could not be reached as itself (moved away from the path, no rights,
        // out of descriptors), or another file system is mounted on the name.
        enum State { Unknown, Absent, Present };
        State state = Unknown;
        std::uint64_t object = 0; // when Present
        bool isFolder = false;
    };

    // Probes the volume mounted at `mountPoint` (a scriptable volume registered there, or the
    // real file system).
    explicit NameProbe(const QString& mountPoint);
    ~NameProbe();
    NameProbe(const NameProbe&) = delete;
    NameProbe& operator=(const NameProbe&) = delete;

    // What `name` (its bytes, NUL-terminated) holds in the folder `folder`, whose path the caller
    // takes to be `folderPath`. The folder itself gone counts as the name gone.
    Found lookUp(std::uint64_t folder, const QString& folderPath, const char* name) const;
    // What `name` holds in the folder open at `folderFd`; a link is not followed.
    static Found lookUpIn(int folderFd, const char* name);

private:
    std::shared_ptr<ScriptableVolume> m_scriptable;
    int m_rootFd = -1;
    std::uint64_t m_device = 0;
    // Folders open by a handle made from their number.
    bool m_byNumber = false;
};

} // namespace platform
