/*
 * Keeps one change journal in memory and serves it in the output layout of FSCTL_READ_USN_JOURNAL
 * and FSCTL_ENUM_USN_DATA. `append` and `appendRaw` go through `store`, which packs each record as
 * a compact field header plus its bytes into 64 KiB blocks held in a deque, then calls
 * `dropOldest` while the held bytes exceed the maximum. `read` finds its start through `find`,
 * which first tries the place the previous full read stopped. It can wait on `m_changed` until
 * enough USNs were added, a cancel or a retire, then expands each stored record into a version-2
 * record. `store`, `dropOldest` and `find` expect `m_mutex` already held; `makeUsnRecord` and
 * `fillEnumeration` keep no state.
 */
#include "platform/UsnJournal.h"

#include "platform/ByteNameCodec.h"

#include <QDateTime>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <iterator>

namespace platform {

namespace {

// 100-nanosecond intervals between 1601-01-01 and 1970-01-01, the base of Windows time stamps.
constexpr std::int64_t kWindowsEpochOffset = 116444736000000000LL;

} // namespace

// The length rounds header plus UTF-16 name up to 8 bytes: with a 60-byte header, "a.txt" gives 60
// + 10 = 70, stored as 72 with two zero bytes, since the array starts zeroed.
QByteArray makeUsnRecord(std::uint64_t frn, std::uint64_t parentFrn, USN usn, const QString& name,
                         DWORD reason, DWORD attributes) {
    const int nameBytes = name.size() * 2;
    const int headerSize = offsetof(USN_RECORD_V2, FileName);
    const int length = (headerSize + nameBytes + 7) & ~7;
    QByteArray bytes(length, '\0');
    USN_RECORD_V2 header{};
    header.RecordLength = static_cast<DWORD>(length);
    header.MajorVersion = 2;
    header.FileReferenceNumber = frn;
    header.ParentFileReferenceNumber = parentFrn;
    header.Usn = usn;
    // Milliseconds times 10000 are 100-nanosecond intervals, shifted to the 1601 base.
    header.TimeStamp = QDateTime::currentMSecsSinceEpoch() * 10000 + kWindowsEpochOffset;
    header.Reason = reason;
    header.FileAttributes = attributes;
    header.FileNameLength = static_cast<std::uint16_t>(nameBytes);
    header.FileNameOffset = static_cast<std::uint16_t>(headerSize);
    std::memcpy(bytes.data(), &header, headerSize);
    std::memcpy(bytes.data() + headerSize, name.utf16(), nameBytes);
    return bytes;
}

namespace {

// A stored record: the fields below, then the name's UTF-8 bytes (or a raw record's bytes).
constexpr std::size_t kFrn = 0;
constexpr std::size_t kParent = 8;
constexpr std::size_t kTime = 16;
constexpr std::size_t kReason = 24;
constexpr std::size_t kAttributes = 28;
constexpr std::size_t kSize = 32;     // bytes after the fields
constexpr std::size_t kV2Length = 34; // the USNs the record takes
constexpr std::size_t kRaw = 36;
constexpr std::size_t kFields = 37;
constexpr std::size_t kBlockBytes = 64 * 1024;
constexpr DWORD kV2Header = offsetof(USN_RECORD_V2, FileName);

// The 37 field bytes plus the data, rounded up so the next record starts on 8 bytes: a 5-byte name
// takes 42, stored in 48.
std::size_t storedSize(std::size_t size) {
    return (kFields + size + 7) & ~std::size_t(7);
}

// Fields are copied byte-wise, so reading one never depends on the buffer's alignment or type.
template <typename T>
T field(const char* record, std::size_t offset) {
    T value;
    std::memcpy(&value, record + offset, sizeof(T));
    return value;
}

template <typename T>
void setField(char* record, std::size_t offset, T value) {
    std::memcpy(record + offset, &value, sizeof(T));
}

} // namespace

// The journal starts empty, with the first and next USN equal.
UsnJournal::UsnJournal(std::uint64_t id, std::uint64_t maximumSize, USN firstUsn)
    : m_id(id), m_maximumSize(maximumSize), m_firstUsn(firstUsn), m_nextUsn(firstUsn) {}

std::uint64_t UsnJournal::id() const {
    return m_id;
}

USN_JOURNAL_DATA UsnJournal::data() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    USN_JOURNAL_DATA data{};
    data.UsnJournalID = m_id;
    data.FirstUsn = m_firstUsn;
    data.NextUsn = m_nextUsn;
    data.LowestValidUsn = 0;
    data.MaxUsn = 0x7FFFFFFFFFFF0000LL;
    data.MaximumSize = m_maximumSize;
    data.AllocationDelta = m_maximumSize / 8;
    return data;
}

