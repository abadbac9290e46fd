#include "platform/FanotifyJournal.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <random>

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
    const std::uint64_t events = FAN_CREATE | FAN_DELETE | FAN_ONDIR;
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
    const int unmount = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    const QByteArray root = "/proc/self/fd/" + QByteArray::number(volumeFd);
    if (wake < 0 || unmount < 0 ||
        inotify_add_watch(unmount, root.constData(), IN_DELETE_SELF | IN_ONLYDIR) < 0) {
        *error = ERROR_NOT_ENOUGH_MEMORY;
        for (int fd : {fan, wake, unmount}) {
            if (fd >= 0)
                ::close(fd);
        }
        return nullptr;
    }
    std::unique_ptr<FanotifyJournal> journal(
        new FanotifyJournal(fan, wake, unmount, mountPoint, maximumSize));
    journal->m_thread = std::thread([j = journal.get()] { j->run(); });
    return journal;
}

FanotifyJournal::FanotifyJournal(int fanotifyFd, int wakeFd, int unmountFd, const QString& mountPoint,
                                 std::uint64_t maximumSize)
    : m_fanotifyFd(fanotifyFd), m_wakeFd(wakeFd), m_unmountFd(unmountFd), m_mountPoint(mountPoint),
      m_journal(std::make_shared<UsnJournal>(randomJournalId(), maximumSize)) {}

FanotifyJournal::~FanotifyJournal() {
    const std::uint64_t one = 1;
    if (::write(m_wakeFd, &one, sizeof(one)) < 0) {
        // The eventfd cannot be full after one write; nothing to do.
    }
    if (m_thread.joinable())
        m_thread.join();
    ::close(m_fanotifyFd);
    ::close(m_wakeFd);
    ::close(m_unmountFd);
    m_journal->retire();
}

bool FanotifyJournal::alive() const {
    // The watch's events are never read, so any pending one means the file system went away.
    if (m_overflowed)
        return false;
    pollfd fd = {m_unmountFd, POLLIN, 0};
    return ::poll(&fd, 1, 0) == 0;
}

void FanotifyJournal::run() {
    alignas(fanotify_event_metadata) static thread_local char buffer[256 * 1024];
    pollfd fds[3] = {{m_fanotifyFd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}, {m_unmountFd, POLLIN, 0}};
    for (;;) {
        if (::poll(fds, 3, -1) < 0) {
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
        for (;;) {
            const long length = ::read(m_fanotifyFd, buffer, sizeof(buffer));
            if (length <= 0)
                break; // EAGAIN: drained
            handleEvents(buffer, length);
        }
    }
}

void FanotifyJournal::handleEvents(const char* buffer, long length) {
    auto* event = reinterpret_cast<const fanotify_event_metadata*>(buffer);
    for (; FAN_EVENT_OK(event, length); event = FAN_EVENT_NEXT(event, length)) {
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
        const char* end = reinterpret_cast<const char*>(event) + event->event_len;
        const char* info = reinterpret_cast<const char*>(event) + event->metadata_len;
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

        DWORD reason = 0;
        if (event->mask & FAN_CREATE)
            reason |= USN_REASON_FILE_CREATE;
        if (event->mask & (FAN_RENAME | FAN_MOVED_TO))
            reason |= USN_REASON_RENAME_NEW_NAME;
        if (event->mask & FAN_DELETE)
            reason |= USN_REASON_FILE_DELETE;
        // A rename names the object by its new folder and name; the other events by their own.
        const FidInfo& where = (event->mask & FAN_RENAME) && newNamed.handle ? newNamed : named;
        if (reason == 0 || where.handle == nullptr || where.name == nullptr)
            continue;
        const DWORD attributes = (event->mask & FAN_ONDIR) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
        m_journal->append(target.handle ? inodeOf(target.handle) : 0, inodeOf(where.handle),
                          QFile::decodeName(QByteArray(where.name)), reason | USN_REASON_CLOSE, attributes);
    }
}

std::uint64_t FanotifyJournal::inodeOf(const void* fileHandle) const {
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
    // Another layout: ask the kernel. The mount is opened only for this, so that the journal
    // never keeps the file system busy.
    const int mountFd =
        ::open(QFile::encodeName(m_mountPoint).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mountFd < 0)
        return 0;
    std::uint64_t inode = 0;
    QByteArray copy(reinterpret_cast<const char*>(handle), sizeof(file_handle) + handle->handle_bytes);
    const int fd =
        open_by_handle_at(mountFd, reinterpret_cast<file_handle*>(copy.data()), O_PATH | O_CLOEXEC);
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) == 0)
        inode = st.st_ino;
    if (fd >= 0)
        ::close(fd);
    ::close(mountFd);
    return inode;
}

} // namespace platform
