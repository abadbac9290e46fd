#pragma once

// One change journal held in memory: version-2 USN records in a ring of bounded size, numbered
// by byte offsets that only grow. Both volume backends keep their journals in it. Thread-safe:
// one writer appends while readers on other threads read, wait and are cancelled.

#include "platform/Handle.h"
#include "platform/WinTypes.h"

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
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
    // Appends bytes as they are, under the next USN (a test's malformed record).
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

private:
    struct Record {
        USN usn;
        QByteArray bytes;
    };
    USN appendLocked(QByteArray bytes);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    const std::uint64_t m_id;
    const std::uint64_t m_maximumSize;
    std::deque<Record> m_records;        // guarded by m_mutex
    std::uint64_t m_bytes = 0;           // guarded by m_mutex
    USN m_firstUsn;                      // guarded by m_mutex
    USN m_nextUsn;                       // guarded by m_mutex
    std::map<Handle, int> m_waiting;     // guarded by m_mutex; reads waiting per handle
    std::map<Handle, int> m_cancelCount; // guarded by m_mutex; cancels seen per handle
    bool m_retired = false;              // guarded by m_mutex
};

// The files of a volume by file reference number, as FSCTL_ENUM_USN_DATA lists them.
struct EnumerationEntry {
    std::uint64_t parentFrn;
    QString name;
    bool isFolder;
};
using EnumerationTable = std::map<std::uint64_t, EnumerationEntry>;

// FSCTL_ENUM_USN_DATA over `table`: the entries from the request's start number on, as records
// with USN 0, after the number to continue from. ERROR_HANDLE_EOF when none is left.
DWORD fillEnumeration(const EnumerationTable& table, const MFT_ENUM_DATA& request, char* out, DWORD outSize,
                      DWORD* bytesReturned);

// Builds one version-2 record with its name, padded to 8 bytes.
QByteArray makeUsnRecord(std::uint64_t frn, std::uint64_t parentFrn, USN usn, const QString& name,
                         DWORD reason, DWORD attributes);

} // namespace platform