std::uint64_t UsnJournal::bytesHeld() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bytes;
}

// `units` is the name's UTF-16 length; `store` derives from it the version-2 length that `read`
// later lays this record out in.
USN UsnJournal::append(std::uint64_t frn, std::uint64_t parentFrn, const QString& name, DWORD reason,
                       DWORD attributes) {
    // Kept as the name's bytes, which decode to the same units again (see ByteNameCodec).
    const QByteArray bytes = ByteNameCodec::instance()->fromUnicode(name);
    std::lock_guard<std::mutex> lock(m_mutex);
    return store(frn, parentFrn, reason, attributes, bytes.constData(), bytes.size(), false, name.size());
}

USN UsnJournal::appendRaw(const QByteArray& bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The size is capped at 0xFFFF because the stored size field has 16 bits; longer input is cut.
    return store(0, 0, 0, 0, bytes.constData(), std::min(bytes.size(), 0xFFFF), true, 0);
}

USN UsnJournal::store(std::uint64_t frn, std::uint64_t parentFrn, DWORD reason, DWORD attributes,
                      const char* data, int size, bool raw, int units) {
    // Caller holds `m_mutex`. The USN advances by the version-2 length: with a 60-byte header, a
    // 5-unit name gives 70, rounded to 72, so the next record is numbered 72 further on.
    const USN usn = m_nextUsn;
    // A raw record of fewer than 8 bytes still advances the USN, so USNs stay unique.
    const int v2Length = raw ? std::max(size, 8) : int((kV2Header + DWORD(units) * 2 + 7) & ~DWORD(7));
    const std::size_t needed = storedSize(std::size_t(size));
    // A block holds records numbered without gaps: a range moved forward starts a new one.
    if (m_blocks.empty() || m_blocks.back().capacity - m_blocks.back().end < needed ||
        m_blocks.back().nextUsn != usn) {
        Block block;
        // A record larger than a block gets a block of its own size.
        block.capacity = std::max(kBlockBytes, needed);
        block.bytes.reset(new char[block.capacity]);
        block.firstUsn = block.nextUsn = usn;
        m_blocks.push_back(std::move(block));
    }
    Block& block = m_blocks.back();
    char* record = block.bytes.get() + block.end;
    setField<std::uint64_t>(record, kFrn, frn);
    setField<std::uint64_t>(record, kParent, parentFrn);
    setField<std::int64_t>(record, kTime, QDateTime::currentMSecsSinceEpoch() * 10000 + kWindowsEpochOffset);
    setField<DWORD>(record, kReason, reason);
    setField<DWORD>(record, kAttributes, attributes);
    setField<std::uint16_t>(record, kSize, std::uint16_t(size));
    setField<std::uint16_t>(record, kV2Length, std::uint16_t(v2Length));
    record[kRaw] = raw ? 1 : 0;
    std::memcpy(record + kFields, data, std::size_t(size));
    block.end += needed;
    block.nextUsn += v2Length;
    m_nextUsn += v2Length;
    m_bytes += needed;
    ++m_records;
    // The newest record always stays, so one record larger than the maximum is held alone.
    while (m_bytes > m_maximumSize && m_records > 1)
        dropOldest();
    m_changed.notify_all();
    return usn;
}

// Needs at least one record. Popping a block raises `m_droppedBlocks`, which keeps the absolute
// block numbers in `Position` valid; with no block left the first USN meets the next.
void UsnJournal::dropOldest() {
    Block& front = m_blocks.front();
    const char* record = front.bytes.get() + front.begin;
    const std::size_t size = storedSize(field<std::uint16_t>(record, kSize));
    front.begin += size;
    front.firstUsn += field<std::uint16_t>(record, kV2Length);
    m_bytes -= size;
    --m_records;
    if (front.begin == front.end) {
        m_blocks.pop_front();
        ++m_droppedBlocks;
    }
    m_firstUsn = m_blocks.empty() ? m_nextUsn : m_blocks.front().firstUsn;
}

void UsnJournal::setRange(USN firstUsn, USN nextUsn) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only whole records whose USN lies below `firstUsn` leave; the next `store` starts a new
    // block because its USN no longer follows the last block's.
    while (m_records > 0 && m_blocks.front().firstUsn < firstUsn)
        dropOldest();
    m_firstUsn = firstUsn;
    m_nextUsn = std::max(nextUsn, firstUsn);
    m_changed.notify_all();
}

