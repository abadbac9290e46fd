#pragma once

// The rights of the process: the two capabilities the index needs, and how a process started as
// root for a user becomes that user while keeping exactly those two.

#include "platform/InvokingUser.h"

#include <QString>

namespace platform {
namespace Privileges {

// The process holds CAP_SYS_ADMIN (fanotify marks on whole file systems) and CAP_DAC_READ_SEARCH
// (open_by_handle_at, reading every folder) in its permitted set: what this system calls an
// elevated process, whatever its uid. Root holds them; so does a process after `becomeUser`.
bool holdsIndexCapabilities();

// The process runs as root (effective uid 0): it may change what only root may change (a rule in
// /etc/sudoers.d, an entry in a system folder), which an elevated instance, running as its user,
// may not.
bool isRoot();

// Makes the process `user` for good: its real, effective, saved and file-system ids and the user's
// groups, keeping CAP_SYS_ADMIN and CAP_DAC_READ_SEARCH permitted and effective and nothing else.
// No capability is inheritable or ambient, so a program this process starts runs as the user with
// none, and the process stays non-dumpable, so the user's other processes can neither trace it
// nor read its memory. The capabilities are set for the calling thread: call it before the process
// has started any thread of its own. Needs root; false, with the reason, when a step fails (the
// process may then be part-way and must end).
bool becomeUser(const InvokingUser& user, QString* error);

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
