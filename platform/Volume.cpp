#include "platform/Volume.h"

#include "platform/FanotifyGroup.h"
#include "platform/FanotifyJournal.h"
#include "platform/ScriptableVolume.h"
#include "platform/VolumeWalk.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace platform {

namespace {

thread_local DWORD t_lastError = ERROR_SUCCESS;

DWORD errorFromErrno(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
        return ERROR_ACCESS_DENIED;
    case EBADF:
        return ERROR_INVALID_HANDLE;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    default:
        return ERROR_INVALID_PARAMETER;
    }
}

// One line of /proc/self/mountinfo.
struct MountEntry {
    int mountId = 0;
    unsigned major = 0;
    unsigned minor = 0;
    QString root;
    QString mountPoint;
    QString fsType;
    QString source;
};

// Undoes the octal escapes (\040 for a blank) that the mount table uses in paths.
QString unescape(const QByteArray& field) {
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int value = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QFile::decodeName(out);
}

bool readMountTable(std::vector<MountEntry>& entries) {
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        const int separator = fields.indexOf("-");
        if (fields.size() < 6 || separator < 6 || separator + 2 >= fields.size())
            continue;
        MountEntry entry;
        entry.mountId = fields[0].toInt();
        const QList<QByteArray> device = fields[2].split(':');
        if (device.size() == 2) {
            entry.major = device[0].toUInt();
            entry.minor = device[1].toUInt();
        }
        entry.root = unescape(fields[3]);
        entry.mountPoint = unescape(fields[4]);
        entry.fsType = QString::fromLatin1(fields[separator + 1]);
        entry.source = unescape(fields[separator + 2]);
        entries.push_back(entry);
    }
    return true;
}

// The entry mounted at `mountPoint`: the last one, which covers those mounted there before it.
bool findMount(const QString& mountPoint, MountEntry* found) {
    std::vector<MountEntry> entries;
    if (!readMountTable(entries))
        return false;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->mountPoint == mountPoint) {
            *found = *it;
            return true;
        }
    }
    return false;
}

bool isJournalFileSystem(const QString& type) {
    return FanotifyGroup::supportsFileSystem(type.toLatin1().constData());
}

bool isNetworkFileSystem(const QString& type) {
    static const QSet<QString> types = {QStringLiteral("nfs"),        QStringLiteral("nfs4"),
                                        QStringLiteral("cifs"),       QStringLiteral("smb3"),
                                        QStringLiteral("smbfs"),      QStringLiteral("fuse.sshfs"),
                                        QStringLiteral("9p"),         QStringLiteral("ceph"),
                                        QStringLiteral("glusterfs"),  QStringLiteral("fuse.glusterfs"),
                                        QStringLiteral("afs"),        QStringLiteral("ncpfs"),
                                        QStringLiteral("davfs"),      QStringLiteral("fuse.davfs2"),
                                        QStringLiteral("fuse.rclone")};
    return types.contains(type);
}

bool isPseudoFileSystem(const QString& type) {
    static const QSet<QString> types = {
        QStringLiteral("proc"),       QStringLiteral("sysfs"),       QStringLiteral("devtmpfs"),
        QStringLiteral("devpts"),     QStringLiteral("cgroup"),      QStringLiteral("cgroup2"),
        QStringLiteral("securityfs"), QStringLiteral("debugfs"),     QStringLiteral("tracefs"),
        QStringLiteral("pstore"),     QStringLiteral("bpf"),         QStringLiteral("configfs"),
        QStringLiteral("fusectl"),    QStringLiteral("mqueue"),      QStringLiteral("hugetlbfs"),
        QStringLiteral("autofs"),     QStringLiteral("binfmt_misc"), QStringLiteral("efivarfs"),
        QStringLiteral("selinuxfs"),  QStringLiteral("rpc_pipefs"),  QStringLiteral("nsfs"),
        QStringLiteral("nfsd"),       QStringLiteral("devfs"),       QStringLiteral("usbfs")};
    return types.contains(type);
}

// A FUSE file system served by a program (sshfs, gvfs, a document portal, ...): it may be remote
// or hang. "fuseblk" is a local disk read through FUSE.
bool isUserspaceFileSystem(const QString& type) {
    return type == QLatin1String("fuse") || type.startsWith(QLatin1String("fuse."));
}