// Caller holds `m_mutex`. With records at 0, 72 and 144 in one block, asking for 100 skips 0 and
// 72 and returns the record at 144.
bool UsnJournal::find(USN usn, Position* position) const {
    // A reader that goes on where it stopped finds its place at once.
    if (m_lastRead.usn == usn && m_lastRead.block >= m_droppedBlocks &&
        m_lastRead.block - m_droppedBlocks < m_blocks.size()) {
        const Block& block = m_blocks[std::size_t(m_lastRead.block - m_droppedBlocks)];
        if (m_lastRead.offset >= block.begin && m_lastRead.offset < block.end) {
            *position = m_lastRead;
            return true;
        }
    }
    // The last block that starts at or before `usn`, then its records in order.
    auto it = std::upper_bound(m_blocks.begin(), m_blocks.end(), usn,
                               [](USN value, const Block& block) { return value < block.firstUsn; });
    if (it != m_blocks.begin())
        --it;
    for (; it != m_blocks.end(); ++it) {
        USN at = it->firstUsn;
        for (std::size_t offset = it->begin; offset < it->end;) {
            const char* record = it->bytes.get() + offset;
            if (at >= usn) {
                *position = Position{m_droppedBlocks + std::uint64_t(it - m_blocks.begin()), offset, at};
                return true;
            }
            at += field<std::uint16_t>(record, kV2Length);
            offset += storedSize(field<std::uint16_t>(record, kSize));
        }
    }
    return false;
}

// Checks run in order: buffer of 8 bytes, retired, journal id, then start at least the first USN;
// start 0 means the first USN.
DWORD UsnJournal::read(Handle handle, const READ_USN_JOURNAL_DATA& request, char* out, DWORD outSize,
                       DWORD* bytesReturned) {
    *bytesReturned = 0;
    if (outSize < sizeof(USN))
        return ERROR_INSUFFICIENT_BUFFER;
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_retired)
        return ERROR_JOURNAL_NOT_ACTIVE;
    if (request.UsnJournalID != m_id)
        return ERROR_INVALID_PARAMETER;
    // Start USN 0 means the oldest record still held.
    USN start = request.StartUsn == 0 ? m_firstUsn : request.StartUsn;
    if (start < m_firstUsn)
        return ERROR_JOURNAL_ENTRY_DELETED;

    // Waits until the USNs past `start` reach `BytesToWaitFor`, a cancel for this handle, or
    // retirement; `Timeout` 0 waits without limit, else that many seconds, after which whatever is
    // held is read.
    if (request.BytesToWaitFor > 0) {
        const int cancelsBefore = m_cancelCount[handle];
        auto ready = [&] {
            return m_retired || m_cancelCount[handle] != cancelsBefore ||
                   m_nextUsn - start >= static_cast<USN>(request.BytesToWaitFor);
        };
        ++m_waiting[handle];
        if (request.Timeout == 0)
            m_changed.wait(lock, ready);
        else
            m_changed.wait_for(lock, std::chrono::seconds(request.Timeout), ready);
        // The count is erased at zero, so `cancel` and `hasWaitingRead` see only reads still
        // waiting.
        if (--m_waiting[handle] == 0)
            m_waiting.erase(handle);
        // A cancel wins over retirement; records dropped during the wait give
        // ERROR_JOURNAL_ENTRY_DELETED.
        if (m_cancelCount[handle] != cancelsBefore)
            return ERROR_OPERATION_ABORTED;
        if (m_retired)
            return ERROR_JOURNAL_NOT_ACTIVE;
        if (start < m_firstUsn)
            return ERROR_JOURNAL_ENTRY_DELETED;
    }

    // The output starts with the USN to read from next; it stays the journal's next USN unless the
    // buffer fills, and a start past every record yields only that.
    DWORD used = sizeof(USN);
    USN cursor = m_nextUsn;
    Position at;
    if (find(start, &at)) {
        QString name;
        std::size_t blockIndex = std::size_t(at.block - m_droppedBlocks);
        std::size_t offset = at.offset;
        USN usn = at.usn;
        bool full = false;
        for (bool first = true; blockIndex < m_blocks.size() && !full; ++blockIndex, first = false) {
            const Block& block = m_blocks[blockIndex];
            if (!first) {
                offset = block.begin;
                usn = block.firstUsn;
            }
            for (; offset < block.end;) {
                const char* record = block.bytes.get() + offset;
                const std::size_t size = field<std::uint16_t>(record, kSize);
                const int v2Length = field<std::uint16_t>(record, kV2Length);
                const char* data = record + kFields;
                const bool raw = record[kRaw] != 0;
                DWORD reason = field<DWORD>(record, kReason);
                // A raw record too short to hold a reason is given as it is.
                const bool reasonless = raw && size < offsetof(USN_RECORD_V2, SourceInfo);
                if (raw && !reasonless)
                    std::memcpy(&reason, data + offsetof(USN_RECORD_V2, Reason), sizeof(reason));
                const bool wanted =
                    reasonless || ((reason & request.ReasonMask) != 0 &&
                                   (request.ReturnOnlyOnClose == 0 || (reason & USN_REASON_CLOSE) != 0));
                if (wanted) {
                    const DWORD length = raw ? DWORD(size) : DWORD(v2Length);
                    // The first wanted record that does not fit ends the read: the cursor names it
                    // and `m_lastRead` lets the next read begin there without searching.
                    if (used + length > outSize) {
                        cursor = usn;
                        m_lastRead = Position{m_droppedBlocks + blockIndex, offset, usn};
                        full = true;
                        break;
                    }
                    char* target = out + used;
                    if (raw) {
                        std::memcpy(target, data, size);
                    } else {
                        name = ByteNameCodec::instance()->toUnicode(data, int(size));
                        USN_RECORD_V2 header{};
                        header.RecordLength = length;
                        header.MajorVersion = 2;
                        header.FileReferenceNumber = field<std::uint64_t>(record, kFrn);
                        header.ParentFileReferenceNumber = field<std::uint64_t>(record, kParent);
                        header.Usn = usn;
                        header.TimeStamp = field<std::int64_t>(record, kTime);
                        header.Reason = reason;
                        header.FileAttributes = field<DWORD>(record, kAttributes);
                        header.FileNameLength = std::uint16_t(name.size() * 2);
                        header.FileNameOffset = std::uint16_t(kV2Header);
                        std::memcpy(target, &header, kV2Header);
                        std::memcpy(target + kV2Header, name.utf16(), std::size_t(name.size()) * 2);
                        std::memset(target + kV2Header + name.size() * 2, 0,
                                    length - kV2Header - DWORD(name.size()) * 2);
                    }
                    used += length;
                }
                // Records not wanted still advance the USN and offset, so the cursor skips them.
                usn += v2Length;
                offset += storedSize(size);
            }
        }
        if (!full)
            m_lastRead = Position();
    }
    // Nothing written while records remain means the first wanted record alone exceeds `outSize`.
    if (used == sizeof(USN) && cursor != m_nextUsn)
        return ERROR_INSUFFICIENT_BUFFER; // the next record alone does not fit
    std::memcpy(out, &cursor, sizeof(USN));
    *bytesReturned = used;
    return ERROR_SUCCESS;
}

