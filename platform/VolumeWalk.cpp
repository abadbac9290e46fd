#include "platform/VolumeWalk.h"

#include "platform/ByteNameCodec.h"

#include <QDateTime>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::int64_t kWindowsEpochOffset = 116444736000000000LL; // 100 ns units from 1601 to 1970
constexpr std::size_t kDirentBufferSize = 64 * 1024;
constexpr DWORD kHeaderSize = offsetof(USN_RECORD_V2, FileName);

// The kernel's record of getdents64.
struct LinuxDirent64 {
    std::uint64_t d_ino;
    std::int64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[1];
};

// A folder kept open for its subfolders that are opened relative to it.
struct OpenFolder {
    explicit OpenFolder(int fd) : fd(fd) {}
    ~OpenFolder() { ::close(fd); }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    const int fd;
};

// A folder waiting to be read: the open folder it is reached from (a root of the walk, or, for a
// deep folder, its parent kept open), its path from there ("" for a root itself), where its own
// name starts in that path, the number of the folder that holds it, and its own number as that
// folder lists it (0 for a root). A deep folder is opened relative to its parent, so no path near
// PATH_MAX is ever handed to the kernel.
struct Pending {
    std::shared_ptr<const OpenFolder> base;
    std::string path;
    std::uint32_t nameStart;
    std::uint64_t parentFrn;
    std::uint64_t listedFrn;
};

// Paths up to this length are opened from their root in one call (fast, and keeps no
// descriptor); longer ones relative to their parent.
constexpr std::size_t kLongPath = 1024;

struct Part {
    MappedArray<VolumeWalk::Entry> entries;
    MappedArray<char> names;
};

// Ascending number; several names of one file by parent and name, so the order of a walk does not
// depend on which thread found which.
bool entryBefore(const VolumeWalk::Entry& a, const char* aNames, const VolumeWalk::Entry& b,
                 const char* bNames) {
    if (a.frn != b.frn)
        return a.frn < b.frn;
    if (a.parentFrn != b.parentFrn)
        return a.parentFrn < b.parentFrn;
    const int common = std::min(a.nameLength, b.nameLength);
    const int order = std::memcmp(aNames + a.nameOffset, bNames + b.nameOffset, std::size_t(common));
    return order != 0 ? order < 0 : a.nameLength < b.nameLength;
}

bool sameEntry(const VolumeWalk::Entry& a, const char* aNames, const VolumeWalk::Entry& b,
               const char* bNames) {
    return a.frn == b.frn && a.parentFrn == b.parentFrn && a.nameLength == b.nameLength &&
           std::memcmp(aNames + a.nameOffset, bNames + b.nameOffset, a.nameLength) == 0;
}

class Walker {
public:
    // Walks below each of `roots` that lies on `device`; the entries found by thread n name their
    // arena `arenaBase` + n.
    Walker(const std::vector<int>& roots, dev_t device, int threads, std::size_t arenaBase,
           const VolumeWalk::Options& options)
        : m_device(device), m_arenaBase(arenaBase), m_options(options), m_parts(threads) {
        for (int root : roots) {
            struct stat st;
            const int fd = ::fcntl(root, F_DUPFD_CLOEXEC, 0);
            if (fd < 0)
                continue;
            if (::fstat(fd, &st) != 0 || st.st_dev != device) {
                ::close(fd);
                continue;
            }
            m_queue.push_back(
                Pending{std::make_shared<const OpenFolder>(fd), std::string(), 0, st.st_ino, 0});
        }
    }

