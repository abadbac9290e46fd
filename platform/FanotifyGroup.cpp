#include "platform/FanotifyGroup.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/fanotify.h>
#include <unistd.h>

namespace platform {

int FanotifyGroup::make(int fileSystemFd, int* error) {
    // An unlimited queue: the default of 16,384 events overflows under a burst, and a lost event
    // is a stale index.
    const int group = fanotify_init(FAN_CLASS_NOTIF | FAN_REPORT_DFID_NAME_TARGET | FAN_UNLIMITED_QUEUE |
                                        FAN_CLOEXEC | FAN_NONBLOCK,
                                    O_RDONLY | O_CLOEXEC);
    if (group < 0) {
        *error = errno;
        return -1;
    }
    // The end of an object (FAN_DELETE_SELF) is what reports a file replaced by a rename.
    const std::uint64_t events = FAN_CREATE | FAN_DELETE | FAN_DELETE_SELF | FAN_ONDIR;
    int marked =
        fanotify_mark(group, FAN_MARK_ADD | FAN_MARK_FILESYSTEM, events | FAN_RENAME, fileSystemFd, nullptr);
    if (marked != 0 && errno == EINVAL) // kernels before 5.17 know no FAN_RENAME
        marked = fanotify_mark(group, FAN_MARK_ADD | FAN_MARK_FILESYSTEM,
                               events | FAN_MOVED_FROM | FAN_MOVED_TO, fileSystemFd, nullptr);
    if (marked != 0) {
        *error = errno;
        ::close(group);
        return -1;
    }
    return group;
}

bool FanotifyGroup::supportsFileSystem(const char* type) {
    static const char* const kTypes[] = {"ext2",  "ext3", "ext4",     "xfs",    "btrfs",   "f2fs",
                                         "ntfs3", "jfs",  "reiserfs", "nilfs2", "bcachefs"};
    for (const char* known : kTypes) {
        if (std::strcmp(type, known) == 0)
            return true;
    }
    return false;
}

} // namespace platform
