#pragma once

#include <QString>

namespace platform {

// The folders of the user this process runs as.
namespace UserFolders {

// The folder for the instances' sockets and lock: private to the user (owned by the user, no
// access for group or others, not a symbolic link). XDG_RUNTIME_DIR when it is such a folder, else
// `meetingFolder()`. Empty when none of them is safe to use.
QString runtimeFolder();

// The user's private folder that depends on the uid alone: /run/user/<uid> when it is such a
// folder, else "~/.cache/quillonbeck-<host name>" in the home folder the user database names
// (made private when missing), where no other user can make it first. Empty when neither is safe
// (`whyNoMeetingFolder` says why): the instances then go on without listeners. An elevated
// instance starts with the environment cleared by pkexec or sudo, so it meets the instance that
// started it here first, whatever XDG_RUNTIME_DIR that instance has.
QString meetingFolder();
// Why the calling thread's last `meetingFolder()` found no fallback folder; empty when it did.
QString whyNoMeetingFolder();

// `path` is a folder of this process's effective user that no one else may enter (not a link).
bool isPrivateFolder(const QString& path);

// The user's own data and configuration folders (the generic data and configuration locations:
// XDG_DATA_HOME and XDG_CONFIG_HOME, ~/.local/share and ~/.config without them), where the data
// folder, the trash and the autostart entry live. An elevated instance points the standard
// locations at system folders, so that nothing the user's home holds there is read for it (MIME
// data, icons, Qt's configuration); it names its user's folders here first (`setOwnFolders`).
QString dataHome();
QString configHome();
// Makes `dataHome` and `configHome` these folders for the rest of the process (empty texts: the
// standard locations again). Call it before any thread that asks for them runs.
void setOwnFolders(const QString& dataHome, const QString& configHome);

// In a root process started by a user that stays root for its work (a maintenance switch): points
// the generic data location (XDG_DATA_HOME) at that user's ~/.local/share, so that the data folder,
// the settings and the log are the user's; such a process opens them with the user's file-system
// rights (Privileges::FileSystemUser). Call it before anything reads a standard location. Does
// nothing in any other process.
void useInvokingUserDataLocation();

// The folder the engine converts documents into: `parent` (the system temporary folder) plus
// "/Quillonbeck-" and this process's effective uid, made with mode 0700 when missing and narrowed
// to 0700 when it is this user's with wider rights. Refused (empty, with the reason in `error`)
// when it is a symbolic link, not a folder, or belongs to another user, who could otherwise swap
// a converted text under a search and fake its hits.
QString temporaryFolder(const QString& parent, QString* error);

} // namespace UserFolders

} // namespace platform
