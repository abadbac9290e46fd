#include "platform/FanotifyJournal.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/fanotify.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Kernel file handle types whose first bytes are the inode number.
constexpr int kFileIdIno32Gen = 1;       // ext2/3/4, tmpfs and others: 32-bit inode, generation
constexpr int kFileIdIno32GenParent = 2; // the same with the parent's
constexpr int kFileIdXfsIno64Gen = 0x81; // xfs with 64-bit inodes
constexpr int kFileIdBtrfsFirst = 0x4d;  // btrfs: 64-bit object id first
constexpr int kFileIdBtrfsLast = 0x4f;

// Bounds of what the drain thread remembers (deleted objects, folder moves; recent file names).
constexpr std::size_t kMaxRemembered = 1 << 20;
constexpr std::size_t kRecentNames = 1 << 16;

std::uint64_t randomJournalId() {
    std::random_device device;
    std::uint64_t id = 0;
    while (id == 0)
        id = (std::uint64_t(device()) << 32) ^ device();
    return id;
}

struct FidInfo {
    const file_handle* handle = nullptr;
    const char* name = nullptr;
};

// A fid info record: header, fsid, then the file handle and, for the named kinds, the name.
FidInfo parseFid(const fanotify_event_info_header* header) {
    const auto* fid = reinterpret_cast<const fanotify_event_info_fid*>(header);
    FidInfo info;
    info.handle = reinterpret_cast<const file_handle*>(fid->handle);
    if (header->info_type != FAN_EVENT_INFO_TYPE_FID && header->info_type != FAN_EVENT_INFO_TYPE_DFID)
        info.name = reinterpret_cast<const char*>(info.handle->f_handle) + info.handle->handle_bytes;
    return info;
}

} // namespace

std::unique_ptr<FanotifyJournal> FanotifyJournal::start(int volumeFd, const QString& mountPoint,
                                                        std::uint64_t maximumSize, DWORD* error) {
    // An unlimited queue: the default of 16,384 events overflows under a burst, and a lost event
    // is a stale index.
    const int fan = fanotify_init(FAN_CLASS_NOTIF | FAN_REPORT_DFID_NAME_TARGET | FAN_UNLIMITED_QUEUE |
                                      FAN_CLOEXEC | FAN_NONBLOCK,
                                  O_RDONLY | O_CLOEXEC);
    if (fan < 0) {
        *error = errno == EPERM ? ERROR_ACCESS_DENIED : ERROR_NOT_SUPPORTED;
        return nullptr;
    }
    // The end of an object (FAN_DELETE_SELF) is what reports a file replaced by a rename.
    const std::uint64_t events = FAN_CREATE | FAN_DELETE | FAN_DELETE_SELF | FAN_ONDIR;
    int marked =
        fanotify_mark(fan, FAN_MARK_ADD | FAN_MARK_FILESYSTEM, events | FAN_RENAME, volumeFd, nullptr);
    if (marked != 0 && errno == EINVAL) // kernels before 5.17 know no FAN_RENAME
        marked =
            fanotify_mark(fan, FAN_MARK_ADD | FAN_MARK_FILESYSTEM, events | FAN_MOVED_TO, volumeFd, nullptr);
    if (marked != 0) {
        *error = errno == EPERM ? ERROR_ACCESS_DENIED : ERROR_NOT_SUPPORTED;
        ::close(fan);
        return nullptr;
    }
    const int wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    const int sync = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    const int unmount = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    const QByteArray root = "/proc/self/fd/" + QByteArray::number(volumeFd);
    if (wake < 0 || sync < 0 || unmount < 0 ||
        inotify_add_watch(unmount, root.constData(), IN_DELETE_SELF | IN_ONLYDIR) < 0) {
        *error = ERROR_NOT_ENOUGH_MEMORY;
        for (int fd : {fan, wake, sync, unmount}) {
            if (fd >= 0)
                ::close(fd);
        }
        return nullptr;
    }
    std::unique_ptr<FanotifyJournal> journal(
        new FanotifyJournal(fan, wake, sync, unmount, mountPoint, maximumSize));
    journal->m_thread = std::thread([j = journal.get()] { j->run(); });
    return journal;
}

FanotifyJournal::FanotifyJournal(int fanotifyFd, int wakeFd, int syncFd, int unmountFd,
                                 const QString& mountPoint, std::uint64_t maximumSize)
    : m_fanotifyFd(fanotifyFd), m_wakeFd(wakeFd), m_syncFd(syncFd), m_unmountFd(unmountFd),
      m_mountPoint(mountPoint), m_journal(std::make_shared<UsnJournal>(randomJournalId(), maximumSize)) {}

