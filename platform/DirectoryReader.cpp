#include "platform/DirectoryReader.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

DirectoryReader::~DirectoryReader() {
    close();
}

bool DirectoryReader::open(const QString& path, bool followLink) {
    close();
    m_error = 0;
    const QByteArray encoded = QFile::encodeName(path);
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
    const int fd = ::open(encoded.constData(), flags);
    if (fd < 0) {
        m_error = errno;
        return false;
    }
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
        if (entry.isLink)
            entry.isDir = ::fstatat(::dirfd(dir), name, &st, 0) == 0 && S_ISDIR(st.st_mode);
        else
            entry.isDir = type == DT_DIR;
        return true;
    }
}

QString DirectoryReader::errorText() const {
    return QString::fromLocal8Bit(std::strerror(m_error));
}

} // namespace platform