    // Runs the walk on every thread; an error when it stopped (memory ran out, cancelled).
    DWORD run(std::vector<MappedArray<char>>& arenas, std::vector<MappedArray<VolumeWalk::Entry>>& sorted) {
        std::vector<std::thread> threads;
        for (std::size_t i = 1; i < m_parts.size(); ++i)
            threads.emplace_back([this, i] { work(i); });
        work(0);
        for (std::thread& thread : threads)
            thread.join();
        if (m_failed.load())
            return m_error.load();
        for (Part& part : m_parts) {
            arenas.push_back(std::move(part.names));
            sorted.push_back(std::move(part.entries));
        }
        return ERROR_SUCCESS;
    }

private:
    void work(std::size_t index) {
        Part& part = m_parts[index];
        std::unique_ptr<char[]> buffer(new char[kDirentBufferSize]);
        std::vector<Pending> found;
        for (;;) {
            Pending folder;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait(lock, [this] { return !m_queue.empty() || m_active == 0 || m_failed.load(); });
                if (m_queue.empty() || m_failed.load())
                    break;
                folder = std::move(m_queue.back());
                m_queue.pop_back();
                ++m_active;
            }
            if (m_options.canceled && m_options.canceled->load(std::memory_order_relaxed)) {
                m_error.store(ERROR_OPERATION_ABORTED);
                m_failed.store(true);
            } else if (!readFolder(folder, index, part, buffer.get(), found)) {
                m_error.store(ERROR_NOT_ENOUGH_MEMORY);
                m_failed.store(true);
            }
            std::lock_guard<std::mutex> lock(m_mutex);
            for (Pending& next : found)
                m_queue.push_back(std::move(next));
            --m_active;
            if (!found.empty() || m_active == 0 || m_failed.load())
                m_changed.notify_all();
            found.clear();
        }
        // Each thread orders its own finds; the snapshot merges the ordered parts.
        const char* names = part.names.data();
        std::sort(part.entries.begin(), part.entries.end(),
                  [names](const VolumeWalk::Entry& a, const VolumeWalk::Entry& b) {
                      return entryBefore(a, names, b, names);
                  });
        VolumeWalk::Entry* last =
            std::unique(part.entries.begin(), part.entries.end(),
                        [names](const VolumeWalk::Entry& a, const VolumeWalk::Entry& b) {
                            return sameEntry(a, names, b, names);
                        });
        part.entries.truncate(std::size_t(last - part.entries.begin()));
    }

    bool add(Part& part, std::size_t index, std::uint64_t frn, std::uint64_t parentFrn, const char* name,
             std::size_t length, bool isFolder) const {
        if (part.names.size() + length > std::numeric_limits<std::uint32_t>::max())
            return false;
        const auto offset = static_cast<std::uint32_t>(part.names.size());
        char* slot = part.names.append(length);
        if (slot == nullptr)
            return false;
        std::memcpy(slot, name, length);
        return part.entries.push_back(VolumeWalk::Entry{frn, parentFrn, offset, std::uint16_t(length),
                                                        std::uint8_t(m_arenaBase + index),
                                                        std::uint8_t(isFolder)});
    }

    // Lists one folder: itself (below the root) and its files; its folders go to `found`. A folder
    // another file system is mounted on is listed as this volume holds it (the number its parent
    // lists, not that of the mounted root), and not entered. False only when memory ran out.
    bool readFolder(const Pending& folder, std::size_t index, Part& part, char* buffer,
                    std::vector<Pending>& found) {
        const bool isRoot = folder.path.empty();
        if (!isRoot && m_options.beforeFolder)
            m_options.beforeFolder(folder.path.c_str());
        const char* name = folder.path.c_str() + folder.nameStart;
        const std::size_t nameLength = folder.path.size() - folder.nameStart;
        const int base = folder.base->fd;
        const char* relative = isRoot ? "." : folder.path.c_str();
        const int fd = ::openat(base, relative, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat st;
        if (fd < 0) {
            // Gone or replaced by something else: nothing to list. Unreadable: listed, not entered.
            if (isRoot || errno == ENOENT || errno == ENOTDIR || errno == ELOOP)
                return true;
            if (::fstatat(base, relative, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode))
                return true;
            return add(part, index, st.st_dev == m_device ? st.st_ino : folder.listedFrn, folder.parentFrn,
                       name, nameLength, true);
        }
        if (::fstat(fd, &st) != 0) {
            ::close(fd);
            return true;
        }
        if (st.st_dev != m_device) {
            ::close(fd); // another mount: its mount point only
            return isRoot || add(part, index, folder.listedFrn, folder.parentFrn, name, nameLength, true);
        }
        const std::uint64_t frn = st.st_ino;
        // Shared by the subfolders opened relative to this folder; closes it after the last.
        std::shared_ptr<const OpenFolder> self;
        bool ok = isRoot || add(part, index, frn, folder.parentFrn, name, nameLength, true);
        while (ok) {
            const long read = ::syscall(SYS_getdents64, fd, buffer, kDirentBufferSize);
            if (read <= 0)
                break;
            for (long offset = 0; offset < read && ok;) {
                const auto* entry = reinterpret_cast<const LinuxDirent64*>(buffer + offset);
                offset += entry->d_reclen;
                const char* entryName = entry->d_name;
                if (entryName[0] == '.' && (entryName[1] == 0 || (entryName[1] == '.' && entryName[2] == 0)))
                    continue;
                const std::size_t length = std::strlen(entryName);
                unsigned char type = entry->d_type;
                std::uint64_t inode = entry->d_ino;
                if (type == DT_UNKNOWN) {
                    struct stat child;
                    if (::fstatat(fd, entryName, &child, AT_SYMLINK_NOFOLLOW) != 0)
                        continue; // gone
                    type = S_ISDIR(child.st_mode) ? DT_DIR : DT_REG;
                    if (child.st_dev == m_device)
                        inode = child.st_ino; // else a mount point: the number this volume gives it
                }
                if (type == DT_DIR) {
                    // Listed when it is read: only then is it known whether it is a mount point.
                    Pending next;
                    next.parentFrn = frn;
                    next.listedFrn = inode;
                    if (folder.path.size() + 1 + length > kLongPath) {
                        if (!self) {
                            const int kept = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
                            if (kept < 0)
                                continue; // out of descriptors: left out, as an unreadable folder
                            self = std::make_shared<const OpenFolder>(kept);
                        }
                        next.base = self;
                        next.path.assign(entryName, length);
                        next.nameStart = 0;
                    } else {
                        next.base = folder.base;
                        next.path.reserve(folder.path.size() + 1 + length);
                        next.path = folder.path;
                        if (!isRoot)
                            next.path += '/';
                        next.nameStart = std::uint32_t(next.path.size());
                        next.path.append(entryName, length);
                    }
                    found.push_back(std::move(next));
                } else {
                    ok = add(part, index, inode, frn, entryName, length, false);
                }
            }
        }
        ::close(fd);
        return ok;
    }

    const dev_t m_device;
    const std::size_t m_arenaBase;
    const VolumeWalk::Options& m_options;
    std::vector<Part> m_parts; // one per thread, touched by that thread alone until the walk ends
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Pending> m_queue; // guarded by m_mutex; taken last in, first out to keep it short
    int m_active = 0;             // guarded by m_mutex; folders being read
    std::atomic<bool> m_failed{false};
    std::atomic<DWORD> m_error{ERROR_SUCCESS};
};

} // namespace

