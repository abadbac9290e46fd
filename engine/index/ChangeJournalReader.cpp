/*
 * Drives the volume's change journal through device control calls. The constructor makes sure a
 * journal exists (waiting out a deletion or creating one), opens the volume and keeps the journal
 * id, which every read request carries. `read` loops: each read fills a buffer with the next USN
 * followed by variable-length records, which it parses, turning closed ones into signals and
 * ending each buffer with `batchEnded`. `cancel` sets a flag that the loop checks and interrupts a
 * pending read where the system allows it.
 */
#include "engine/index/ChangeJournalReader.h"

#include "engine/common/FileSearchException.h"
#include "engine/common/Logger.h"
#include "engine/common/WinUtils.h"
#include "platform/Volume.h"

#include <QThread>
#include <cstring>
#include <memory>

namespace {

const QString kSource = QStringLiteral("ChangeJournalReader");
// One read is one batch, applied to the index under one holding of its lock: large enough that
// a burst of changes is not held up by the searches it has to wait for, once per batch.
constexpr DWORD kReadBufferSize = 256 * 1024;
// Maximum size and allocation delta passed in CREATE_USN_JOURNAL_DATA when this code creates a
// journal.
constexpr std::uint64_t kJournalSize = 0x800000;
constexpr std::uint64_t kJournalDelta = 0x100000;

bool queryOnHandle(platform::Handle volume, USN_JOURNAL_DATA* data) {
    DWORD returned = 0;
    return platform::deviceIoControl(volume, FSCTL_QUERY_USN_JOURNAL, nullptr, 0, data, sizeof(*data),
                                     &returned);
}

} // namespace

ChangeJournalReader::ChangeJournalReader(const QString& drive) {
    checkJournal(drive);
    m_volume.open(drive, false);
    if (!m_volume.isValid())
        throw FileSearchException(QString(), kSource, 126);
    // Queried after `checkJournal`, so that a journal exists by now; on a failure without a Win32
    // error `info` is left as constructed.
    JournalInfo info;
    queryJournal(drive, &info);
    m_journalId = info.journalID;
}

ChangeJournalReader::~ChangeJournalReader() {
    m_volume.close();
}

void ChangeJournalReader::checkJournal(const QString& drive) {
    VolumeHandle volume(drive);
    USN_JOURNAL_DATA data{};
    if (queryOnHandle(volume.get(), &data))
        return;
    DWORD error = platform::lastError();
    // A deletion in progress is waited out, after which the journal is either back (return) or not
    // active, which falls into the creation branch below; any other error raises.
    if (error == ERROR_JOURNAL_DELETE_IN_PROGRESS) {
        Logger::instance()->log(LOG_DEBUG, "ChangeJournalReader",
                                "Someone is deleting the change journal now - waiting.");
        waitForJournalDeletion(volume.get());
        if (queryOnHandle(volume.get(), &data))
            return;
        error = platform::lastError();
        if (error != ERROR_JOURNAL_NOT_ACTIVE)
            throw FileSearchException(QStringLiteral("error = %1").arg(error), kSource, 90);
    }
    if (error == ERROR_JOURNAL_NOT_ACTIVE) {
        Logger::instance()->log(LOG_DEBUG, "ChangeJournalReader",
                                "Change Journal is not active - create it.");
        createJournal(volume.get());
        // After creation, a failed query is still accepted when no Win32 error is set.
        if (queryOnHandle(volume.get(), &data) || platform::lastError() == ERROR_SUCCESS)
            return;
        throw FileSearchException(QString(), kSource, 114);
    }
    // Reached by any error of the first query other than the two handled above.
    throw FileSearchException(QStringLiteral("Querying the journal information failed, error=%1.").arg(error),
                              kSource, 107);
}

