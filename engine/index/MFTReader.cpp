/*
 * Enumerates a volume's file table through the USN enumeration control and emits each folder and
 * file, starting with the drive root, whose parent is 0. Each reply begins with the reference
 * number to resume from, followed by packed variable-length records that are parsed with bounds
 * checks. Enumeration ends at a failing call, a reply too short or too long, or a cursor that does
 * not advance. Names starting with '$' outside the root, among the first MetadataRecordCount
 * records, are not emitted.
 */
#include "engine/index/MFTReader.h"

#include "engine/common/FileSearchCancelException.h"
#include "engine/common/VolumeHandle.h"
#include "engine/index/NTFSUtils.h"
#include "platform/Volume.h"

#include <cstddef>
#include <cstring>
#include <memory>

namespace {

const QString kSource = QStringLiteral("MFTReader");

// Copying instead of casting reads fields that may sit at any offset without alignment or aliasing
// trouble.
template <typename T>
T readAt(const char* p) {
    T value;
    std::memcpy(&value, p, sizeof(T));
    return value;
}

} // namespace

void MFTReader::read(const QString& drive, const std::atomic<bool>* canceled) {
    VolumeHandle volume;
    volume.open(drive, false);
    if (!volume.isValid())
        throw FileSearchException(QStringLiteral("Failed to open volume %1").arg(drive), kSource, 41);

    // The walk behind the first call reads the whole volume: it looks at the flag as it goes.
    platform::bindCancelFlag(volume.get(), canceled);
    const FRN rootFRN = NTFSUtils::fileReferenceNumber(drive);
    emit fileFound(rootFRN, 0, drive, true);

    // Starts at reference number 0 and takes every USN from 0 up to the largest signed 64-bit
    // value.
    MFT_ENUM_DATA request{0, 0, 0x7FFFFFFFFFFFFFFFLL};
    // 8-byte aligned, as the records inside are.
    std::unique_ptr<std::uint64_t[]> storage(new std::uint64_t[BufferSize / 8]);
    char* buffer = reinterpret_cast<char*>(storage.get());
    long long recordCount = 0;
    constexpr DWORD headerSize = offsetof(USN_RECORD_V2, FileName);
    // One name for every record: its storage is reused unless a receiver kept a copy.
    QString name;

    for (;;) {
        DWORD returned = 0;
        if (!platform::deviceIoControl(volume.get(), FSCTL_ENUM_USN_DATA, &request, sizeof(request), buffer,
                                       BufferSize, &returned)) {
            // After a cancel, the failing call is reported as a cancel rather than as the end of
            // the table.
            if (canceled && canceled->load(std::memory_order_relaxed))
                throw FileSearchCancelException("Canceled", kSource, 62);
            break; // the end of the table is reported as a failing call
        }
        if (canceled && canceled->load(std::memory_order_relaxed))
            throw FileSearchCancelException("Canceled", kSource, 62);
        if (returned < sizeof(std::uint64_t) || returned > static_cast<DWORD>(BufferSize))
            break;
        const std::uint64_t next = readAt<std::uint64_t>(buffer);
        // The first reply is exempt, since the cursor starts at 0.
        if (next <= request.StartFileReferenceNumber && request.StartFileReferenceNumber != 0)
            break; // a cursor that does not move would repeat the same batch for ever
        request.StartFileReferenceNumber = next;

        DWORD offset = sizeof(std::uint64_t);
        // Unsigned subtraction is safe: offset only grows by a length already checked to be at
        // most returned - offset.
        while (returned - offset >= headerSize) {
            const char* record = buffer + offset;
            const DWORD length = readAt<DWORD>(record + offsetof(USN_RECORD_V2, RecordLength));
            if (length < headerSize || length > returned - offset)
                break;
            const auto nameLength = readAt<std::uint16_t>(record + offsetof(USN_RECORD_V2, FileNameLength));
            const auto nameOffset = readAt<std::uint16_t>(record + offsetof(USN_RECORD_V2, FileNameOffset));
            // The name must lie wholly inside the record, after the fixed header.
            if (nameOffset < headerSize || DWORD(nameOffset) + nameLength > length)
                break;
            const FRN frn = readAt<std::uint64_t>(record + offsetof(USN_RECORD_V2, FileReferenceNumber));
            const FRN parent =
                readAt<std::uint64_t>(record + offsetof(USN_RECORD_V2, ParentFileReferenceNumber));
            const DWORD attributes = readAt<DWORD>(record + offsetof(USN_RECORD_V2, FileAttributes));
            // The length is in bytes of UTF-16; 10 bytes give 5 characters, and an odd trailing
            // byte is dropped.
            name.resize(nameLength / 2);
            std::memcpy(name.data(), record + nameOffset, (nameLength / 2) * 2);
            const bool metadata =
                recordCount < MetadataRecordCount && name.startsWith(QLatin1Char('$')) && parent != rootFRN;
            // Skipped records are counted and stepped over too, so the metadata window and the
            // offset stay right.
            ++recordCount;
            offset += length;
            if (!metadata)
                emit fileFound(frn, parent, name, (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
        }
    }
    volume.close();
}
