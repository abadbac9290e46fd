#pragma once

// The fanotify group of the change journal: how it is made and what it is marked for, in one
// place, for the journal (made in-process when the process may) and for the fanotify marker (made
// there on the journal's request). Needs CAP_SYS_ADMIN.

namespace platform {

class FanotifyGroup {
public:
    // Makes a group that reports creates, deletes, renames and objects deleted with directory and
    // target file ids and names, with an unlimited queue, and marks the whole file system that
    // `fileSystemFd` is open on. Returns the group's descriptor (close-on-exec, non-blocking), or
    // -1 with `*error` set to the errno value of the failed step (EPERM without CAP_SYS_ADMIN).
    // No allocation, system calls only: safe in a child forked from a process with threads.
    static int make(int fileSystemFd, int* error);

    // Whether the journal backend supports a file system of type `type` (the mount table's
    // name): one whose objects have stable file ids that fanotify reports.
    static bool supportsFileSystem(const char* type);
};

} // namespace platform
