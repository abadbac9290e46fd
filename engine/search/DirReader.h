#pragma once

#include "platform/DirectoryReader.h"

#include <QString>

// The entries of one folder, read lazily: the folder is opened by the first `advance` and closed
// when the reader gets another folder or is destroyed, so at most one folder is open at a time.
// "." and ".." are never given. A folder that cannot be opened gives no entries and one warning
// in the log; a walk passes over it.
class DirReader {
public:
    DirReader() = default;

    // `folder` empty: nothing to read. `followLink` false refuses a folder that is itself a
    // symbolic link, for folders found by a walk.
    void setFolder(const QString& folder, bool followLink);
    const QString& folder() const { return m_folder; }

    // Moves to the next entry without building its path; false at the end.
    bool advance();
    // The full path of the next entry, or empty text at the end.
    QString next();
    // The folder, a "/" unless it already ends with one, and the current entry's name.
    QString currentPath() const;

    // The current entry. `name` is the name's bytes, valid until the next `advance`.
    const char* name() const { return m_entry.name; }
    int nameSize() const { return m_entry.nameSize; }
    bool isDir() const { return m_entry.isDir; }
    bool isLink() const { return m_entry.isLink; }

private:
    QString m_folder;
    QString m_prefix; // m_folder ending with "/"
    bool m_followLink = true;
    bool m_opened = false; // an open was tried for m_folder
    platform::DirectoryReader m_reader;
    platform::DirectoryReader::Entry m_entry;
};
