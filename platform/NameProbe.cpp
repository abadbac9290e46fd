#include "platform/NameProbe.h"

#include "platform/ScriptableVolume.h"
#include "platform/Volume.h"

#include <QFile>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace platform {

namespace {

// The magic number of ext2, ext3 and ext4, whose file handles of type 1 are the 32-bit inode
// number and its generation, and whose handle decoding takes a generation of 0 for any.
constexpr long kExtSuperMagic = 0xEF53;
constexpr int kFileIdIno32Gen = 1;

// A descriptor closed with the object.
struct Descriptor {
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    const int fd;
};

} // namespace

NameProbe::NameProbe(const QString& mountPoint) : m_scriptable(detail::registeredVolume(mountPoint)) {
    if (m_scriptable)
        return;
    m_rootFd = ::open(QFile::encodeName(mountPoint).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st;
    struct statfs fs;
    if (m_rootFd < 0 || ::fstat(m_rootFd, &st) != 0 || ::fstatfs(m_rootFd, &fs) != 0)
        return;
    m_device = st.st_dev;
    m_byNumber = fs.f_type == kExtSuperMagic;
}

NameProbe::~NameProbe() {
    if (m_rootFd >= 0)
        ::close(m_rootFd);
}

NameProbe::Found NameProbe::lookUp(std::uint64_t folder, const QString& folderPath, const char* name) const {
    Found found;
    if (m_scriptable) {
        bool isFolder = false;
        if (fileId(folderPath, &isFolder) != folder || !isFolder)
            return found;
        found.object = fileId(folderPath + QLatin1Char('/') + QFile::decodeName(name), &found.isFolder);
        found.state = found.object != 0 ? Found::Present : Found::Absent;
        return found;
    }
    if (m_rootFd < 0)
        return found;
    if (m_byNumber && folder <= 0xFFFFFFFFu) {
        // The handle: the inode number, then the generation, 0 for any.
        const std::uint32_t id[2] = {std::uint32_t(folder), 0};
        alignas(file_handle) unsigned char bytes[sizeof(file_handle) + sizeof(id)];
        auto* handle = reinterpret_cast<file_handle*>(bytes);
        handle->handle_bytes = sizeof(id);
        handle->handle_type = kFileIdIno32Gen;
        std::memcpy(bytes + sizeof(file_handle), id, sizeof(id));
        const Descriptor byNumber(::open_by_handle_at(m_rootFd, handle, O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (byNumber.fd >= 0)
            return lookUpIn(byNumber.fd, name);
        if (errno == ESTALE || errno == ENOTDIR) {
            found.state = Found::Absent; // the folder is gone, its names with it
            return found;
        }
        // No right to open by handle, out of descriptors: by the path.
    }
    const Descriptor byPath(
        ::open(QFile::encodeName(folderPath).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat st;
    if (byPath.fd < 0 || ::fstat(byPath.fd, &st) != 0 || st.st_ino != folder || st.st_dev != m_device)
        return found; // not that folder (it moved, or another took its path)
    return lookUpIn(byPath.fd, name);
}

NameProbe::Found NameProbe::lookUpIn(int folderFd, const char* name) {
    Found found;
    struct stat folder;
    struct stat st;
    if (::fstat(folderFd, &folder) != 0)
        return found;
    if (::fstatat(folderFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            found.state = Found::Absent;
        return found;
    }
    // A file system mounted on the name hides what this one holds there.
    if (st.st_dev != folder.st_dev)
        return found;
    found.state = Found::Present;
    found.object = st.st_ino;
    found.isFolder = S_ISDIR(st.st_mode);
    return found;
}

} // namespace platform
