#pragma once

#include "engine/search/DirReader.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

// Breadth-first walk of folder trees: every queued folder is read to its end before the next
// one, and a folder's subfolders are read after all folders queued before them. The given folders
// are read, not returned. Only one folder is open at a time and the walk keeps nothing but the
// folders still to read, so depth costs neither stack nor handles.
//
// Subfolders are returned; with `recursive` they are also walked unless excluded, and an excluded
// one is not returned either. A symbolic link to a folder is returned as a folder but never
// walked, so links cannot make the walk loop or leave its trees.
//
// A subfolder in `stops` (the mount points of other file systems) is returned but never walked:
// the walk stays on the file systems of the given folders.
//
// Excludes, compared in exact case (Linux file systems are case-sensitive):
// - an entry starting with "/" is a folder: it excludes that very path and everything below it
//   ("/a/tmp" excludes "/a/tmp" and "/a/tmp/x", not "/a/tmp2");
// - any other entry is one or more whole path components ("bin" excludes "/usr/bin", not
//   "/cabinet"; "a/b" excludes "/x/a/b", not "/x/aa/b");
// - an empty entry excludes nothing; a trailing "/" is ignored.
class DirWalker {
public:
    DirWalker(const QStringList& folders, const QStringList& excludes, bool recursive,
              const QSet<QString>& stops = QSet<QString>());

    // Moves to the next entry without building its path; false when the walk is over.
    bool advance();
    // The full path of the next entry, or empty text when the walk is over.
    QString next();

    // The current entry: its name (UTF-8, valid until the next move) and its holding folder as
    // the results store keeps it (no trailing "/", except the root "/").
    const char* name() const { return m_reader.name(); }
    int nameSize() const { return m_reader.nameSize(); }
    QString fileName() const;
    const QString& dirPath() const { return m_dirPath; }
    QString currentPath() const { return m_reader.currentPath(); }
    bool isDir() const { return m_reader.isDir(); }

    bool isExcluded(const QString& path) const;

private:
    struct Exclude {
        QString text;
        bool anchored; // a folder path rather than path components
    };

    struct Folder {
        QString path;
        bool followLink; // only the given folders may themselves be links
    };

    bool openNextFolder();

    std::deque<Folder> m_queue; // folders still to read, in order
    std::vector<Exclude> m_excludes;
    QSet<QString> m_stops;
    DirReader m_reader;
    QString m_dirPath;
    bool m_recursive;
};
