#pragma once

#include <QString>

// Renaming one directory entry in place of the shell's rename operation. The entry itself is
// renamed (a symbolic link stays a link; its target is never touched, opened or copied), and an
// existing entry of the new name, a dangling link included, is never replaced.
namespace FileRename {

// 0 on success, else the errno value (EEXIST when the target exists).
int renameNoReplace(const QString& from, const QString& to);
// The system's text for an errno value.
QString errorText(int error);

} // namespace FileRename