void ChangeJournalReader::createJournal(platform::Handle volume) {
    const CREATE_USN_JOURNAL_DATA create{kJournalSize, kJournalDelta};
    DWORD returned = 0;
    if (!platform::deviceIoControl(volume, FSCTL_CREATE_USN_JOURNAL, &create, sizeof(create), nullptr, 0,
                                   &returned)) {
        const DWORD error = platform::lastError();
        throw FileSearchException(
            QStringLiteral("error = %1 (%2)").arg(error).arg(platform::errorMessage(error)), kSource, 64);
    }
}

void ChangeJournalReader::waitForJournalDeletion(platform::Handle volume) {
    // Only the notify flag: the call returns once a deletion that someone else started is over.
    const DELETE_USN_JOURNAL_DATA del{0, USN_DELETE_FLAG_NOTIFY, 0};
    DWORD returned = 0;
    if (!platform::deviceIoControl(volume, FSCTL_DELETE_USN_JOURNAL, &del, sizeof(del), nullptr, 0,
                                   &returned))
        throw FileSearchException(QStringLiteral("error = %1").arg(platform::lastError()), kSource, 45);
}

void ChangeJournalReader::queryJournal(const QString& drive, JournalInfo* out) {
    VolumeHandle volume(drive);
    USN_JOURNAL_DATA data{};
    if (!queryOnHandle(volume.get(), &data)) {
        if (platform::lastError() != ERROR_SUCCESS)
            throw FileSearchException(QString(), kSource, 207);
        return;
    }
    out->journalID = data.UsnJournalID;
    out->firstUsn = data.FirstUsn;
    out->nextUsn = data.NextUsn;
}