// The backing block device is removable (/sys/dev/block/M:m/removable, or its disk's for a
// partition).
bool isRemovableDevice(unsigned major, unsigned minor) {
    const QString base = QStringLiteral("/sys/dev/block/%1:%2/").arg(major).arg(minor);
    for (const QString& path : {base + QStringLiteral("removable"), base + QStringLiteral("../removable")}) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            return file.readAll().trimmed() == "1";
    }
    return false;
}

// The real backend's journals, one per file system, kept for the process's lifetime unless
// deleted or their file system went away.
struct RealJournal {
    std::unique_ptr<FanotifyJournal> feeder;
};

// What a real volume handle stands for: the mount point it was opened on and the identity of the
// volume found there then. The handle holds no descriptor, so it never pins the mount.
struct RealVolume {
    QString mountPoint;
    QByteArray path; // the mount point, encoded for the system calls
    dev_t device = 0;
    ino_t rootInode = 0;
    DWORD serial = 0;
    // The kernel's id of the mounting (0 where the kernel does not tell it): a handle belongs to
    // one mounting, as on Windows a handle does not outlive the volume's dismount.
    std::uint64_t mountId = 0;

    bool sameVolume(const RealVolume& other) const {
        return device == other.device && rootInode == other.rootInode && serial == other.serial &&
               mountId == other.mountId;
    }
};

// Journal room per object of the volume: more than the two compact records of a rename (its old
// and its new name, about 50 to 70 bytes each).
constexpr std::uint64_t kJournalBytesPerObject = 192;

// STATX_MNT_ID_UNIQUE, which the system headers may not know yet.
constexpr unsigned kStatxMountIdUnique = 0x4000;

// Real volume handles lie above any descriptor number and below the scriptable backend's.
constexpr Handle kFirstRealHandle = Handle(1) << 36;
constexpr Handle kEndRealHandle = Handle(1) << 40;

struct RealBackend {
    std::mutex mutex;
    std::uint64_t journalSize = 0;                              // guarded by mutex; 0: from the volume
    std::function<void(const char* path)> walkObserver;         // guarded by mutex
    std::map<Handle, RealVolume> handles;                       // guarded by mutex
    Handle nextHandle = kFirstRealHandle;                       // guarded by mutex
    std::map<dev_t, std::shared_ptr<RealJournal>> journals;     // guarded by mutex
    std::map<Handle, std::shared_ptr<VolumeWalk>> enumerations; // guarded by mutex
};

RealBackend& realBackend() {
    static RealBackend backend;
    return backend;
}

DWORD serialOf(const struct statfs& fs) {
    int fsid[2];
    std::memcpy(fsid, &fs.f_fsid, sizeof(fsid));
    return static_cast<DWORD>(fsid[0]) ^ static_cast<DWORD>(fsid[1]);
}

// A descriptor on a volume's root, held for one control call (or one walk) and closed with the
// object.
class CallDescriptor {
public:
    CallDescriptor() = default;
    ~CallDescriptor() { close(); }
    CallDescriptor(const CallDescriptor&) = delete;
    CallDescriptor& operator=(const CallDescriptor&) = delete;