DWORD VolumeWalk::walk(int rootFd, const Options& options) {
    clear();
    return walkMore({rootFd}, options);
}

DWORD VolumeWalk::walkMore(const std::vector<int>& folderFds, const Options& options) {
    if (folderFds.empty())
        return ERROR_SUCCESS;
    struct stat root;
    if (::fstat(folderFds.front(), &root) != 0)
        return ERROR_INVALID_HANDLE;
    int threads = options.threads;
    if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::min(threads, 64);
    // An entry names its arena in one byte.
    const std::size_t arenas = m_arenas.size();
    threads = int(std::min<std::size_t>(std::size_t(threads), 255 - std::min<std::size_t>(arenas, 255)));
    if (threads == 0)
        return ERROR_NOT_ENOUGH_MEMORY;

    Walker walker(folderFds, root.st_dev, threads, arenas, options);
    std::vector<MappedArray<Entry>> parts;
    DWORD error = walker.run(m_arenas, parts);
    if (error == ERROR_SUCCESS && !merge(parts))
        error = ERROR_NOT_ENOUGH_MEMORY;
    if (error != ERROR_SUCCESS)
        clear();
    return error;
}

bool VolumeWalk::merge(std::vector<MappedArray<Entry>>& parts) {
    parts.push_back(std::move(m_entries));
    std::size_t total = 0;
    for (const MappedArray<Entry>& part : parts)
        total += part.size();
    MappedArray<Entry> merged;
    if (total > 0 && !merged.reserve(total))
        return false;
    // A few parts (one per walking thread): the smallest head is looked for among all of them.
    std::vector<const Entry*> heads;
    for (const MappedArray<Entry>& part : parts)
        heads.push_back(part.begin());
    const auto namesOf = [this](const Entry* entry) { return m_arenas[entry->arena].data(); };
    for (;;) {
        std::size_t best = parts.size();
        for (std::size_t p = 0; p < parts.size(); ++p) {
            if (heads[p] != parts[p].end() &&
                (best == parts.size() ||
                 entryBefore(*heads[p], namesOf(heads[p]), *heads[best], namesOf(heads[best]))))
                best = p;
        }
        if (best == parts.size())
            break;
        const Entry* next = heads[best]++;
        if (merged.empty() || !sameEntry(merged.back(), namesOf(&merged.back()), *next, namesOf(next)))
            merged.push_back(*next);
    }
    m_entries = std::move(merged);
    parts.clear();
    return true;
}

