#include "platform/FanotifyJournal.h"

#include "platform/ByteNameCodec.h"
#include "platform/FanotifyMarker.h"
#include "platform/NameProbe.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <string_view>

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

// Bounds of what the drain thread remembers (deleted objects, folder moves).
constexpr std::size_t kMaxRemembered = 1 << 20;
// Names noted in one drain (a queue that never empties) before those seen once are forgotten.
constexpr std::size_t kMaxSeenNames = 1 << 18;
// How long names looked up wait for events of changes made before the look-up.
constexpr int kLookUpSettleMs = 20;
// How long the end of an object read last waits for the removal of its name.
constexpr int kEndWaitMs = 20;
// The USN of a journal's first record. Never 0: a read from USN 0 starts at the oldest record
// still held, so a replay from the position of a journal just made would miss, without a word,
// the records the ring dropped before the replay read them.
constexpr USN kFirstUsn = 8;

std::uint64_t nameKey(std::uint64_t folder, const char* name) {
    return std::hash<std::string_view>{}(std::string_view(name)) ^ (folder * 0x9E3779B97F4A7C15ull);
}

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
// The bytes of a file handle (struct file_handle and its handle); empty for none.
QByteArray handleBytes(const void* fileHandle) {
    if (!fileHandle)
        return QByteArray();
    const auto* handle = static_cast<const file_handle*>(fileHandle);
    return QByteArray(static_cast<const char*>(fileHandle), int(sizeof(file_handle) + handle->handle_bytes));
}

bool handleEquals(const QByteArray& bytes, const void* fileHandle) {
    const auto* handle = static_cast<const file_handle*>(fileHandle);
    return std::size_t(bytes.size()) == sizeof(file_handle) + handle->handle_bytes &&
           std::memcmp(bytes.constData(), fileHandle, std::size_t(bytes.size())) == 0;
}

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
    // Made and marked by the fanotify marker when the process has one (it holds CAP_SYS_ADMIN in
    // its place), else here.
    int failure = 0;
    const int fan = FanotifyMarker::makeGroup(volumeFd, QFile::encodeName(mountPoint), &failure);
    if (fan < 0) {
        *error = failure == EPERM ? ERROR_ACCESS_DENIED : ERROR_NOT_SUPPORTED;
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
      m_mountPoint(mountPoint),
      m_journal(std::make_shared<UsnJournal>(randomJournalId(), maximumSize, kFirstUsn)) {}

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
        // Names looked up wait for the events of changes made before the look-up, which the
        // kernel may queue a moment after the change shows on the disk.
        if (::poll(fds, 4, m_nameChecks.empty() ? -1 : kLookUpSettleMs) < 0) {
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
    bool waited = false;
    for (;;) {
        const long length = ::read(m_fanotifyFd, buffer, sizeof(buffer));
        if (length > 0) {
            handleEvents(buffer, length);
            waited = false;
            continue;
        }
        // Drained (EAGAIN). An end of an object read last waits a moment for the removal of its
        // name, which the same change queues right after it: read apart, the record would lose
        // the name.
        if (m_pendingEnd != 0 && !waited) {
            waited = true;
            pollfd ready = {m_fanotifyFd, POLLIN, 0};
            if (::poll(&ready, 1, kEndWaitMs) > 0)
                continue;
        }
        break;
    }
    if (m_pendingEnd != 0)
        flushPendingEnd();
    // Every change a merged event stands for was made before the queue emptied, so the disk holds
    // them all: the names to be looked up are looked up now. What a look-up found is recorded
    // once a later drain brought no event of that name: a change made while the names were
    // looked up may show on the disk a moment before its event is queued, and records of what
    // was seen must not go ahead of it.
    recordLookUps();
    lookUpNames();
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
        // says more (its folder and name): the end waits one event to be told apart. That removal
        // is of the same object (the same file handle: its number may already belong to another,
        // whose name made and removed again the kernel merged into one event right behind).
        const bool endsPending = m_pendingEnd != 0 && (event->mask & FAN_DELETE) &&
                                 !(event->mask & FAN_CREATE) && object == m_pendingEnd &&
                                 handleBytes(objectHandle) == m_pendingEndHandle;
        if (m_pendingEnd != 0 && !endsPending)
            flushPendingEnd();
        if (event->mask & FAN_DELETE_SELF) {
            // Its last name is gone (also when another object was renamed over it).
            if (object != 0 && m_deleted.erase(object) == 0) {
                m_pendingEnd = object;
                m_pendingEndAttributes = attributes;
                m_pendingEndHandle = handleBytes(objectHandle);
            }
            continue;
        }
        if (named.handle == nullptr || named.name == nullptr)
            continue;
        const std::uint64_t parent = inodeOf(named.handle);
        const QString name = ByteNameCodec::instance()->toUnicode(named.name); // every byte kept

        if (endsPending) {
            noteName(named.handle, named.name, object, isFolder, false);
            m_pendingEnd = 0;
            recordDeleted(object, isFolder, parent, name);
            m_deleted.erase(object); // its end came already
            continue;
        }
        if ((event->mask & FAN_RENAME) && newNamed.handle && newNamed.name) {
            // One name of the object changed (a file keeps its other links): the old name, not
            // closed, then the new one.
            noteName(named.handle, named.name, object, isFolder, false);
            noteName(newNamed.handle, newNamed.name, object, isFolder, true);
            m_journal->append(object, parent, name, USN_REASON_RENAME_OLD_NAME, attributes);
            recordNewName(object, isFolder, newNamed.handle, newNamed.name, target.handle);
            continue;
        }
        if (event->mask & FAN_MOVED_FROM) { // kernels before FAN_RENAME: the two halves apart
            noteName(named.handle, named.name, object, isFolder, false);
            m_journal->append(object, parent, name, USN_REASON_RENAME_OLD_NAME, attributes);
            continue;
        }
        if (event->mask & FAN_MOVED_TO) {
            noteName(named.handle, named.name, object, isFolder, true);
            recordNewName(object, isFolder, named.handle, named.name, target.handle);
            continue;
        }

        bool created = (event->mask & FAN_CREATE) != 0;
        bool removed = (event->mask & FAN_DELETE) != 0;
        bool goneSince = false;
        if (created && removed) {
            // Merged by the kernel: made and removed, or removed and made again; the order is
            // lost, the disk tells which came last.
            if (nameIsObject(named.handle, named.name, object)) {
                removed = false;
            } else if (isFolder) {
                created = false;
            } else {
                // A link of a file, gone now. While it was there the file had one name more,
                // which decides what a rename over another of its names takes away (the file's
                // name, when it has several): the name is recorded, and its removal left to the
                // look-up once the queue is drained. An object whose end came first is gone.
                if (object != 0 && m_deleted.erase(object) != 0) {
                    noteName(named.handle, named.name, object, isFolder, false);
                    continue;
                }
                removed = false;
                goneSince = true;
            }
        }
        if (created || removed)
            noteName(named.handle, named.name, object, isFolder, created, goneSince);
        if (removed) {
            if (isFolder) {
                recordDeleted(object, true, parent, name);
                continue;
            }
            // One name of a file is gone; whether the file ends with it, its end tells. An object
            // recorded as deleted already (its end came first) needs nothing more.
            if (object != 0 && m_deleted.erase(object) != 0)
                continue;
            m_journal->append(object, parent, name, USN_REASON_HARD_LINK_CHANGE | USN_REASON_CLOSE,
                              attributes);
            continue;
        }
        if (!created)
            continue;
        if (object != 0)
            m_deleted.erase(object); // a number used again
        m_journal->append(object, parent, name, USN_REASON_FILE_CREATE | USN_REASON_CLOSE, attributes);
    }
}