USN ChangeJournalReader::read(USN startUsn, bool wait) {
    READ_USN_JOURNAL_DATA request{};
    request.StartUsn = startUsn;
    request.ReasonMask = 0xFFFFFFFF;
    // Every record: the old name of a rename comes in one that is not closed.
    request.ReturnOnlyOnClose = 0;
    request.Timeout = 0;
    // A nonzero BytesToWaitFor, with Timeout 0, holds the read until new records arrive, so such a
    // read only ends by data or by `cancel`; with zero the call returns at once and the loop below
    // sleeps instead.
    request.BytesToWaitFor = wait && WinUtils::isVistaOrLater() ? 9 : 0;
    request.UsnJournalID = m_journalId;
    // Checked after the request is filled: a cancel that came before the read returns the start
    // USN with nothing read.
    if (m_cancelled)
        return startUsn;

    std::unique_ptr<std::uint64_t[]> storage(new std::uint64_t[kReadBufferSize / 8]); // 8-byte aligned
    char* buffer = reinterpret_cast<char*>(storage.get());
    // Size of the fixed part of a version 2 record; the name lies at FileNameOffset within the
    // record.
    constexpr DWORD headerSize = offsetof(USN_RECORD_V2, FileName);
    // The old name of the rename whose new name is still to come.
    struct OldName {
        FRN frn = 0;
        FRN parent = 0;
        QString name;
        bool valid = false;
    } oldName;
    while (!m_cancelled) {
        DWORD returned = 0;
        if (!platform::deviceIoControl(m_volume.get(), FSCTL_READ_USN_JOURNAL, &request, sizeof(request),
                                       buffer, kReadBufferSize, &returned)) {
            const DWORD error = platform::lastError();
            if (m_cancelled)
                break; // the cancel interrupted the read
            // Records from here on are lost or out of reach: the caller must not take the index
            // for current.
            throw FileSearchException(
                QStringLiteral("Reading the change journal failed at USN %1, error = %2 (%3)")
                    .arg(request.StartUsn)
                    .arg(error)
                    .arg(platform::errorMessage(error)),
                kSource, __LINE__);
        }
        // Only the next-USN header, or less, came back. Without `wait` reading stops. Otherwise,
        // after a 1 s sleep, exactly 8 bytes fall through: StartUsn advances, no record fits, and
        // an empty batch ends. Fewer than 8 retry.
        if (returned <= sizeof(USN)) {
            if (!wait || m_cancelled)
                break;
            QThread::msleep(1000);
            if (returned < sizeof(USN))
                continue;
        }
        USN batchNext;
        std::memcpy(&batchNext, buffer, sizeof(batchNext));
        // The next read starts after this buffer, set before its records are parsed.
        request.StartUsn = batchNext;

        // Records are checked against the bytes returned, so a malformed record ends its batch
        // rather than reading past the buffer or looping on a zero length.
        DWORD offset = sizeof(USN);
        while (offset + headerSize <= returned) {
            USN_RECORD_V2 record;
            std::memcpy(&record, buffer + offset, headerSize);
            // The record must cover its own header, fit in the bytes left, and hold its name;
            // otherwise the rest of this buffer is skipped.
            if (record.RecordLength < headerSize || record.RecordLength > returned - offset ||
                DWORD(record.FileNameOffset) + record.FileNameLength > record.RecordLength)
                break;
            // Every unit as it is: no conversion that takes a leading U+FEFF or U+FFFE for a
            // byte-order mark (QString::fromUtf16 does).
            const int units = record.FileNameLength / 2;
            QString name(units, Qt::Uninitialized);
            std::memcpy(name.data(), buffer + offset + record.FileNameOffset, std::size_t(units) * 2);
            // Advanced before the `continue` below, so unclosed records are stepped over too.
            offset += record.RecordLength;
            // Kept whether or not the record is closed; a later old name replaces an earlier
            // unpaired one.
            if (record.Reason & USN_REASON_RENAME_OLD_NAME)
                oldName = OldName{record.FileReferenceNumber, record.ParentFileReferenceNumber, name, true};
            if (!(record.Reason & USN_REASON_CLOSE))
                continue;
            const bool isFolder = record.FileAttributes & FILE_ATTRIBUTE_DIRECTORY;
            const FRN frn = record.FileReferenceNumber;
            const FRN parent = record.ParentFileReferenceNumber;
            // One closed record may carry several reasons, so each is checked apart: a file
            // created and deleted before closing gives `fileAdded`, then `fileDeleted`.
            if (record.Reason & USN_REASON_FILE_CREATE)
                emit fileAdded(frn, parent, name, isFolder, batchNext);
            if (record.Reason & USN_REASON_RENAME_NEW_NAME) {
                // Paired by file reference number only; the old name is cleared after either
                // signal, so it serves one rename.
                if (oldName.valid && oldName.frn == frn)
                    emit fileMoved(frn, oldName.parent, oldName.name, parent, name, isFolder, batchNext);
                else
                    emit fileRenamed(frn, parent, name, isFolder, batchNext);
                oldName.valid = false;
            }
            // A link change that also creates the file is already reported by `fileAdded`.
            if ((record.Reason & USN_REASON_HARD_LINK_CHANGE) && !(record.Reason & USN_REASON_FILE_CREATE))
                emit nameRemoved(frn, parent, name, isFolder, batchNext);
            if (record.Reason & USN_REASON_FILE_DELETE)
                emit fileDeleted(frn, isFolder, batchNext);
        }
        // Sent after all records of this buffer, with the USN the next read starts from, where a
        // receiver applying whole batches may resume.
        emit batchEnded(batchNext);
    }
    // After a cancel this is the USN following the last buffer parsed, or the start USN when none
    // was.
    return request.StartUsn;
}

// The flag is set first so that a loop between reads stops at its next check. False before Vista,
// or when no read was pending (ERROR_NOT_FOUND, not logged), or when the cancel failed; true only
// when a pending read was interrupted.
bool ChangeJournalReader::cancel() {
    m_cancelled = true;
    if (!WinUtils::isVistaOrLater())
        return false;
    if (platform::cancelIo(m_volume.get()))
        return true;
    const DWORD error = platform::lastError();
    if (error != ERROR_NOT_FOUND)
        Logger::instance()->log(LOG_WARNING, "ChangeJournalReader",
                                QStringLiteral("CancelIoEx failed, error code = %1").arg(error));
    return false;
}