FanotifyJournal::~FanotifyJournal() {
    const std::uint64_t one = 1;
    if (::write(m_wakeFd, &one, sizeof(one)) < 0) {
        // The eventfd cannot be full after one write; nothing to do.
    }
    if (m_thread.joinable())
        m_thread.join();
    ::close(m_fanotifyFd);
    ::close(m_wakeFd);
    ::close(m_syncFd);
    ::close(m_unmountFd);
    m_journal->retire();
}

void FanotifyJournal::sync() {
    std::unique_lock<std::mutex> lock(m_mutex);
    const std::uint64_t request = ++m_syncRequests;
    const std::uint64_t one = 1;
    if (::write(m_syncFd, &one, sizeof(one)) < 0) {
        // The counter cannot overflow from these writes; nothing to do.
    }
    // Bounded: a thread that ended (unmounted) answers no more.
    m_synced.wait(lock, [&] { return m_syncsDone >= request || m_ended; });
}

std::vector<QByteArray> FanotifyJournal::folderMovesSince(USN from, bool* complete) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (complete)
        *complete = from >= m_movesForgottenBefore;
    std::vector<QByteArray> handles;
    for (const FolderMove& move : m_folderMoves) {
        if (move.usn >= from)
            handles.push_back(move.handle);
    }
    return handles;
}

bool FanotifyJournal::alive() const {
    // The watch's events are never read, so any pending one means the file system went away.
    if (m_overflowed)
        return false;
    pollfd fd = {m_unmountFd, POLLIN, 0};
    return ::poll(&fd, 1, 0) == 0;
}

void FanotifyJournal::run() {
    // However the thread ends, no sync waits for it afterwards.
    struct Ended {
        FanotifyJournal* journal;
        ~Ended() {
            std::lock_guard<std::mutex> lock(journal->m_mutex);
            journal->m_ended = true;
            journal->m_synced.notify_all();
        }
    } ended{this};
    pollfd fds[4] = {
        {m_fanotifyFd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}, {m_unmountFd, POLLIN, 0}, {m_syncFd, POLLIN, 0}};
    for (;;) {
        if (::poll(fds, 4, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents != 0)
            return;
        if (fds[2].revents != 0) {
            // Unmounted: readers waiting for records that cannot come any more are released.
            m_journal->retire();
            return;
        }
        if (fds[3].revents != 0) {
            std::uint64_t count = 0;
            if (::read(m_syncFd, &count, sizeof(count)) < 0) {
                // Another round of the loop reads it.
            }
            // Every request made so far is answered by a drain that starts after it.
            std::uint64_t requested;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                requested = m_syncRequests;
            }
            drain();
            std::lock_guard<std::mutex> lock(m_mutex);
            m_syncsDone = requested;
            m_synced.notify_all();
            continue;
        }
        drain();
    }
}

void FanotifyJournal::drain() {
    alignas(fanotify_event_metadata) static thread_local char buffer[256 * 1024];
    for (;;) {
        const long length = ::read(m_fanotifyFd, buffer, sizeof(buffer));
        if (length <= 0)
            break; // EAGAIN: drained
        handleEvents(buffer, length);
    }
    if (m_batchMountFd >= 0) {
        ::close(m_batchMountFd);
        m_batchMountFd = -1;
    }
}

