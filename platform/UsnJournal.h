#pragma once

// One change journal held in memory: the records of a ring of bounded size, numbered by USNs
// that only grow (byte offsets of the records in their version-2 layout). Both volume backends
// keep their journals in it. Thread-safe: one writer appends while readers on other threads
// read, wait and are cancelled.
//
// Records are kept compact (their numbers, reason, attributes and time stamp, and the name's
// bytes through the name codec) in blocks that go back to the system as the ring moves on, and are laid out
// as version-2 records only when read. The maximum size bounds the bytes the ring holds in this form, which
// takes about half the room of the version-2 layout and no allocation per record.

#include "platform/Handle.h"
#include "platform/WinTypes.h"

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

namespace platform {

class UsnJournal {
public:
    UsnJournal(std::uint64_t id, std::uint64_t maximumSize, USN firstUsn = 0);

    USN_JOURNAL_DATA data() const;
    std::uint64_t id() const;

    // Appends one record stamped now; the oldest records leave once the ring is over its size
    // (the first USN then moves forward). Returns the record's USN.
    USN append(std::uint64_t frn, std::uint64_t parentFrn, const QString& name, DWORD reason,
               DWORD attributes);
    // Appends bytes as they are, under the next USN (a test's malformed record, below 64 KiB).
    USN appendRaw(const QByteArray& bytes);
    // Moves the range: records below `firstUsn` are dropped, the next record gets `nextUsn`.
    void setRange(USN firstUsn, USN nextUsn);

    // FSCTL_READ_USN_JOURNAL for `handle`. Returns ERROR_SUCCESS or the Win32 error.
    DWORD read(Handle handle, const READ_USN_JOURNAL_DATA& request, char* out, DWORD outSize,
               DWORD* bytesReturned);
    // Interrupts the reads of `handle` waiting now; false when none was waiting.
    bool cancel(Handle handle);
    bool hasWaitingRead() const;
    // The journal was deleted: waiting reads fail with ERROR_JOURNAL_NOT_ACTIVE.
    void retire();

    // Bytes the ring holds now (at most the maximum size, but for the newest record).
    std::uint64_t bytesHeld() const;

private:
    // A block of stored records, each at an 8-byte boundary: the oldest at `begin`, the next to
    // add at `end`. `firstUsn` numbers the record at `begin`, `nextUsn` the one after the last.
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t capacity = 0;
        std::size_t begin = 0;
        std::size_t end = 0;
        USN firstUsn = 0;
        USN nextUsn = 0;
    };
    // Where a read can go on: the record numbered `usn` at `offset` of block number `block`
    // (counted from the first block ever made, so positions survive blocks leaving the front).
    struct Position {
        std::uint64_t block = 0;
        std::size_t offset = 0;
        USN usn = -1;
    };

    USN store(std::uint64_t frn, std::uint64_t parentFrn, DWORD reason, DWORD attributes, const char* data,
              int size, bool raw, int units);
    void dropOldest();
    // The position of the first record at or after `usn`; false when there is none.
    bool find(USN usn, Position* position) const;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    const std::uint64_t m_id;
    const std::uint64_t m_maximumSize;
    std::deque<Block> m_blocks;          // guarded by m_mutex
    std::uint64_t m_droppedBlocks = 0;   // guarded by m_mutex; blocks that left the front
    std::uint64_t m_bytes = 0;           // guarded by m_mutex
    std::uint64_t m_records = 0;         // guarded by m_mutex
    USN m_firstUsn;                      // guarded by m_mutex
    USN m_nextUsn;                       // guarded by m_mutex
    mutable Position m_lastRead;         // guarded by m_mutex; where the last read stopped
    std::map<Handle, int> m_waiting;     // guarded by m_mutex; reads waiting per handle
    std::map<Handle, int> m_cancelCount; // guarded by m_mutex; cancels seen per handle
    bool m_retired = false;              // guarded by m_mutex
};

// The files of a volume by file reference number, as FSCTL_ENUM_USN_DATA lists them: one entry
// per name (a file with several links has several).
struct EnumerationEntry {
    std::uint64_t parentFrn;
    QString name;
    bool isFolder;
};
using EnumerationTable = std::multimap<std::uint64_t, EnumerationEntry>;

// FSCTL_ENUM_USN_DATA over `table`: the entries from the request's start on, as records with
// USN 0, after the number to continue from. That number is a position in the table's order (as
// NTFS's is a record number of its table): 0 starts at the first entry. ERROR_HANDLE_EOF when
// none is left.
DWORD fillEnumeration(const EnumerationTable& table, const MFT_ENUM_DATA& request, char* out, DWORD outSize,
                      DWORD* bytesReturned);

// Builds one version-2 record with its name, padded to 8 bytes.
QByteArray makeUsnRecord(std::uint64_t frn, std::uint64_t parentFrn, USN usn, const QString& name,
                         DWORD reason, DWORD attributes);

} // namespace platform
