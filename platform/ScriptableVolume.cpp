/*
 * Keeps a process-wide registry of scriptable volumes by mount point and of the handles opened on
 * them, and answers each volume's control calls from in-memory state. mount, unmount and
 * setRealVolumesHidden change the registry under its one mutex, then notify the mount watchers;
 * the detail functions let other modules find a volume by mount point or by handle. Each volume
 * guards its facts, file table, journal and scripted failures with its own mutex. A control call
 * goes through dispatch, where it is counted, may wait in a hold, may take a queued failure, and
 * is otherwise answered from the file table or the journal.
 */
#include "platform/ScriptableVolume.h"

#include "platform/Volume.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace platform {

namespace {

// Scriptable handles lie far above any descriptor number, so the two kinds never collide.
constexpr Handle kFirstScriptableHandle = Handle(1) << 40;

// A handle holds its volume's shared_ptr, so an unmounted volume lives on while handles to it are
// open.
struct Registry {
    std::mutex mutex;
    std::map<QString, std::shared_ptr<ScriptableVolume>> volumes; // guarded by mutex
    std::map<Handle, std::shared_ptr<ScriptableVolume>> handles;  // guarded by mutex
    Handle nextHandle = kFirstScriptableHandle;                   // guarded by mutex
    bool realHidden = false;                                      // guarded by mutex
};

Registry& registry() {
    static Registry instance;
    return instance;
}

// Copies a T out of the caller's input; false when it is null or shorter than T, while bytes past
// sizeof(T) are ignored. memcpy assumes nothing about the buffer's alignment.
template <typename T>
bool readInput(const void* in, DWORD inSize, T* value) {
    if (in == nullptr || inSize < sizeof(T))
        return false;
    std::memcpy(value, in, sizeof(T));
    return true;
}

} // namespace

namespace detail {

std::shared_ptr<ScriptableVolume> registeredVolume(const QString& mountPoint) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.volumes.find(mountPoint);
    return it == r.volumes.end() ? nullptr : it->second;
}

QStringList registeredMountPoints() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    QStringList list;
    for (const auto& entry : r.volumes)
        list.append(entry.first);
    return list;
}

bool realVolumesHidden() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.realHidden;
}

// A volume set to fail opens gives INVALID_HANDLE_VALUE with ERROR_ACCESS_DENIED and uses no
// number. Numbers only count up, so a closed handle never finds a later volume.
Handle openScriptable(const std::shared_ptr<ScriptableVolume>& volume) {
    if (volume->openFails()) {
        setLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const Handle handle = r.nextHandle++;
    r.handles[handle] = volume;
    return handle;
}

std::shared_ptr<ScriptableVolume> volumeOfHandle(Handle handle) {
    // A number below the scriptable range is a real descriptor, answered without the lock.
    if (handle < kFirstScriptableHandle)
        return nullptr;
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.handles.find(handle);
    return it == r.handles.end() ? nullptr : it->second;
}

bool closeScriptable(Handle handle) {
    // False only outside the scriptable range; an unknown or already closed scriptable number
    // still gives true.
    if (handle < kFirstScriptableHandle)
        return false;
    std::shared_ptr<ScriptableVolume> volume;
    Registry& r = registry();
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        auto it = r.handles.find(handle);
        if (it != r.handles.end()) {
            volume = std::move(it->second); // destroyed outside the lock
            r.handles.erase(it);
        }
    }
    return true;
}

} // namespace detail

// Overwrites any volume at mountPoint; a replaced volume lives on only through its open handles.
// Watchers are told after the lock scope ends, as std::mutex is not recursive.
std::shared_ptr<ScriptableVolume> ScriptableVolume::mount(const QString& mountPoint) {
    auto volume = std::make_shared<ScriptableVolume>(mountPoint);
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        r.volumes[mountPoint] = volume;
    }
    detail::notifyMountTableChanged();
    return volume;
}

void ScriptableVolume::unmount(const QString& mountPoint) {
    std::shared_ptr<ScriptableVolume> volume;
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        auto it = r.volumes.find(mountPoint);
        if (it == r.volumes.end())
            return;
        // Moved out under the lock so that, if this was the last reference, the volume is
        // destroyed after the mutex is released.
        volume = std::move(it->second);
        r.volumes.erase(it);
    }
    detail::notifyMountTableChanged();
}

void ScriptableVolume::setRealVolumesHidden(bool hidden) {
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        r.realHidden = hidden;
    }
    detail::notifyMountTableChanged();
}

ScriptableVolume::ScriptableVolume(const QString& mountPoint) : m_mountPoint(mountPoint) {}

ScriptableVolume::~ScriptableVolume() = default;

void ScriptableVolume::setFileSystemName(const QString& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fileSystemName = name;
}