void FanotifyJournal::handleEvents(const char* buffer, long length) {
    // Events are only 4-byte aligned in the buffer (their information records have names of any
    // length), while the metadata holds a 64-bit mask: each is copied out before it is read.
    long offset = 0;
    while (length - offset >= static_cast<long>(FAN_EVENT_METADATA_LEN)) {
        fanotify_event_metadata metadata;
        std::memcpy(&metadata, buffer + offset, sizeof metadata);
        if (metadata.event_len < FAN_EVENT_METADATA_LEN || metadata.event_len > length - offset)
            return;
        const fanotify_event_metadata* const event = &metadata;
        const char* const eventStart = buffer + offset;
        offset += metadata.event_len;
        if (event->vers != FANOTIFY_METADATA_VERSION)
            return;
        if (event->fd >= 0)
            ::close(event->fd);
        if (event->mask & FAN_Q_OVERFLOW) {
            // Not expected with an unlimited queue; a journal with a gap must not pass for whole.
            m_overflowed = true;
            m_journal->retire();
            return;
        }
        FidInfo target, named, newNamed;
        const char* end = eventStart + event->event_len;
        const char* info = eventStart + event->metadata_len;
        while (info + sizeof(fanotify_event_info_header) <= end) {
            const auto* header = reinterpret_cast<const fanotify_event_info_header*>(info);
            if (header->len == 0 || info + header->len > end)
                break;
            switch (header->info_type) {
            case FAN_EVENT_INFO_TYPE_FID:
                target = parseFid(header);
                break;
            case FAN_EVENT_INFO_TYPE_DFID_NAME:
            case FAN_EVENT_INFO_TYPE_OLD_DFID_NAME:
                named = parseFid(header);
                break;
            case FAN_EVENT_INFO_TYPE_NEW_DFID_NAME:
                newNamed = parseFid(header);
                break;
            default:
                break;
            }
            info += header->len;
        }

        const bool isFolder = (event->mask & FAN_ONDIR) != 0;
        const DWORD attributes = isFolder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
        // The object itself: its own id, or for a folder's own event the folder named ".".
        const void* objectHandle = target.handle;
        if (!objectHandle && named.handle && named.name && std::strcmp(named.name, ".") == 0)
            objectHandle = named.handle;
        const std::uint64_t object = objectHandle ? inodeOf(objectHandle) : 0;

        // The end of an object usually comes just before the removal of its last name, which
        // says more (its folder and name): the end waits one event to be told apart.
        const bool endsPending = m_pendingEnd != 0 && (event->mask & FAN_DELETE) && object == m_pendingEnd;
        if (m_pendingEnd != 0 && !endsPending)
            flushPendingEnd();
        if (event->mask & FAN_DELETE_SELF) {
            // Its last name is gone (also when another object was renamed over it).
            if (object != 0 && m_deleted.erase(object) == 0) {
                m_pendingEnd = object;
                m_pendingEndAttributes = attributes;
            }
            continue;
        }
        if (named.handle == nullptr || named.name == nullptr)
            continue;
        const QByteArray name(named.name);

        if (endsPending) {
            m_pendingEnd = 0;
            recordDeleted(object, isFolder, inodeOf(named.handle), name);
            m_deleted.erase(object); // its end came already
            continue;
        }
        if (event->mask & FAN_DELETE) {
            // A file may live on under another name: then it keeps one it has.
            const int links = isFolder ? 0 : linkCount(target.handle);
            if (links > 0) {
                std::uint64_t parent = 0;
                QByteArray other;
                if (remainingName(object, named.handle, &parent, &other))
                    m_journal->append(object, parent, QFile::decodeName(other),
                                      USN_REASON_RENAME_NEW_NAME | USN_REASON_CLOSE, attributes);
                continue;
            }
            recordDeleted(object, isFolder, inodeOf(named.handle), name);
            continue;
        }

        DWORD reason = 0;
        if (event->mask & FAN_CREATE)
            reason |= USN_REASON_FILE_CREATE;
        if (event->mask & (FAN_RENAME | FAN_MOVED_TO))
            reason |= USN_REASON_RENAME_NEW_NAME;
        // A rename names the object by its new folder and name; the other events by their own.
        const FidInfo& where = (event->mask & FAN_RENAME) && newNamed.handle ? newNamed : named;
        if (reason == 0 || where.handle == nullptr || where.name == nullptr)
            continue;
        if ((event->mask & FAN_CREATE) && object != 0)
            m_deleted.erase(object); // a number used again
        if (!isFolder && object != 0) {
            // Recent names of files: one to fall back on when a link of the file is removed.
            if (m_recentNames.size() >= kRecentNames) {
                auto oldest = m_recentNames.find(m_recentOrder.front());
                if (oldest != m_recentNames.end() && !oldest->second.empty()) {
                    oldest->second.erase(oldest->second.begin());
                    if (oldest->second.empty())
                        m_recentNames.erase(oldest);
                }
                m_recentOrder.pop_front();
            }
            const auto* folder = static_cast<const file_handle*>(where.handle);
            m_recentNames[object].push_back(
                LinkName{QByteArray(reinterpret_cast<const char*>(folder),
                                    int(sizeof(file_handle) + folder->handle_bytes)),
                         QByteArray(where.name)});
            m_recentOrder.push_back(object);
        }
        const USN usn =
            m_journal->append(object, inodeOf(where.handle), QFile::decodeName(QByteArray(where.name)),
                              reason | USN_REASON_CLOSE, attributes);
        if (isFolder && (reason & USN_REASON_RENAME_NEW_NAME) && target.handle) {
            const auto* moved = static_cast<const file_handle*>(target.handle);
            std::lock_guard<std::mutex> lock(m_mutex);
            m_folderMoves.push_back(
                FolderMove{usn, QByteArray(reinterpret_cast<const char*>(moved),
                                           int(sizeof(file_handle) + moved->handle_bytes))});
            if (m_folderMoves.size() > kMaxRemembered) {
                m_movesForgottenBefore = m_folderMoves.front().usn + 1;
                m_folderMoves.pop_front();
            }
        }
    }
    if (m_pendingEnd != 0)
        flushPendingEnd();
}

void FanotifyJournal::flushPendingEnd() {
    const std::uint64_t object = m_pendingEnd;
    m_pendingEnd = 0;
    m_recentNames.erase(object);
    // The removal of its name may still come (in the next batch of events): recorded already.
    if (m_deleted.size() > kMaxRemembered)
        m_deleted.clear();
    m_deleted.insert(object);
    m_journal->append(object, 0, QString(), USN_REASON_FILE_DELETE | USN_REASON_CLOSE,
                      m_pendingEndAttributes);
}