    int get() const { return m_fd; }
    void reset(int fd) {
        close();
        m_fd = fd;
    }
    void close() {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

// Opens `path` and takes the identity of the volume there. An errno value on failure.
int openRoot(const QByteArray& path, CallDescriptor* fd, RealVolume* identity) {
    fd->reset(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd->get() < 0)
        return errno;
    struct stat st;
    struct statfs fs;
    if (::fstat(fd->get(), &st) != 0 || ::fstatfs(fd->get(), &fs) != 0) {
        const int error = errno;
        fd->close();
        return error;
    }
    identity->device = st.st_dev;
    identity->rootInode = st.st_ino;
    identity->serial = serialOf(fs);
    // The unique id where the kernel has one (6.8 on); the older id is reused by a later mount.
    struct statx sx;
    const bool known = ::statx(fd->get(), "", AT_EMPTY_PATH, STATX_MNT_ID | kStatxMountIdUnique, &sx) == 0 &&
                       (sx.stx_mask & (STATX_MNT_ID | kStatxMountIdUnique));
    identity->mountId = known ? sx.stx_mnt_id : 0;
    return 0;
}

// Opens the root of the volume behind `handle` for one call: ERROR_INVALID_HANDLE when the handle
// is unknown, the mount point cannot be opened any more, or what it shows now is not the volume
// the handle was opened on (unmounted, or another file system mounted in its place).
DWORD openForCall(Handle handle, CallDescriptor* fd, RealVolume* volume) {
    {
        RealBackend& backend = realBackend();
        std::lock_guard<std::mutex> lock(backend.mutex);
        auto it = backend.handles.find(handle);
        if (it == backend.handles.end())
            return ERROR_INVALID_HANDLE;
        *volume = it->second;
    }
    RealVolume now;
    if (openRoot(volume->path, fd, &now) != 0 || !now.sameVolume(*volume)) {
        fd->close();
        return ERROR_INVALID_HANDLE;
    }
    return ERROR_SUCCESS;
}

// The journal of the file system `device`; null when it has none. A journal whose file system was
// unmounted since is dropped here, so a new mount on the same device starts a new journal.
std::shared_ptr<RealJournal> journalOf(dev_t device) {
    RealBackend& backend = realBackend();
    std::lock_guard<std::mutex> lock(backend.mutex);
    auto it = backend.journals.find(device);
    if (it == backend.journals.end())
        return nullptr;
    if (!it->second->feeder->alive()) {
        backend.journals.erase(it);
        return nullptr;
    }
    return it->second;
}

// Walks the volume open at `rootFd` into `walk`. With the volume's journal, the folders moved
// while it walked are then read again where they are now: a folder moved out of the part still to
// be read into a part already read would otherwise be missed with everything below it (its own
// record is in the journal, its contents are not). A few rounds catch the moves made meanwhile.
DWORD walkVolume(VolumeWalk& walk, int rootFd, const std::shared_ptr<RealJournal>& journal,
                 const VolumeWalk::Options& options) {
    USN from = journal ? journal->feeder->journal()->data().NextUsn : 0;
    DWORD error = walk.walk(rootFd, options);
    for (int round = 0; journal && error == ERROR_SUCCESS && round < 8; ++round) {
        journal->feeder->sync();
        bool complete = true;
        const std::vector<QByteArray> moved = journal->feeder->folderMovesSince(from, &complete);
        from = journal->feeder->journal()->data().NextUsn;
        if (!complete) {
            error = walk.walk(rootFd, options); // more moves than remembered: all again
            continue;
        }
        if (moved.empty())
            break;
        std::vector<int> folders;
        for (const QByteArray& bytes : moved) {
            QByteArray handle = bytes;
            const int fd = ::open_by_handle_at(rootFd, reinterpret_cast<file_handle*>(handle.data()),
                                               O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd >= 0)
                folders.push_back(fd); // gone since, or no right to open by handle: nothing to add
        }
        error = walk.walkMore(folders, options);
        for (int fd : folders)
            ::close(fd);
    }
    return error;
}

DWORD realControl(Handle handle, DWORD controlCode, const void* in, DWORD inSize, void* out, DWORD outSize,
                  DWORD* bytesReturned) {
    RealBackend& backend = realBackend();
    // Every call first makes sure the handle's volume is still the one mounted there; the
    // descriptor that shows it is closed before the call returns (before a read waits).
    CallDescriptor fd;
    RealVolume volume;
    const DWORD opened = openForCall(handle, &fd, &volume);
    if (opened != ERROR_SUCCESS)
        return opened;
    const dev_t device = volume.device;
    switch (controlCode) {
    case FSCTL_QUERY_USN_JOURNAL: {
        fd.close();
        auto journal = journalOf(device);
        if (!journal)
            return ERROR_JOURNAL_NOT_ACTIVE;
        if (out == nullptr || outSize < sizeof(USN_JOURNAL_DATA))
            return ERROR_INSUFFICIENT_BUFFER;
        const USN_JOURNAL_DATA data = journal->feeder->journal()->data();
        std::memcpy(out, &data, sizeof(data));
        *bytesReturned = sizeof(data);
        return ERROR_SUCCESS;
    }
    case FSCTL_CREATE_USN_JOURNAL: {
        CREATE_USN_JOURNAL_DATA create{};
        if (in == nullptr || inSize < sizeof(create))
            return ERROR_INVALID_PARAMETER;
        std::memcpy(&create, in, sizeof(create));
        if (journalOf(device))
            return ERROR_SUCCESS;
        DWORD error = ERROR_SUCCESS;
        auto journal = std::make_shared<RealJournal>();
        // Sized from the volume: a burst of changes as large as the volume itself (while it is
        // first read, or while searches keep the index busy) must fit without a wrap.
        std::uint64_t size = create.MaximumSize;
        struct statfs fs;
        if (::fstatfs(fd.get(), &fs) == 0 && fs.f_files > fs.f_ffree)
            size = std::max<std::uint64_t>(size,
                                           std::uint64_t(fs.f_files - fs.f_ffree) * kJournalBytesPerObject);
        {
            std::lock_guard<std::mutex> lock(backend.mutex);
            if (backend.journalSize != 0)
                size = backend.journalSize;
        }
        // The feeder marks the file system through the descriptor and keeps nothing open on it.
        journal->feeder = FanotifyJournal::start(fd.get(), volume.mountPoint, size, &error);
        fd.close();
        if (!journal->feeder)
            return error;
        std::lock_guard<std::mutex> lock(backend.mutex);
        backend.journals.emplace(device, std::move(journal)); // a racing creator's journal stays
        return ERROR_SUCCESS;
    }
    case FSCTL_DELETE_USN_JOURNAL: {
        fd.close();
        DELETE_USN_JOURNAL_DATA del{};
        if (in == nullptr || inSize < sizeof(del))
            return ERROR_INVALID_PARAMETER;
        std::memcpy(&del, in, sizeof(del));
        auto journal = journalOf(device);
        if (!(del.DeleteFlags & USN_DELETE_FLAG_DELETE))
            return ERROR_SUCCESS; // deletion here is immediate: there is never one to wait for
        if (!journal)
            return ERROR_JOURNAL_NOT_ACTIVE;
        std::shared_ptr<RealJournal> removed;
        {
            std::lock_guard<std::mutex> lock(backend.mutex);
            auto it = backend.journals.find(device);
            if (it != backend.journals.end() && it->second == journal) {
                removed = std::move(it->second);
                backend.journals.erase(it);
            }
        }
        removed.reset();
        journal->feeder->journal()->retire();
        return ERROR_SUCCESS;
    }
    case FSCTL_READ_USN_JOURNAL: {
        fd.close(); // the wait below must not keep the volume mounted
        READ_USN_JOURNAL_DATA request{};
        if (in == nullptr || inSize < sizeof(request) || out == nullptr)
            return ERROR_INVALID_PARAMETER;
        std::memcpy(&request, in, sizeof(request));
        auto journal = journalOf(device);
        if (!journal)
            return ERROR_JOURNAL_NOT_ACTIVE;
        // The records outlive a journal dropped meanwhile; an unmount retires them, which ends
        // the wait.
        std::shared_ptr<UsnJournal> records = journal->feeder->journal();
        journal.reset();
        return records->read(handle, request, static_cast<char*>(out), outSize, bytesReturned);
    }
    case FSCTL_ENUM_USN_DATA: {
        MFT_ENUM_DATA request{};
        if (in == nullptr || inSize < sizeof(request) || out == nullptr)
            return ERROR_INVALID_PARAMETER;
        std::memcpy(&request, in, sizeof(request));
        // The walk is taken once per enumeration (start 0) and served in number order from then
        // on; only the walk holds descriptors on the volume.
        std::shared_ptr<VolumeWalk> walk;
        {
            std::lock_guard<std::mutex> lock(backend.mutex);
            auto it = backend.enumerations.find(handle);
            if (it != backend.enumerations.end() && request.StartFileReferenceNumber != 0)
                walk = it->second;
        }
        if (!walk) {
            walk = std::make_shared<VolumeWalk>();
            VolumeWalk::Options options;
            options.canceled = detail::cancelFlagOf(handle);
            {
                std::lock_guard<std::mutex> lock(backend.mutex);
                options.beforeFolder = backend.walkObserver;
            }
            const DWORD error = walkVolume(*walk, fd.get(), journalOf(device), options);
            fd.close();
            if (error != ERROR_SUCCESS)
                return error;
            std::lock_guard<std::mutex> lock(backend.mutex);
            backend.enumerations[handle] = walk;
        }
        fd.close();
        const DWORD error = walk->fill(request, static_cast<char*>(out), outSize, bytesReturned);
        if (error == ERROR_HANDLE_EOF) {
            // Served to the end: the snapshot's memory goes back now, not when the handle closes.
            // An empty one stays, so asking again answers the end rather than walking again.
            std::lock_guard<std::mutex> lock(backend.mutex);
            auto it = backend.enumerations.find(handle);
            if (it != backend.enumerations.end() && it->second == walk)
                it->second = std::make_shared<VolumeWalk>();
        }
        return error;
    }
    default:
        return ERROR_INVALID_PARAMETER;
    }
}

// The cancel flags bound to handles (real and scriptable).
std::mutex g_cancelMutex;
std::map<Handle, const std::atomic<bool>*> g_cancelFlags; // guarded by g_cancelMutex

} // namespace

namespace detail {

const std::atomic<bool>* cancelFlagOf(Handle handle) {
    std::lock_guard<std::mutex> lock(g_cancelMutex);
    auto it = g_cancelFlags.find(handle);
    return it == g_cancelFlags.end() ? nullptr : it->second;
}

void unbindCancelFlag(Handle handle) {
    std::lock_guard<std::mutex> lock(g_cancelMutex);
    g_cancelFlags.erase(handle);
}

Handle openRealVolume(const QString& mountPoint) {
    RealVolume volume;
    volume.mountPoint = mountPoint;
    volume.path = QFile::encodeName(mountPoint);
    CallDescriptor fd;
    const int error = openRoot(volume.path, &fd, &volume);
    if (error != 0) {
        setLastError(error == ENOENT || error == ENOTDIR ? ERROR_FILE_NOT_FOUND : ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    RealBackend& backend = realBackend();
    std::lock_guard<std::mutex> lock(backend.mutex);
    const Handle handle = backend.nextHandle++;
    backend.handles.emplace(handle, std::move(volume));
    return handle;
}

bool closeRealVolume(Handle handle) {
    if (handle < kFirstRealHandle || handle >= kEndRealHandle)
        return false;
    std::shared_ptr<VolumeWalk> walk; // its snapshot goes back outside the lock
    RealBackend& backend = realBackend();
    std::lock_guard<std::mutex> lock(backend.mutex);
    backend.handles.erase(handle);
    auto it = backend.enumerations.find(handle);
    if (it != backend.enumerations.end()) {
        walk = std::move(it->second);
        backend.enumerations.erase(it);
    }
    return true;
}

} // namespace detail

DWORD lastError() {
    return t_lastError;
}

void setLastError(DWORD error) {
    t_lastError = error;
}

QString errorMessage(DWORD error) {
    switch (error) {
    case ERROR_SUCCESS:
        return QStringLiteral("no error");
    case ERROR_FILE_NOT_FOUND:
        return QStringLiteral("not found");
    case ERROR_ACCESS_DENIED:
        return QStringLiteral("access denied: following the changes of a whole file system needs "
                              "administrator rights (CAP_SYS_ADMIN)");
    case ERROR_INVALID_HANDLE:
        return QStringLiteral("the volume is no longer mounted there");
    case ERROR_NOT_ENOUGH_MEMORY:
        return QStringLiteral("out of memory");
    case ERROR_NOT_SUPPORTED:
        return QStringLiteral("the file system cannot report file identities");
    case ERROR_OPERATION_ABORTED:
        return QStringLiteral("cancelled");
    case ERROR_JOURNAL_NOT_ACTIVE:
        return QStringLiteral("the change journal is not active (deleted, overflowed or unmounted)");
    case ERROR_JOURNAL_ENTRY_DELETED:
        return QStringLiteral("the change journal no longer holds the records asked for");
    default:
        return QStringLiteral("error %1").arg(error);
    }
}

bool logicalDrives(QStringList& mountPoints) {
    mountPoints.clear();
    if (!detail::realVolumesHidden()) {
        std::vector<MountEntry> entries;
        if (!readMountTable(entries)) {
            setLastError(ERROR_ACCESS_DENIED);
            return false;
        }
        for (const MountEntry& entry : entries) {
            if (!mountPoints.contains(entry.mountPoint))
                mountPoints.append(entry.mountPoint);
        }
    }
    for (const QString& mountPoint : detail::registeredMountPoints()) {
        if (!mountPoints.contains(mountPoint))
            mountPoints.append(mountPoint);
    }
    return true;
}

QList<MountInfo> mounts() {
    QList<MountInfo> result;
    QSet<QString> seen;
    if (!detail::realVolumesHidden()) {
        std::vector<MountEntry> entries;
        if (readMountTable(entries)) {
            // The last mount on a point is the one in sight.
            for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
                if (seen.contains(it->mountPoint))
                    continue;
                seen.insert(it->mountPoint);
                const bool walkable = !isPseudoFileSystem(it->fsType) && !isNetworkFileSystem(it->fsType) &&
                                      !isUserspaceFileSystem(it->fsType);
                result.prepend(MountInfo{it->mountPoint, it->fsType, walkable});
            }
        }
    }
    for (const QString& mountPoint : detail::registeredMountPoints()) {
        if (!seen.contains(mountPoint))
            result.append(MountInfo{mountPoint, QStringLiteral("scriptable"), false});
    }
    return result;
}

QString mountPointOf(const QString& path) {
    const QString clean =
        QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
    QString best = QStringLiteral("/");
    QStringList mountPoints;
    if (!logicalDrives(mountPoints))
        return best;
    for (const QString& mountPoint : mountPoints) {
        const bool atOrBelow =
            mountPoint == QLatin1String("/") ||
            (clean.startsWith(mountPoint) &&
             (clean.size() == mountPoint.size() || clean.at(mountPoint.size()) == QLatin1Char('/')));
        if (atOrBelow && mountPoint.size() > best.size())
            best = mountPoint;
    }
    return best;
}

bool volumeInformation(const QString& mountPoint, QString* fileSystemName, DWORD* serialNumber) {
    if (auto volume = detail::registeredVolume(mountPoint))
        return volume->volumeInformation(fileSystemName, serialNumber);
    MountEntry entry;
    if (!findMount(mountPoint, &entry)) {
        setLastError(ERROR_FILE_NOT_FOUND);
        return false;
    }
    // The name comes from the mount table alone; only the serial needs the file system itself,
    // and a network or FUSE file system is never asked (an unreachable server would hang it).
    if (serialNumber) {
        if (isNetworkFileSystem(entry.fsType) || isUserspaceFileSystem(entry.fsType)) {
            setLastError(ERROR_NOT_SUPPORTED);
            return false;
        }
        struct statfs fs;
        if (::statfs(QFile::encodeName(mountPoint).constData(), &fs) != 0) {
            setLastError(errorFromErrno(errno));
            return false;
        }
        *serialNumber = serialOf(fs);
    }
    if (fileSystemName) {
        const bool journalCapable =
            isJournalFileSystem(entry.fsType) && entry.source.startsWith(QLatin1String("/dev/"));
        *fileSystemName = journalCapable ? QStringLiteral("NTFS") : entry.fsType;
    }
    return true;
}

DWORD driveType(const QString& mountPoint) {
    if (auto volume = detail::registeredVolume(mountPoint))
        return volume->driveType();
    MountEntry entry;
    if (!findMount(mountPoint, &entry))
        return DRIVE_NO_ROOT_DIR;
    if (isNetworkFileSystem(entry.fsType))
        return DRIVE_REMOTE;
    return isRemovableDevice(entry.major, entry.minor) ? DRIVE_REMOVABLE : DRIVE_FIXED;
}

QString mountRoot(const QString& mountPoint) {
    if (auto volume = detail::registeredVolume(mountPoint))
        return volume->substituted() ? QStringLiteral("/substituted") : QStringLiteral("/");
    MountEntry entry;
    return findMount(mountPoint, &entry) ? entry.root : QString();
}

bool isBindMount(const QString& mountPoint) {
    if (auto volume = detail::registeredVolume(mountPoint))
        return volume->substituted();
    std::vector<MountEntry> entries;
    if (!readMountTable(entries))
        return false;
    auto self = std::find_if(entries.rbegin(), entries.rend(),
                             [&](const MountEntry& e) { return e.mountPoint == mountPoint; });
    if (self == entries.rend() || self->root == QLatin1String("/"))
        return false;
    const QString root = self->root;
    return std::any_of(entries.begin(), entries.end(), [&](const MountEntry& e) {
        if (&e == &*self || e.major != self->major || e.minor != self->minor)
            return false;
        const QString prefix = e.root.endsWith(QLatin1Char('/')) ? e.root : e.root + QLatin1Char('/');
        return e.root == root ? e.mountId < self->mountId : root.startsWith(prefix);
    });
}

std::uint64_t fileId(const QString& path, bool* isFolder) {
    // A path on a scriptable volume is answered by it: the longest registered mount point that
    // is a prefix of the path.
    std::shared_ptr<ScriptableVolume> best;
    for (const QString& mountPoint : detail::registeredMountPoints()) {
        const bool covers = path == mountPoint || path.startsWith(mountPoint.endsWith(QLatin1Char('/'))
                                                                      ? mountPoint
                                                                      : mountPoint + QLatin1Char('/'));
        if (covers && (!best || mountPoint.size() > best->mountPoint().size()))
            best = detail::registeredVolume(mountPoint);
    }
    if (best)
        return best->fileId(path.mid(best->mountPoint().size()), isFolder);
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        setLastError(errorFromErrno(errno));
        return 0;
    }
    if (isFolder)
        *isFolder = S_ISDIR(st.st_mode);
    return st.st_ino;
}

bool deviceIoControl(Handle volume, DWORD controlCode, const void* in, DWORD inSize, void* out, DWORD outSize,
                     DWORD* bytesReturned) {
    if (auto scriptable = detail::volumeOfHandle(volume))
        return scriptable->control(volume, controlCode, in, inSize, out, outSize, bytesReturned);
    DWORD returned = 0;
    const DWORD error = volume == INVALID_HANDLE_VALUE
                            ? ERROR_INVALID_HANDLE
                            : realControl(volume, controlCode, in, inSize, out, outSize, &returned);
    if (bytesReturned)
        *bytesReturned = error == ERROR_SUCCESS ? returned : 0;
    setLastError(error);
    return error == ERROR_SUCCESS;
}

bool cancelIo(Handle volume) {
    bool cancelled = false;
    if (auto scriptable = detail::volumeOfHandle(volume)) {
        cancelled = scriptable->cancel(volume);
    } else if (volume != INVALID_HANDLE_VALUE) {
        // By the device the handle was opened on, without opening anything: a read waiting on a
        // volume that is being unmounted can still be interrupted.
        std::shared_ptr<RealJournal> journal;
        {
            RealBackend& backend = realBackend();
            std::lock_guard<std::mutex> lock(backend.mutex);
            auto handle = backend.handles.find(volume);
            if (handle != backend.handles.end()) {
                auto it = backend.journals.find(handle->second.device);
                if (it != backend.journals.end())
                    journal = it->second;
            }
        }
        if (journal)
            cancelled = journal->feeder->journal()->cancel(volume);
    }
    if (!cancelled)
        setLastError(ERROR_NOT_FOUND);
    return cancelled;
}

void setJournalSize(std::uint64_t bytes) {
    RealBackend& backend = realBackend();
    std::lock_guard<std::mutex> lock(backend.mutex);
    backend.journalSize = bytes;
}

void setWalkObserver(std::function<void(const char* path)> observer) {
    RealBackend& backend = realBackend();
    std::lock_guard<std::mutex> lock(backend.mutex);
    backend.walkObserver = std::move(observer);
}

void bindCancelFlag(Handle volume, const std::atomic<bool>* canceled) {
    std::lock_guard<std::mutex> lock(g_cancelMutex);
    if (canceled)
        g_cancelFlags[volume] = canceled;
    else
        g_cancelFlags.erase(volume);
}

} // namespace platform
