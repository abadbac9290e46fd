#include "platform/UsnJournal.h"

#include <QDateTime>
#include <algorithm>
#include <chrono>
#include <cstring>

namespace platform {

namespace {

// 100-nanosecond intervals between 1601-01-01 and 1970-01-01, the base of Windows time stamps.
constexpr std::int64_t kWindowsEpochOffset = 116444736000000000LL;

} // namespace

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
    header.TimeStamp = QDateTime::currentMSecsSinceEpoch() * 10000 + kWindowsEpochOffset;
    header.Reason = reason;
    header.FileAttributes = attributes;
    header.FileNameLength = static_cast<std::uint16_t>(nameBytes);
    header.FileNameOffset = static_cast<std::uint16_t>(headerSize);
    std::memcpy(bytes.data(), &header, headerSize);
    std::memcpy(bytes.data() + headerSize, name.utf16(), nameBytes);
    return bytes;
}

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

USN UsnJournal::append(std::uint64_t frn, std::uint64_t parentFrn, const QString& name, DWORD reason,
                       DWORD attributes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return appendLocked(makeUsnRecord(frn, parentFrn, m_nextUsn, name, reason, attributes));
}

USN UsnJournal::appendRaw(const QByteArray& bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return appendLocked(bytes);
}

USN UsnJournal::appendLocked(QByteArray bytes) {
    const USN usn = m_nextUsn;
    // A raw record of fewer than 8 bytes still advances the USN, so USNs stay unique.
    m_nextUsn += std::max(bytes.size(), 8);
    m_bytes += bytes.size();
    m_records.push_back(Record{usn, std::move(bytes)});
    while (m_bytes > m_maximumSize && m_records.size() > 1) {
        m_bytes -= m_records.front().bytes.size();
        m_records.pop_front();
        m_firstUsn = m_records.front().usn;
    }
    m_changed.notify_all();
    return usn;
}

void UsnJournal::setRange(USN firstUsn, USN nextUsn) {
    std::lock_guard<std::mutex> lock(m_mutex);
    while (!m_records.empty() && m_records.front().usn < firstUsn) {
        m_bytes -= m_records.front().bytes.size();
        m_records.pop_front();
    }
    m_firstUsn = firstUsn;
    m_nextUsn = std::max(nextUsn, firstUsn);
    m_changed.notify_all();
}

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
        if (--m_waiting[handle] == 0)
            m_waiting.erase(handle);
        if (m_cancelCount[handle] != cancelsBefore)
            return ERROR_OPERATION_ABORTED;
        if (m_retired)
            return ERROR_JOURNAL_NOT_ACTIVE;
        if (start < m_firstUsn)
            return ERROR_JOURNAL_ENTRY_DELETED;
    }

    auto it = std::lower_bound(m_records.begin(), m_records.end(), start,
                               [](const Record& record, USN usn) { return record.usn < usn; });
    DWORD used = sizeof(USN);
    USN cursor = m_nextUsn;
    for (; it != m_records.end(); ++it) {
        const QByteArray& bytes = it->bytes;
        DWORD reason = 0;
        if (bytes.size() >= static_cast<int>(offsetof(USN_RECORD_V2, SourceInfo)))
            std::memcpy(&reason, bytes.constData() + offsetof(USN_RECORD_V2, Reason), sizeof(reason));
        const bool wanted = bytes.size() < static_cast<int>(offsetof(USN_RECORD_V2, SourceInfo)) ||
                            ((reason & request.ReasonMask) != 0 &&
                             (request.ReturnOnlyOnClose == 0 || (reason & USN_REASON_CLOSE) != 0));
        if (!wanted)
            continue;
        if (used + bytes.size() > outSize) {
            cursor = it->usn;
            break;
        }
        std::memcpy(out + used, bytes.constData(), bytes.size());
        used += bytes.size();
    }
    if (used == sizeof(USN) && cursor != m_nextUsn)
        return ERROR_INSUFFICIENT_BUFFER; // the next record alone does not fit
    std::memcpy(out, &cursor, sizeof(USN));
    *bytesReturned = used;
    return ERROR_SUCCESS;
}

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

DWORD fillEnumeration(const EnumerationTable& table, const MFT_ENUM_DATA& request, char* out, DWORD outSize,
                      DWORD* bytesReturned) {
    *bytesReturned = 0;
    if (outSize < sizeof(std::uint64_t))
        return ERROR_INSUFFICIENT_BUFFER;
    auto it = table.lower_bound(request.StartFileReferenceNumber);
    if (it == table.end())
        return ERROR_HANDLE_EOF;
    DWORD used = sizeof(std::uint64_t);
    std::uint64_t cursor = 0;
    for (; it != table.end(); ++it) {
        const QByteArray record =
            makeUsnRecord(it->first, it->second.parentFrn, 0, it->second.name, 0,
                          it->second.isFolder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL);
        if (used + record.size() > outSize)
            break;
        std::memcpy(out + used, record.constData(), record.size());
        used += record.size();
        cursor = it->first + 1;
    }
    if (used == sizeof(std::uint64_t))
        return ERROR_INSUFFICIENT_BUFFER;
    if (it != table.end())
        cursor = it->first;
    std::memcpy(out, &cursor, sizeof(cursor));
    *bytesReturned = used;
    return ERROR_SUCCESS;
}

} // namespace platform
