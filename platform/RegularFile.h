#pragma once

// Reading the contents of files found by a search. Only a regular file (or a link to one) has
// contents to read: opening a FIFO waits for a writer, a device may give bytes for ever, and a
// socket cannot be opened at all. These functions never block on such a file.

#include <QString>
#include <QtGlobal>

class QFile;

namespace platform {

// `path` names a regular file, following links.
bool isRegularFile(const QString& path);

// Opens `path` for reading when it is a regular file (following links): the descriptor
// (close-on-exec, non-blocking, which a regular file's reads ignore), or -1. The open itself
// cannot block. `size`, when given, receives the file's size.
int openRegularDescriptor(const QString& path, qint64* size = nullptr);

// Opens `path` for reading when it is a regular file (following links) into `file`, which then
// owns the descriptor. The open itself cannot block, and what is opened is checked, not what the
// path named a moment before. False, with `file` left closed, for anything else. `file` has no
// file name afterwards.
bool openRegularFile(const QString& path, QFile& file);

// Creates or empties the regular file `path` for writing into `file` (mode 0644 when created),
// without following a link in the last place of the path: a process that writes into another
// user's folder (an elevated run writing the invoking user's log) must not be turned to another
// file by a link planted there. False, with `file` left closed, when `path` is a link, not a
// regular file, or cannot be written.
bool createRegularFile(const QString& path, QFile& file);

// Opens the regular file `path` for appending, as createRegularFile does (no link followed, mode
// 0644 when created), for a file that several processes write at once, such as the log of a
// running instance and of a second start that hands it a request. The first writer empties it and
// `*emptied` is true; a writer that finds it open in another process through this function keeps
// what is there and appends. Every write goes to the end of the file, whoever wrote last. The
// claim ends when `file` is closed.
bool openSharedAppendFile(const QString& path, QFile& file, bool* emptied);

// Bytes the file system actually stores for the open `file` (less than its length for a sparse
// file), or -1 when unknown.
qint64 storedSize(const QFile& file);

} // namespace platform
