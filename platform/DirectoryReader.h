#pragma once

// Reading one folder entry by entry (opendir/readdir), for the engine's directory walk.

#include <QString>

namespace platform {

// One open folder. Entry names are the file system's bytes (UTF-8 on a UTF-8 system) and stay
// valid only until the next call to `next` or `open`. A folder is opened relative to the one read
// before it when that is its parent (a deep tree is walked that way), and a path longer than the
// kernel takes in one piece is opened piece by piece, each relative to the one before, so no
// depth is out of reach. The kind of an entry comes from the folder
// itself (d_type) where the file system reports it, so plain entries cost no stat; a link costs
// one stat of its target. Not copyable; one thread at a time.
class DirectoryReader {
public:
    struct Entry {
        const char* name = nullptr;
        int nameSize = 0;
        bool isDir = false;  // a folder, or a link whose target is a folder
        bool isLink = false; // a symbolic link: never to be entered by a walk
    };

    DirectoryReader() = default;
    ~DirectoryReader();
    DirectoryReader(const DirectoryReader&) = delete;
    DirectoryReader& operator=(const DirectoryReader&) = delete;

    // Closes any open folder and opens `path`. With `followLink` false a folder that is itself
    // a symbolic link is refused (ELOOP), so a walk cannot be led out of its tree. On failure
    // returns false and `errorText` says why.
    bool open(const QString& path, bool followLink);
    void close();
    bool isOpen() const { return m_dir != nullptr; }

    // The next entry other than "." and ".."; false at the end of the folder or on a read error.
    bool next(Entry& entry);

    // The last open or read failed; `errorText` says why.
    bool failed() const { return m_error != 0; }
    QString errorText() const;

private:
    void* m_dir = nullptr; // DIR*
    int m_error = 0;
    // The folder read last, kept open after `close` for a subfolder that comes next.
    int m_lastFd = -1;
    QByteArray m_lastPath;
};

} // namespace platform