void ScriptableVolume::setSerialNumber(DWORD serial) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_serial = serial;
}

void ScriptableVolume::setDriveType(DWORD type) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_driveType = type;
}

void ScriptableVolume::setSubstituted(bool substituted) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_substituted = substituted;
}

void ScriptableVolume::setOpenFails(bool fails) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_openFails = fails;
}

void ScriptableVolume::setRootFrn(std::uint64_t frn) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rootFrn = frn;
}

std::uint64_t ScriptableVolume::rootFrn() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rootFrn;
}

void ScriptableVolume::addFile(std::uint64_t frn, std::uint64_t parentFrn, const QString& name,
                               bool isFolder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Erasing first drops every entry under frn, names from addLink included, so the file keeps
    // only this name.
    m_files.erase(frn);
    m_files.emplace(frn, EnumerationEntry{parentFrn, name, isFolder});
}

void ScriptableVolume::addLink(std::uint64_t frn, std::uint64_t parentFrn, const QString& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Unlike addFile, keeps what is already stored for frn; the new name is never a folder.
    m_files.emplace(frn, EnumerationEntry{parentFrn, name, false});
}

void ScriptableVolume::createJournal(std::uint64_t id, USN firstUsn) {
    // Built before the lock is taken; a journal it replaces is retired before being dropped.
    auto journal = std::make_shared<UsnJournal>(id, 0x800000, firstUsn);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_journal)
        m_journal->retire();
    m_journal = std::move(journal);
}

void ScriptableVolume::deleteJournal() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_journal)
        m_journal->retire();
    m_journal.reset();
}

void ScriptableVolume::setNextCreatedJournalId(std::uint64_t id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nextCreatedId = id;
}

std::shared_ptr<UsnJournal> ScriptableVolume::journal() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_journal;
}

// Copies the journal pointer under the lock and calls it outside; with no journal nothing happens,
// and appends return USN 0.
void ScriptableVolume::setJournalRange(USN firstUsn, USN nextUsn) {
    if (auto j = journal())
        j->setRange(firstUsn, nextUsn);
}

USN ScriptableVolume::appendRecord(std::uint64_t frn, std::uint64_t parentFrn, const QString& name,
                                   DWORD reason, DWORD attributes) {
    auto j = journal();
    return j ? j->append(frn, parentFrn, name, reason, attributes) : 0;
}

USN ScriptableVolume::appendRawRecord(const QByteArray& bytes) {
    auto j = journal();
    return j ? j->appendRaw(bytes) : 0;
}

bool ScriptableVolume::hasPendingRead() const {
    auto j = journal();
    return j && j->hasWaitingRead();
}

void ScriptableVolume::failNext(DWORD controlCode, DWORD error) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Errors queue per code in call order: two failNext calls for one code fail its next two
    // calls, the first error first.
    m_failures[controlCode].push_back(error);
}

int ScriptableVolume::callCount(DWORD controlCode) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_calls.find(controlCode);
    return it == m_calls.end() ? 0 : it->second;
}

bool ScriptableVolume::control(Handle handle, DWORD controlCode, const void* in, DWORD inSize, void* out,
                               DWORD outSize, DWORD* bytesReturned) {
    DWORD returned = 0;
    const DWORD error = dispatch(handle, controlCode, in, inSize, out, outSize, &returned);
    if (bytesReturned)
        *bytesReturned = error == ERROR_SUCCESS ? returned : 0;
    setLastError(error);
    return error == ERROR_SUCCESS;
}

void ScriptableVolume::holdCalls(DWORD controlCode) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_held.insert(controlCode);
}

void ScriptableVolume::releaseCalls(DWORD controlCode) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held.erase(controlCode);
    }
    m_released.notify_all();
}

int ScriptableVolume::heldCalls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_waitingInHold;
}

