#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

class QFileInfo;

// The facts of one result row, read from the file system for the result table and the CSV
// export. A file that is gone gives size 0 and null times.
struct FileDetails {
    FileDetails() = default;
    // Reads the facts of `path` through one QFileInfo; `matchCount` is the caller's hit count.
    FileDetails(const QString& path, int matchCount);

    QString fileName;
    QString dirPath; // the path before its last "/" ("/" for an entry of the root)
    bool isDir = false;
    bool executable = false; // a file (not a folder) with an execute bit of owner, group or others
    qint64 size = 0;
    QDateTime lastModified;
    QDateTime created;
    QDateTime lastRead;
    int matchCount = 0;

    // The creation time where the file system keeps one, else the last status change: the rule of
    // the Created column, its sort and the CSV export.
    static QDateTime createdTime(const QFileInfo& info);
    // A file, not a folder, with an execute bit of owner, group or others.
    static bool hasExecuteBit(const QFileInfo& info);
};
