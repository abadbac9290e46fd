#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The folder that holds the index's "DB" folder, as the options dialog changes it: whether a
// typed path can hold it, whether two texts name the same folder, the removal of the old
// database files once the index has moved elsewhere, and of the files of drives not seen for long.
namespace DatabaseFolder {

// Days after which the database file of a drive that has not been indexed since is removed.
constexpr int StaleDays = 90;

// Why `path` cannot hold the database (empty, relative, or an existing file), as a message for
// the user; empty when it can.
QString problem(const QString& path);

// Both texts name the same folder: "." and "..", repeated and trailing "/" and symbolic links
// are resolved (for a folder that does not exist yet, through its nearest existing parent). An
// empty or relative text is the same as nothing.
bool isSameFolder(const QString& first, const QString& second);

// Removes from `dbPath`/DB the files the index wrote there (named by a volume serial number in
// lower-case hexadecimal and starting with the database file's header), never links or other
// files, then "DB" itself when nothing else is left in it. Does nothing for an empty or relative
// `dbPath`. Returns the number of files removed.
int removeDatabaseFiles(const QString& dbPath);

// Removes from `dbPath`/DB the database files (as removeDatabaseFiles recognises them) last
// written `days` days or more before `now`. The index rewrites the file of every drive it holds
// when it saves, so an old file is that of a file system that has not been seen since (a stick
// used once, a disk that was replaced). Returns the names of the files removed.
QStringList removeStaleDatabaseFiles(const QString& dbPath, int days, const QDateTime& now);

} // namespace DatabaseFolder
