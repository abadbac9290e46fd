#pragma once

#include <QString>

namespace platform {

// The folders of the user this process works for: its own user, or, in a process elevated through
// pkexec or sudo, the user who started it (see InvokingUser). An elevated instance must meet the
// user's own instances in the same place and keep the user's data, so it uses that user's folders
// rather than root's.
namespace UserFolders {

// The folder for the instances' sockets and lock: private to the user (owned by the user, no
// access for group or others, not a symbolic link). The first of XDG_RUNTIME_DIR and
// /run/user/<uid> that is such a folder; else /tmp/quillonbeck-<uid>, made private for the user
// when missing. Empty when none of them is safe to use.
QString runtimeFolder();

// In a process elevated for a user: points the generic data location (XDG_DATA_HOME) at that
// user's ~/.local/share, so that the data folder, the settings and the log are the user's. Call it
// before anything reads a standard location. Refused (false, with the reason in `error`) when a
// folder on the way from the user's home to the data folder is a symbolic link or belongs to someone else,
// since root would follow it. True, doing nothing, in a process that is not elevated for another user.
bool useInvokingUserDataLocation(QString* error);

// The folder the engine converts documents into: `parent` (the system temporary folder) plus
// "/Quillonbeck-" and this process's effective uid, made with mode 0700 when missing and narrowed
// to 0700 when it is this user's with wider rights. Refused (empty, with the reason in `error`)
// when it is a symbolic link, not a folder, or belongs to another user, who could otherwise swap
// a converted text under a search and fake its hits.
QString temporaryFolder(const QString& parent, QString* error);

} // namespace UserFolders

} // namespace platform