bool VolumeWalk::empty() const {
    return m_entries.empty();
}

void VolumeWalk::clear() {
    m_entries.release();
    m_arenas.clear();
}

DWORD VolumeWalk::fill(const MFT_ENUM_DATA& request, char* out, DWORD outSize, DWORD* bytesReturned) const {
    *bytesReturned = 0;
    if (outSize < sizeof(std::uint64_t))
        return ERROR_INSUFFICIENT_BUFFER;
    std::uint64_t position = request.StartFileReferenceNumber;
    if (position >= m_entries.size())
        return ERROR_HANDLE_EOF;

    USN_RECORD_V2 header{};
    header.MajorVersion = 2;
    header.TimeStamp = QDateTime::currentMSecsSinceEpoch() * 10000 + kWindowsEpochOffset;
    header.FileNameOffset = static_cast<std::uint16_t>(kHeaderSize);
    DWORD used = sizeof(std::uint64_t);
    std::vector<QChar> decoded;
    for (; position < m_entries.size(); ++position) {
        const Entry* it = &m_entries[position];
        const char* name = m_arenas[it->arena].data() + it->nameOffset;
        const int length = it->nameLength;
        bool ascii = true;
        for (int i = 0; i < length && ascii; ++i)
            ascii = static_cast<unsigned char>(name[i]) < 0x80;
        const char16_t* wide = nullptr;
        int units = length;
        if (!ascii) {
            // Through the name codec: bytes that are no UTF-8 come back as they were.
            decoded.resize(std::size_t(length));
            units = ByteNameCodec::decode(name, length, decoded.data());
            wide = reinterpret_cast<const char16_t*>(decoded.data());
        }
        const DWORD recordLength = (kHeaderSize + DWORD(units) * 2 + 7) & ~DWORD(7);
        if (recordLength > outSize - used)
            break;
        char* record = out + used;
        header.RecordLength = recordLength;
        header.FileReferenceNumber = it->frn;
        header.ParentFileReferenceNumber = it->parentFrn;
        header.FileAttributes = it->isFolder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
        header.FileNameLength = static_cast<std::uint16_t>(units * 2);
        std::memcpy(record, &header, kHeaderSize);
        char16_t* target = reinterpret_cast<char16_t*>(record + kHeaderSize);
        if (ascii) {
            for (int i = 0; i < length; ++i)
                target[i] = char16_t(static_cast<unsigned char>(name[i]));
        } else {
            std::memcpy(target, wide, std::size_t(units) * 2);
        }
        std::memset(record + kHeaderSize + units * 2, 0, recordLength - kHeaderSize - DWORD(units) * 2);
        used += recordLength;
    }
    if (used == sizeof(std::uint64_t))
        return ERROR_INSUFFICIENT_BUFFER;
    std::memcpy(out, &position, sizeof(position));
    *bytesReturned = used;
    return ERROR_SUCCESS;
}

} // namespace platform
