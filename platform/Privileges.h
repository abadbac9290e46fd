#pragma once

// The rights of the process: the two capabilities the index needs, and how a process started as
// root for a user becomes that user. Of the two, the window's process keeps CAP_DAC_READ_SEARCH
// only; CAP_SYS_ADMIN stays in the fanotify marker, a process of its own (FanotifyMarker).

#include "platform/InvokingUser.h"

#include <QString>
#include <vector>

namespace platform {
namespace Privileges {

// The process may index: it holds CAP_DAC_READ_SEARCH (open_by_handle_at, reading every folder)
// in its permitted set, and CAP_SYS_ADMIN (fanotify marks on whole file systems) either itself or
// through its running marker process. What this system calls an elevated process, whatever its
// uid. Root is one; so is a process after `becomeUser`.
bool holdsIndexCapabilities();

// The calling thread holds a capability, permitted or effective; a failed question counts as
// holding one. One system call, safe in a signal handler.
bool holdsAnyCapability();

// The process runs as root (effective uid 0): it may change what only root may change (a rule in
// /etc/sudoers.d, an entry in a system folder), which an elevated instance, running as its user,
// may not.
bool isRoot();

// The ids a process takes in `dropTo`: uid, primary group and supplementary groups.
struct UserIds {
    unsigned int uid = 0;
    unsigned int gid = 0;
    std::vector<unsigned int> groups;
};
// The ids of `user` with the groups of the user database; false when they cannot be read.
bool userIds(const InvokingUser& user, UserIds* ids);

// Makes the process the user `user` (its ids as `userIds` read them) for good: its real,
// effective, saved and file-system ids and the user's groups, keeping CAP_DAC_READ_SEARCH
// permitted and effective and nothing else (marking file systems is the marker's: start it
// before, with the same ids). No capability is inheritable or ambient, so a program
// this process starts runs as the user with none, and the process stays non-dumpable, so the
// user's other processes can neither trace it nor read its memory. The capabilities are set for
// the calling thread: call it before the process has started any thread of its own. Needs root;
// false, with the reason, when a step fails (the process may then be part-way and must end).
bool becomeUser(const UserIds& user, QString* error);

// What a process keeps of root's capabilities.
enum class KeptCapability {
    ReadEverything,  // CAP_DAC_READ_SEARCH: the window's process
    MarkFileSystems, // CAP_SYS_ADMIN: the fanotify marker
};
// Takes the ids `user` (none: stays who it is) keeping only `kept`, permitted and effective, none
// inheritable or ambient, non-dumpable, and reads it all back. Needs root. Safe in a child forked
// from a process with threads: no allocation, system calls only. Null on success, else the step
// that failed (errno tells why).
const char* dropTo(const UserIds* user, KeptCapability kept);

// The file-system accesses of the calling thread run with `user`'s rights while the object lives:
// files it creates are the user's, and the user's permissions decide what may be opened (the
// file-system capabilities of root do not apply meanwhile). For a root process that must stay root
// for its work yet keeps the user's files; other threads are not affected. Does nothing unless the
// process is root and `user` another user.
class FileSystemUser {
public:
    explicit FileSystemUser(const InvokingUser& user);
    ~FileSystemUser();
    FileSystemUser(const FileSystemUser&) = delete;
    FileSystemUser& operator=(const FileSystemUser&) = delete;

    // Root's file-system rights for the calling thread while the object lives, inside the scope of
    // a FileSystemUser (the work that needs root).
    class Root {
    public:
        Root();
        ~Root();
        Root(const Root&) = delete;
        Root& operator=(const Root&) = delete;

    private:
        int m_oldUid;
        int m_oldGid;
    };

private:
    bool m_active;
    int m_oldUid = 0;
    int m_oldGid = 0;
};

} // namespace Privileges
} // namespace platform