void FanotifyJournal::recordNewName(std::uint64_t object, bool isFolder, const void* folderHandle,
                                    const char* name, const void* objectHandle) {
    const USN usn =
        m_journal->append(object, inodeOf(folderHandle), ByteNameCodec::instance()->toUnicode(name),
                          USN_REASON_RENAME_NEW_NAME | USN_REASON_CLOSE,
                          isFolder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL);
    if (!isFolder || !objectHandle)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_folderMoves.push_back(FolderMove{usn, handleBytes(objectHandle)});
    if (m_folderMoves.size() > kMaxRemembered) {
        m_movesForgottenBefore = m_folderMoves.front().usn + 1;
        m_folderMoves.pop_front();
    }
}

void FanotifyJournal::flushPendingEnd() {
    const std::uint64_t object = m_pendingEnd;
    m_pendingEnd = 0;
    // The removal of its name may still come (in the next batch of events): recorded already.
    if (m_deleted.size() > kMaxRemembered)
        m_deleted.clear();
    m_deleted.insert(object);
    m_journal->append(object, 0, QString(), USN_REASON_FILE_DELETE | USN_REASON_CLOSE,
                      m_pendingEndAttributes);
}

void FanotifyJournal::recordDeleted(std::uint64_t inode, bool isFolder, std::uint64_t parent,
                                    const QString& name) {
    // Recorded once, by whichever of the name's removal and the object's end comes first.
    if (inode != 0 && m_deleted.erase(inode) != 0)
        return;
    if (m_deleted.size() > kMaxRemembered)
        m_deleted.clear();
    if (inode != 0)
        m_deleted.insert(inode);
    m_journal->append(inode, parent, name, USN_REASON_FILE_DELETE | USN_REASON_CLOSE,
                      isFolder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL);
}