void FanotifyJournal::recordDeleted(std::uint64_t inode, bool isFolder, std::uint64_t parent,
                                    const QByteArray& name) {
    // Recorded once, by whichever of the name's removal and the object's end comes first.
    if (inode != 0 && m_deleted.erase(inode) != 0)
        return;
    if (m_deleted.size() > kMaxRemembered)
        m_deleted.clear();
    if (inode != 0)
        m_deleted.insert(inode);
    m_recentNames.erase(inode);
    m_journal->append(inode, parent, QFile::decodeName(name), USN_REASON_FILE_DELETE | USN_REASON_CLOSE,
                      isFolder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL);
}

int FanotifyJournal::mountFd() {
    if (m_batchMountFd < 0)
        m_batchMountFd =
            ::open(QFile::encodeName(m_mountPoint).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return m_batchMountFd;
}

int FanotifyJournal::linkCount(const void* fileHandle) {
    if (!fileHandle || mountFd() < 0)
        return -1;
    const auto* handle = static_cast<const file_handle*>(fileHandle);
    QByteArray copy(reinterpret_cast<const char*>(handle), int(sizeof(file_handle) + handle->handle_bytes));
    const int fd =
        open_by_handle_at(m_batchMountFd, reinterpret_cast<file_handle*>(copy.data()), O_PATH | O_CLOEXEC);
    if (fd < 0)
        return errno == ESTALE ? 0 : -1;
    struct stat st;
    const int links = ::fstat(fd, &st) == 0 ? int(st.st_nlink) : -1;
    ::close(fd);
    return links;
}

bool FanotifyJournal::remainingName(std::uint64_t inode, const void* folderHandle, std::uint64_t* parent,
                                    QByteArray* name) {
    if (inode == 0 || mountFd() < 0)
        return false;
    const auto openFolder = [this](const void* handleBytes) {
        const auto* handle = static_cast<const file_handle*>(handleBytes);
        QByteArray copy(reinterpret_cast<const char*>(handle),
                        int(sizeof(file_handle) + handle->handle_bytes));
        return open_by_handle_at(m_batchMountFd, reinterpret_cast<file_handle*>(copy.data()),
                                 O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    };
    // The names it was given lately (as a new link, or by a rename), those that still name it.
    auto links = m_recentNames.find(inode);
    if (links != m_recentNames.end()) {
        for (const LinkName& link : links->second) {
            const int fd = openFolder(link.folder.constData());
            struct stat st;
            const bool found = fd >= 0 &&
                               ::fstatat(fd, link.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                               st.st_ino == inode;
            if (fd >= 0)
                ::close(fd);
            if (found) {
                *parent = inodeOf(link.folder.constData());
                *name = link.name;
                return true;
            }
        }
    }
    // The folder the removed name was in: links are most often made beside each other.
    const int fd = folderHandle ? openFolder(folderHandle) : -1;
    if (fd < 0)
        return false;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    bool found = false;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_ino == inode && std::strcmp(entry->d_name, ".") != 0 &&
            std::strcmp(entry->d_name, "..") != 0) {
            *parent = inodeOf(folderHandle);
            *name = QByteArray(entry->d_name);
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

std::uint64_t FanotifyJournal::inodeOf(const void* fileHandle) {
    const auto* handle = static_cast<const file_handle*>(fileHandle);
    const int type = handle->handle_type;
    if ((type == kFileIdIno32Gen || type == kFileIdIno32GenParent) && handle->handle_bytes >= 4) {
        std::uint32_t inode;
        std::memcpy(&inode, handle->f_handle, sizeof(inode));
        return inode;
    }
    if ((type == kFileIdXfsIno64Gen || (type >= kFileIdBtrfsFirst && type <= kFileIdBtrfsLast)) &&
        handle->handle_bytes >= 8) {
        std::uint64_t inode;
        std::memcpy(&inode, handle->f_handle, sizeof(inode));
        return inode;
    }
    // Another layout: ask the kernel. The mount is opened only for one batch of events, so that
    // the journal never keeps the file system busy.
    if (mountFd() < 0)
        return 0;
    std::uint64_t inode = 0;
    QByteArray copy(reinterpret_cast<const char*>(handle), sizeof(file_handle) + handle->handle_bytes);
    const int fd =
        open_by_handle_at(m_batchMountFd, reinterpret_cast<file_handle*>(copy.data()), O_PATH | O_CLOEXEC);
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) == 0)
        inode = st.st_ino;
    if (fd >= 0)
        ::close(fd);
    return inode;
}

} // namespace platform
