#pragma once

// The scriptable volume backend: an in-memory volume registered for a mount point, which tests
// drive in place of a real file system. While registered, openVolume, the volume facts and the
// control calls for that mount point reach it; it also appears in logicalDrives and MountWatcher
// reports its arrival and removal. It holds a table of files (for the enumeration and fileId),
// one change journal whose id, range and records the test sets, and per control code a queue of
// Win32 errors that the next calls fail with.

#include "platform/Handle.h"
#include "platform/UsnJournal.h"
#include "platform/WinTypes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace platform {

class ScriptableVolume {
public:
    // Registers a new volume at `mountPoint`, replacing one registered there before.
    static std::shared_ptr<ScriptableVolume> mount(const QString& mountPoint);
    // Unregisters it; handles already open keep working on it until closed.
    static void unmount(const QString& mountPoint);
    // Leaves the real mount points out of logicalDrives, so a test sees only its own volumes.
    static void setRealVolumesHidden(bool hidden);

    explicit ScriptableVolume(const QString& mountPoint);
    ~ScriptableVolume();

    QString mountPoint() const { return m_mountPoint; }

    // Volume facts; by default "NTFS", serial 0x1234ABCD, fixed, not substituted.
    void setFileSystemName(const QString& name);
    void setSerialNumber(DWORD serial);
    void setDriveType(DWORD type);
    void setSubstituted(bool substituted);
    void setOpenFails(bool fails);

    // The root folder's number (5 by default) and the files below it.
    void setRootFrn(std::uint64_t frn);
    std::uint64_t rootFrn() const;
    // `frn` is `name` in `parentFrn`, and has no other name.
    void addFile(std::uint64_t frn, std::uint64_t parentFrn, const QString& name, bool isFolder);
    // The file `frn` has one more name (a hard link).
    void addLink(std::uint64_t frn, std::uint64_t parentFrn, const QString& name);

    // The journal: created active with `id` and its range starting at `firstUsn`.
    void createJournal(std::uint64_t id, USN firstUsn = 0);
    // Deletes it: reads fail, queries answer ERROR_JOURNAL_NOT_ACTIVE until one is created.
    void deleteJournal();
    // The id a journal made by FSCTL_CREATE_USN_JOURNAL gets.
    void setNextCreatedJournalId(std::uint64_t id);
    std::shared_ptr<UsnJournal> journal() const;
    void setJournalRange(USN firstUsn, USN nextUsn);
    USN appendRecord(std::uint64_t frn, std::uint64_t parentFrn, const QString& name, DWORD reason,
                     DWORD attributes = FILE_ATTRIBUTE_NORMAL);
    USN appendRawRecord(const QByteArray& bytes);
    // Whether a journal read waits on this volume right now.
    bool hasPendingRead() const;

    // The next call of `controlCode` fails with `error` (calls queue in order).
    void failNext(DWORD controlCode, DWORD error);
    int callCount(DWORD controlCode) const;
    // Calls of `controlCode` wait until released: a long call in progress. A waiting call gives
    // up with ERROR_OPERATION_ABORTED once the cancel flag bound to its handle is set.
    void holdCalls(DWORD controlCode);
    void releaseCalls(DWORD controlCode);
    // Calls waiting in a hold now.
    int heldCalls() const;

    // Backend entry points used by the volume module.
    bool control(Handle handle, DWORD controlCode, const void* in, DWORD inSize, void* out, DWORD outSize,
                 DWORD* bytesReturned);
    bool cancel(Handle handle);
    bool volumeInformation(QString* fileSystemName, DWORD* serialNumber) const;
    DWORD driveType() const;
    bool substituted() const;
    bool openFails() const;
    std::uint64_t fileId(const QString& relativePath, bool* isFolder) const;

private:
    DWORD dispatch(Handle handle, DWORD controlCode, const void* in, DWORD inSize, void* out, DWORD outSize,
                   DWORD* bytesReturned);

    const QString m_mountPoint;
    mutable std::mutex m_mutex;
    QString m_fileSystemName = QStringLiteral("NTFS");  // guarded by m_mutex
    DWORD m_serial = 0x1234ABCD;                        // guarded by m_mutex
    DWORD m_driveType = DRIVE_FIXED;                    // guarded by m_mutex
    bool m_substituted = false;                         // guarded by m_mutex
    bool m_openFails = false;                           // guarded by m_mutex
    std::uint64_t m_rootFrn = 5;                        // guarded by m_mutex
    EnumerationTable m_files;                           // guarded by m_mutex
    std::shared_ptr<UsnJournal> m_journal;              // guarded by m_mutex
    std::uint64_t m_nextCreatedId = 0x01D0000000000001; // guarded by m_mutex
    std::map<DWORD, std::deque<DWORD>> m_failures;      // guarded by m_mutex
    std::map<DWORD, int> m_calls;                       // guarded by m_mutex
    std::set<DWORD> m_held;                             // guarded by m_mutex
    int m_waitingInHold = 0;                            // guarded by m_mutex
    std::condition_variable m_released;
};

namespace detail {
// The handle table of the scriptable backend, used by Handle.cpp and Volume.cpp.
std::shared_ptr<ScriptableVolume> registeredVolume(const QString& mountPoint);
QStringList registeredMountPoints();
bool realVolumesHidden();
Handle openScriptable(const std::shared_ptr<ScriptableVolume>& volume);
std::shared_ptr<ScriptableVolume> volumeOfHandle(Handle handle);
bool closeScriptable(Handle handle);
// Tells the mount watchers that the set of volumes changed (defined in MountWatcher.cpp).
void notifyMountTableChanged();
} // namespace detail

} // namespace platform