void FanotifyJournal::noteName(const void* folderHandle, const char* name, std::uint64_t object,
                               bool isFolder, bool holds, bool mustLookUp) {
    const std::uint64_t folder = inodeOf(folderHandle);
    const auto seen =
        m_seenNames.emplace(nameKey(folder, name), SeenName{folder, object, isFolder, 0, false, -1});
    SeenName& entry = seen.first->second;
    if (!seen.second && entry.folder != folder)
        return; // two names of one hash: the second is not followed
    if (entry.check < 0 && (!seen.second || mustLookUp)) {
        entry.check = int(m_nameChecks.size());
        NameCheck check;
        check.key = seen.first->first;
        check.folderHandle = handleBytes(folderHandle);
        check.folder = folder;
        check.name = QByteArray(name);
        if (!entry.firstIsFolder && entry.firstObject != 0)
            check.files.push_back(entry.firstObject);
        m_nameChecks.push_back(std::move(check));
    }
    if (entry.check >= 0) {
        NameCheck& check = m_nameChecks[std::size_t(entry.check)];
        check.lookedUp = false;
        // The name is looked up in the newest folder that had it: a folder removed and another
        // made at once may take its number, and the handle of the removed one, stale, says
        // nothing of what the new one holds under that number.
        if (!seen.second && !handleEquals(check.folderHandle, folderHandle))
            check.folderHandle = handleBytes(folderHandle);
    }
    if (entry.check >= 0 && !isFolder && object != 0) {
        std::vector<std::uint64_t>& files = m_nameChecks[std::size_t(entry.check)].files;
        if (std::find(files.begin(), files.end(), object) == files.end())
            files.push_back(object);
    }
    // What the records made so far leave under the name.
    if (holds) {
        if (entry.holder != 0 && entry.holder != object)
            entry.replaced = true;
        entry.holder = object;
    } else if (entry.holder == object) {
        entry.holder = 0;
    }
    if (seen.second && m_seenNames.size() >= kMaxSeenNames) {
        // Past the bound, the names seen once are forgotten: a merged event whose later twin is
        // read after that is missed.
        for (auto it = m_seenNames.begin(); it != m_seenNames.end();)
            it = it->second.check < 0 ? m_seenNames.erase(it) : std::next(it);
    }
}

void FanotifyJournal::lookUpNames() {
    for (NameCheck& check : m_nameChecks) {
        if (!check.lookedUp) {
            check.lookedUp = true;
            check.onDisk = lookUp(check.folderHandle, check.name.constData());
        }
    }
}

void FanotifyJournal::recordLookUps() {
    std::vector<NameCheck> waiting;
    for (NameCheck& check : m_nameChecks) {
        // Named again since its look-up (or never looked up): looked up again after this drain.
        if (!check.lookedUp) {
            waiting.push_back(std::move(check));
            continue;
        }
        if (!check.onDisk.known)
            continue; // the records stand as they came
        const SeenName& seen = m_seenNames.at(check.key);
        // The records leave what the disk holds; but a file put in the place of another takes
        // that one's name only where the index knows it for a file of several names.
        const OnDisk& onDisk = check.onDisk;
        if (seen.holder == onDisk.object && !seen.replaced)
            continue;
        const QString name = ByteNameCodec::instance()->toUnicode(check.name.constData());
        // A folder has one name, which the record of its new name sets; a file loses the names
        // it no longer holds here.
        for (std::uint64_t file : check.files) {
            // A file whose end is recorded (its number not used again since) has no names left.
            if (file != onDisk.object && m_deleted.count(file) == 0)
                m_journal->append(file, check.folder, name, USN_REASON_HARD_LINK_CHANGE | USN_REASON_CLOSE,
                                  FILE_ATTRIBUTE_NORMAL);
        }
        if (onDisk.object != 0 && seen.holder != onDisk.object)
            m_journal->append(onDisk.object, check.folder, name, USN_REASON_FILE_CREATE | USN_REASON_CLOSE,
                              onDisk.isFolder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL);
    }
    // The names that wait keep what the events said of them; the others are forgotten (a merge
    // spans only the events queued together).
    if (waiting.empty()) {
        m_seenNames.clear(); // keeps its buckets for the next drain
    } else {
        std::unordered_map<std::uint64_t, SeenName> kept;
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            SeenName entry = m_seenNames.at(waiting[i].key);
            entry.check = int(i);
            kept.emplace(waiting[i].key, entry);
        }
        m_seenNames.swap(kept);
    }
    m_nameChecks.swap(waiting);
}

int FanotifyJournal::mountFd() {
    if (m_batchMountFd < 0)
        m_batchMountFd =
            ::open(QFile::encodeName(m_mountPoint).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return m_batchMountFd;
}

FanotifyJournal::OnDisk FanotifyJournal::lookUp(const QByteArray& folderHandle, const char* name) {
    OnDisk found;
    if (mountFd() < 0)
        return found;
    QByteArray handle = folderHandle; // the kernel takes a handle it may write
    const int fd = open_by_handle_at(m_batchMountFd, reinterpret_cast<file_handle*>(handle.data()),
                                     O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        // Gone (and the name with it), or not known (out of descriptors).
        found.known = errno == ESTALE || errno == ENOENT;
        return found;
    }
    const NameProbe::Found onDisk = NameProbe::lookUpIn(fd, name);
    ::close(fd);
    found.known = onDisk.state != NameProbe::Found::Unknown;
    found.object = onDisk.object;
    found.isFolder = onDisk.isFolder;
    return found;
}

bool FanotifyJournal::nameIsObject(const void* folderHandle, const char* name, std::uint64_t object) {
    if (object == 0)
        return false;
    const OnDisk found = lookUp(handleBytes(folderHandle), name);
    return found.known && found.object == object;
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
    QByteArray copy = handleBytes(handle);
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
