#pragma once

#include <QString>

namespace platform {

// Moves one file, folder or symbolic link (the link itself) to the freedesktop trash: the home
// trash under the user's data folder (UserFolders::dataHome: XDG_DATA_HOME, else ~/.local/share),
// or the trash at the top of the file's own mount. Built on QFile::moveToTrash, with what it lacks
// in Qt 5.15 (and, where the standard data location is not the user's, as in an elevated
// instance, a move of its own into the home trash for items on the home trash's file system):
// - the data folder is created first (mode 0700); without it Qt puts the file into "files" and
//   "info" under the current folder and reports success;
// - a file that Qt nevertheless moves into the current folder (the home trash cannot be set up,
//   for example "Trash" is a plain file) is put back and reported as a failure;
// - the trash record's "Path" is written percent-encoded as the trash specification asks: Qt
//   writes it raw, so a name with "%" or a line break could not be restored.
// False with the reason in `error` when the item stays where it was.
bool moveToTrash(const QString& path, QString* error);

} // namespace platform
