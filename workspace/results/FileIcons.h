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

// The icon cache of one result table. A row's key is "<DIR>" for a folder, else the lower-case
// text after the last "." of its name (empty without one), so a row costs one hash look-up: the
// type of a key is found once (as the type of a name with that suffix) and the theme is asked
// once per type. Names that share a suffix share an icon ("archive.tar.gz" shows the icon of
// ".gz"; "Makefile" and "LICENSE" the icon of the empty key).
class FileIcons {
public:
    // The icon for a result row: the folder icon when `isDir`, else the icon of the name's suffix.
    QIcon iconForPath(const QString& path, bool isDir);

private:
    QHash<QString, QIcon> m_byKey;  // by suffix, "<DIR>" for folders
    QHash<QString, QIcon> m_byType; // by MIME type name
};