DWORD ScriptableVolume::dispatch(Handle handle, DWORD controlCode, const void* in, DWORD inSize, void* out,
                                 DWORD outSize, DWORD* bytesReturned) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Every call is counted first, including those that then wait, abort or fail by script.
    ++m_calls[controlCode];
    if (m_held.count(controlCode) != 0) {
        const std::atomic<bool>* canceled = detail::cancelFlagOf(handle);
        ++m_waitingInHold;
        // The cancel flag is looked up again each round, as one may be bound to the handle after
        // the call began; the 5 ms timed wait lets a set flag be seen without any notify.
        while (m_held.count(controlCode) != 0 && !(canceled && canceled->load())) {
            m_released.wait_for(lock, std::chrono::milliseconds(5));
            canceled = detail::cancelFlagOf(handle);
        }
        --m_waitingInHold;
        // An aborted wait returns before the failure queue is consulted, so a queued failure stays
        // for the next call.
        if (canceled && canceled->load())
            return ERROR_OPERATION_ABORTED;
    }
    auto failure = m_failures.find(controlCode);
    // A scripted failure wins over the real answer; an emptied queue stays in the map and counts
    // as none.
    if (failure != m_failures.end() && !failure->second.empty()) {
        const DWORD error = failure->second.front();
        failure->second.pop_front();
        return error;
    }
    switch (controlCode) {
    case FSCTL_QUERY_USN_JOURNAL: {
        if (!m_journal)
            return ERROR_JOURNAL_NOT_ACTIVE;
        if (out == nullptr || outSize < sizeof(USN_JOURNAL_DATA))
            return ERROR_INSUFFICIENT_BUFFER;
        const USN_JOURNAL_DATA data = m_journal->data();
        std::memcpy(out, &data, sizeof(data));
        *bytesReturned = sizeof(data);
        return ERROR_SUCCESS;
    }
    case FSCTL_CREATE_USN_JOURNAL: {
        CREATE_USN_JOURNAL_DATA create{};
        if (!readInput(in, inSize, &create))
            return ERROR_INVALID_PARAMETER;
        // With a journal already present the call succeeds and leaves it unchanged, id included; a
        // new one takes m_nextCreatedId and create.MaximumSize.
        if (!m_journal)
            m_journal = std::make_shared<UsnJournal>(m_nextCreatedId, create.MaximumSize);
        return ERROR_SUCCESS;
    }
    case FSCTL_DELETE_USN_JOURNAL: {
        DELETE_USN_JOURNAL_DATA del{};
        if (!readInput(in, inSize, &del))
            return ERROR_INVALID_PARAMETER;
        // Without USN_DELETE_FLAG_DELETE the call succeeds and changes nothing.
        if (del.DeleteFlags & USN_DELETE_FLAG_DELETE) {
            if (!m_journal)
                return ERROR_JOURNAL_NOT_ACTIVE;
            m_journal->retire();
            m_journal.reset();
        }
        return ERROR_SUCCESS;
    }
    case FSCTL_READ_USN_JOURNAL: {
        READ_USN_JOURNAL_DATA request{};
        if (!readInput(in, inSize, &request) || out == nullptr)
            return ERROR_INVALID_PARAMETER;
        // The local copy keeps the journal alive through the read even if it is deleted or
        // replaced meanwhile.
        std::shared_ptr<UsnJournal> journal = m_journal;
        if (!journal)
            return ERROR_JOURNAL_NOT_ACTIVE;
        lock.unlock(); // the read may wait; the test appends meanwhile
        return journal->read(handle, request, static_cast<char*>(out), outSize, bytesReturned);
    }
    case FSCTL_ENUM_USN_DATA: {
        MFT_ENUM_DATA request{};
        if (!readInput(in, inSize, &request) || out == nullptr)
            return ERROR_INVALID_PARAMETER;
        return fillEnumeration(m_files, request, static_cast<char*>(out), outSize, bytesReturned);
    }
    default:
        return ERROR_INVALID_PARAMETER;
    }
}

// Reaches the current journal only; false with none. A call waiting in a hold ends through its
// handle's cancel flag instead.
bool ScriptableVolume::cancel(Handle handle) {
    auto j = journal();
    return j && j->cancel(handle);
}

bool ScriptableVolume::volumeInformation(QString* fileSystemName, DWORD* serialNumber) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (fileSystemName)
        *fileSystemName = m_fileSystemName;
    if (serialNumber)
        *serialNumber = m_serial;
    return true;
}

DWORD ScriptableVolume::driveType() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_driveType;
}

bool ScriptableVolume::substituted() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_substituted;
}

bool ScriptableVolume::openFails() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_openFails;
}

// Walks the path a name at a time from m_rootFrn, matching parent and exact, case-sensitive name,
// the first match in table order winning; empty parts are skipped, so an empty path gives the root
// as a folder. Example: with 10 named "a" in 5 and 11 named "b" in 10, "a/b" gives 11. A missing
// name gives 0 with ERROR_FILE_NOT_FOUND and leaves *isFolder untouched.
std::uint64_t ScriptableVolume::fileId(const QString& relativePath, bool* isFolder) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::uint64_t frn = m_rootFrn;
    bool folder = true;
    for (const QString& part : relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        auto it = std::find_if(m_files.begin(), m_files.end(), [&](const auto& entry) {
            return entry.second.parentFrn == frn && entry.second.name == part;
        });
        if (it == m_files.end()) {
            setLastError(ERROR_FILE_NOT_FOUND);
            return 0;
        }
        frn = it->first;
        folder = it->second.isFolder;
    }
    if (isFolder)
        *isFolder = folder;
    return frn;
}

} // namespace platform
