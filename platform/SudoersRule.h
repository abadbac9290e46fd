#pragma once

#include <QString>

namespace platform {

// The drop-in rule that lets one user start the program as root without a password, the Linux
// form of a scheduled task that runs with the highest rights: one file per user,
// "/etc/sudoers.d/quillonbeck-skipuac-<user>", owned by root, mode 0440, holding
//     <user> ALL=(root) NOPASSWD: <program> ""
// The empty argument list ("") allows the program only without arguments, so the rule cannot be
// used to hand a root process options (a Qt plugin path, for one). sudo keeps DISPLAY and
// XAUTHORITY by default, which the started program needs.
//
// The rule names the program file with its links resolved, since a link could be pointed
// elsewhere later. The rule is written to a temporary file beside its place, checked with `visudo -cf` and
// renamed into place, so sudo never reads a broken rule. It is refused for a program that someone other than
// root could replace (see `isSafeProgram`). Every writer reads the state back and reports the reason when it
// does not hold. The folder and the tools are injectable for tests.
namespace SudoersRule {

// "/etc/sudoers.d".
QString folder();
// The file of `user`'s rule in `folder()`. sudo skips names holding a ".", so a "." of the user
// name is written "%2E" (a user name never holds "%", so no two users share a file).
QString filePath(const QString& user);
// Tests use a folder of their own and a stand-in for visudo and sudo; an empty text restores the
// default ("visudo" and "sudo" from PATH, /usr/sbin included).
void setFolderForTesting(const QString& folder);
void setVisudoForTesting(const QString& program);
void setSudoForTesting(const QString& program);

// The file's text for `user` and `program`; empty when either cannot be written into a rule
// (a user name sudo would read as a group, id or alias; a relative path; a path with characters
// sudoers cannot escape or would take as a pattern), with the reason in `error`.
QString ruleText(const QString& user, const QString& program, QString* error);

// The program file is a regular file owned by root and writable by no one else, and so is every
// folder above it, except that a folder writable by others is accepted when it is owned by root
// and sticky (as /tmp), because then only root may rename what root owns in it. Links are
// resolved first. `reason` names the first path that fails.
bool isSafeProgram(const QString& program, QString* reason);

// Writes `user`'s rule; the other users' rules stay as they are. The single file that served every
// user before ("quillonbeck-skipuac") is removed when it holds this user's rule.
bool install(const QString& user, const QString& program, QString* error);
// Removes `user`'s rule (and the older single file when it holds this user's rule). Removing a rule
// that is not there succeeds.
bool remove(const QString& user, QString* error);
// `user`'s file holds exactly the rule for `user` and `program`. When the process may not read
// the file (a user's process), its presence counts.
bool isInstalled(const QString& user, const QString& program);

// Starts `program` through "sudo -n" without waiting for it, after asking sudo (non-interactive)
// whether the rule allows it; false, with the reason, when sudo refuses or cannot be started.
bool run(const QString& program, QString* error);

} // namespace SudoersRule

} // namespace platform
