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

namespace {

// mountinfo writes blanks, tabs, newlines and backslashes in paths as "\ooo".
QString decodeMountField(const QByteArray& field) {
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' && field[i + 1] <= '7') {
            out.append(
                char(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0')));
            i += 3;
        } else {
            out.append(field[i]);
        }
    }
    return QFile::decodeName(out);
}

bool isAtOrBelow(const QString& path, const QString& folder) {
    if (folder == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    return path.startsWith(folder) &&
           (path.size() == folder.size() || path.at(folder.size()) == QLatin1Char('/'));
}

} // namespace

QString mountPointOf(const QString& path) {
    const QString clean =
        QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
    QString best = QStringLiteral("/");
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return best;
    // Fields: id, parent id, major:minor, root, mount point, ...
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 5)
            continue;
        const QString mountPoint = decodeMountField(fields.at(4));
        if (mountPoint.size() > best.size() && isAtOrBelow(clean, mountPoint))
            best = mountPoint;
    }
    return best;
}

} // namespace platform
