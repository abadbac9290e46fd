#pragma once

#include <QHash>
#include <QIcon>
#include <QString>

// File icons from the desktop's icon theme: the MIME type of a name (QMimeDatabase, by name
// only, the file is never opened) gives the theme icon of the type, else of its generic type,
// else Qt's own file icon; a folder gets the theme's "folder", a mount point "drive-harddisk".
// GUI thread only.

// The icon of a path, a folder, a mount point or a bare name such as ".pdf" (used by the options
// dialog for drives and extensions). Touches the disk only to tell a folder from a file.
QIcon getFileIcon(const QString& path);

// The right and bottom edges of the whole desktop (all screens); both left unchanged when there
// is no screen.
void getDesktopSize(int* right, int* bottom);

// The icon cache of one result table: one theme look-up per MIME type and one for all folders,
// never one per row.
class FileIcons {
public:
    // The icon for a result row: the folder icon when `isDir`, else the icon of the name's type.
    QIcon iconForPath(const QString& path, bool isDir);

private:
    QHash<QString, QIcon> m_icons; // by MIME type name; "<DIR>" for folders
};
