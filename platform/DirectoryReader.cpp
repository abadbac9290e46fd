/*
 * Reads one folder through readdir on a descriptor that open obtains in one of three ways. If the
 * parent is exactly the long path opened last, only the last name is opened relative to that kept
 * descriptor. A path too long for one call is opened piece by piece, and any other path with a
 * plain open. `next` skips "." and "..", and when the folder reports no type it finds the kind
 * with fstatat. The errno of the last failure is kept in m_error, and m_lastFd outlives `close`
 * until the next `open` replaces it.
 */
#include "platform/DirectoryReader.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Opens a folder by a path of any length: pieces that the kernel takes in one call, each opened
// relative to the one before (links are followed inside a piece, as a plain open would).
int openLongPath(const QByteArray& path, int flags) {
    // With a PATH_MAX of 4096, each piece is at most 4095 bytes.
    constexpr int kPiece = PATH_MAX - 1;
    if (path.size() < kPiece)
        return ::open(path.constData(), flags);
    int base = AT_FDCWD;
    int from = 0;
    for (;;) {
        const int left = path.size() - from;
        int length = left;
        if (left >= kPiece) {
            // The piece ends at the last "/" within reach. A length of 0 or less means no slash
            // lies inside the next kPiece bytes, so one name alone is too long.
            length = path.lastIndexOf('/', from + kPiece - 1) - from;
            if (length <= 0) {
                if (base != AT_FDCWD)
                    ::close(base);
                errno = ENAMETOOLONG;
                return -1;
            }
        }
        const QByteArray piece = path.mid(from, length);
        const bool last = from + length >= path.size();
        // Intermediate pieces are opened with O_PATH, only to serve as bases; the caller's flags,
        // O_NOFOLLOW included, apply to the last piece alone.
        const int fd = ::openat(base, piece.constData(), last ? flags : O_PATH | O_DIRECTORY | O_CLOEXEC);
        // Saved before close, which may change errno.
        const int error = errno;
        if (base != AT_FDCWD)
            ::close(base);
        if (fd < 0 || last) {
            errno = error;
            return fd;
        }
        base = fd;
        // Skips past the slash that ended the piece.
        from += length + 1;
    }
}

} // namespace

DirectoryReader::~DirectoryReader() {
    close();
    if (m_lastFd >= 0)
        ::close(m_lastFd);
}

bool DirectoryReader::open(const QString& path, bool followLink) {
    close();
    m_error = 0;
    const QByteArray encoded = QFile::encodeName(path);
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
    int fd;
    const int slash = encoded.lastIndexOf('/');
    // Requires the parent bytes to equal the kept path exactly, so "/a/b/c" reuses the descriptor
    // of "/a/b" and nothing else.
    if (m_lastFd >= 0 && slash > 0 && encoded.left(slash) == m_lastPath) {
        fd = ::openat(m_lastFd, encoded.constData() + slash + 1, flags); // the subfolder of the last
    } else {
        fd = openLongPath(encoded, flags);
    }
    // Saved before the close below can overwrite errno.
    const int openError = errno;
    // The kept descriptor serves only the one open that follows it.
    if (m_lastFd >= 0) {
        ::close(m_lastFd);
        m_lastFd = -1;
    }
    if (fd < 0) {
        m_error = openError;
        return false;
    }
    // Kept for a subfolder read next; only worth it where paths grow long.
    if (encoded.size() > 512) {
        m_lastFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        m_lastPath = encoded;
    }
    // On success the DIR owns fd; on failure it is still ours to close.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        m_error = errno;
        ::close(fd);
        return false;
    }
    m_dir = dir;
    return true;
}

void DirectoryReader::close() {
    if (m_dir) {
        ::closedir(static_cast<DIR*>(m_dir));
        m_dir = nullptr;
    }
}

bool DirectoryReader::next(Entry& entry) {
    if (!m_dir)
        return false;
    DIR* dir = static_cast<DIR*>(m_dir);
    for (;;) {
        // Reset so that the end of the folder, where errno stays 0, can be told apart from a read
        // error.
        errno = 0;
        const dirent* ent = ::readdir(dir);
        if (!ent) {
            m_error = errno;
            return false;
        }
        const char* name = ent->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        entry.name = name;
        entry.nameSize = int(std::strlen(name));
        unsigned char type = ent->d_type;
        struct stat st;
        // Some file systems report no type; the entry itself is examined without following links.
        if (type == DT_UNKNOWN) {
            if (::fstatat(::dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                type = DT_REG; // vanished meanwhile: list it as the file it most likely was
            else if (S_ISDIR(st.st_mode))
                type = DT_DIR;
            else if (S_ISLNK(st.st_mode))
                type = DT_LNK;
            else
                type = DT_REG;
        }
        entry.isLink = type == DT_LNK;
        // A link is followed to its target; a dangling link gets isDir false.
        if (entry.isLink)
            entry.isDir = ::fstatat(::dirfd(dir), name, &st, 0) == 0 && S_ISDIR(st.st_mode);
        else
            entry.isDir = type == DT_DIR;
        return true;
    }
}

QString DirectoryReader::errorText() const {
    // Gives the text for error 0 when nothing has failed.
    return QString::fromLocal8Bit(std::strerror(m_error));
}

} // namespace platform