// Only a handle with a read waiting now is counted; a later read takes the new count as its
// baseline, so it is not cancelled.
bool UsnJournal::cancel(Handle handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_waiting.find(handle) == m_waiting.end())
        return false;
    ++m_cancelCount[handle];
    m_changed.notify_all();
    return true;
}

bool UsnJournal::hasWaitingRead() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_waiting.empty();
}

void UsnJournal::retire() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_retired = true;
    m_changed.notify_all();
}

} // namespace platform

namespace platform {

// The start is a position in the table's order: with three entries, start 1 and room for one
// record, entry 1 is written and 2 returned; if not even one record fits,
// ERROR_INSUFFICIENT_BUFFER.
DWORD fillEnumeration(const EnumerationTable& table, const MFT_ENUM_DATA& request, char* out, DWORD outSize,
                      DWORD* bytesReturned) {
    *bytesReturned = 0;
    if (outSize < sizeof(std::uint64_t))
        return ERROR_INSUFFICIENT_BUFFER;
    if (request.StartFileReferenceNumber >= table.size())
        return ERROR_HANDLE_EOF;
    auto it = std::next(table.begin(), std::ptrdiff_t(request.StartFileReferenceNumber));
    DWORD used = sizeof(std::uint64_t);
    std::uint64_t cursor = request.StartFileReferenceNumber;
    for (; it != table.end(); ++it) {
        const QByteArray record =
            makeUsnRecord(it->first, it->second.parentFrn, 0, it->second.name, 0,
                          it->second.isFolder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL);
        if (used + record.size() > outSize)
            break;
        std::memcpy(out + used, record.constData(), record.size());
        used += record.size();
        ++cursor;
    }
    if (used == sizeof(std::uint64_t))
        return ERROR_INSUFFICIENT_BUFFER;
    std::memcpy(out, &cursor, sizeof(cursor));
    *bytesReturned = used;
    return ERROR_SUCCESS;
}

} // namespace platform
