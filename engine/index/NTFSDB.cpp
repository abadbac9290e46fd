#include "engine/index/NTFSDB.h"

#include "engine/common/FileSearchCancelException.h"
#include "engine/common/FileSearchException.h"
#include "engine/common/Logger.h"
#include "engine/index/DriveConnectionNotifier.h"
#include "engine/index/NTFSUtils.h"
#include "engine/index/StringPool.h"
#include "engine/search/FileSearchRequest.h"
#include "platform/Volume.h"

#include <exception>

namespace {

const char* const kModule = "NTFSDB";

// Emits `updateFinished` however the bracketed change ends. Made before the drive set's lock is
// taken and destroyed after it is released: receivers may ask the drive set anything.
class UpdateBracket {
public:
    explicit UpdateBracket(NTFSDB* db) : m_db(db) { emit m_db->updateStarted(); }
    ~UpdateBracket() { emit m_db->updateFinished(); }
    UpdateBracket(const UpdateBracket&) = delete;
    UpdateBracket& operator=(const UpdateBracket&) = delete;

private:
    NTFSDB* m_db;
};

// Whether the volume read for `drive` was unmounted or replaced meanwhile (logged): an enumeration
// cut short by that looks like the end of the volume, and what fails then is no fault of the
// drive. Its serial stays listed, so the drive is read again when it returns.
bool disappeared(const QString& drive, std::uint32_t serial) {
    if (NTFSUtils::volumeSerialNumber(drive) == serial)
        return false;
    Logger::instance()->log(LOG_WARNING, kModule,
                            QStringLiteral("Drive %1 disappeared while it was read").arg(drive));
    return true;
}

} // namespace

NTFSDB::NTFSDB(QObject* parent)
    : QObject(parent), m_pool(std::make_shared<StringPool>()),
      m_notifier(std::make_unique<DriveConnectionNotifier>()) {
    connect(m_notifier.get(), &DriveConnectionNotifier::driveConnected, this, &NTFSDB::onDriveConnected);
    connect(m_notifier.get(), &DriveConnectionNotifier::driveDisconnected, this,
            &NTFSDB::onDriveDisconnected);
    m_notifier->start();
}

NTFSDB::~NTFSDB() {
    // No mount report may reach the slots while the drives go away, and no queued work runs.
    m_notifier.reset();
    m_jobs.stop();
    std::lock_guard<std::mutex> operation(m_operationMutex);
    {
        std::shared_lock<IndexLock> locker(m_lock);
        for (auto& drive : m_drives)
            drive.second->stopMonitoring();
    }
    if (m_initialized) {
        try {
            saveAll();
        } catch (const std::exception& e) {
            Logger::instance()->log(LOG_WARNING, kModule, QString::fromUtf8(e.what()));
        }
    }
    std::unique_lock<IndexLock> locker(m_lock);
    m_drives.clear();
    publishCounts();
}

void NTFSDB::search(FileSearchRequest* request, FileSearchResults* results, QSet<QString>* indexedDrives) {
    if (!request)
        throw FileSearchException("Bad argument", kModule, __LINE__);
    // A change of the drive set (a rebuild reading every drive) may hold the lock for long: a
    // cancelled search gives up waiting.
    if (!m_lock.lock_shared(request->canceled))
        throw FileSearchCancelException(QStringLiteral("Request %1 canceled").arg(request->id), kModule,
                                        __LINE__);
    std::shared_lock<IndexLock> locker(m_lock, std::adopt_lock);
    if (indexedDrives) {
        for (const auto& drive : m_drives)
            indexedDrives->insert(drive.second->driveLetter());
    }
    for (auto& drive : m_drives)
        drive.second->search(request, results);
}

void NTFSDB::objectCounts(std::map<QString, int>& counts) {
    std::lock_guard<std::mutex> locker(m_publishedMutex);
    for (const auto& drive : m_published)
        counts[drive.first] = drive.second->folders.load(std::memory_order_relaxed) +
                              drive.second->files.load(std::memory_order_relaxed);
}

void NTFSDB::publishCounts() {
    std::lock_guard<std::mutex> locker(m_publishedMutex);
    m_published.clear();
    for (const auto& drive : m_drives)
        m_published.emplace_back(drive.second->driveLetter(), drive.second->counts());
}

IndexingSettings NTFSDB::indexingSettings() const {
    std::lock_guard<std::mutex> locker(m_settingsMutex);
    return m_settings;
}

void NTFSDB::setSettings(const IndexingSettings& settings) {
    std::lock_guard<std::mutex> locker(m_settingsMutex);
    m_settings = settings;
}

void NTFSDB::init(const std::atomic<bool>* cancel, const IndexingSettings& settings) {
    std::lock_guard<std::mutex> operation(m_operationMutex);
    setSettings(settings);
    for (const QString& drive : NTFSUtils::ntfsDrives()) {
        const std::uint32_t serial = NTFSUtils::volumeSerialNumber(drive);
        // A volume unmounted since the listing answers 0; it is no drive to remember.
        if (serial == 0)
            continue;
        m_letters[drive] = serial;
        autoAdd(drive, serial);
    }
    const IndexingSettings owned = m_settings;
    updateIndexingLocked(cancel, owned);
    m_initialized = true;
}

void NTFSDB::updateIndexing(const std::atomic<bool>* cancel, const IndexingSettings& settings) {
    std::lock_guard<std::mutex> operation(m_operationMutex);
    updateIndexingLocked(cancel, settings);
}

void NTFSDB::updateIndexingLocked(const std::atomic<bool>* cancel, const IndexingSettings& settings) {
    setSettings(settings);
    for (auto it = m_letters.begin(); it != m_letters.end();) {
        const std::uint32_t serial = NTFSUtils::volumeSerialNumber(it->first);
        if (serial == 0) {
            // Unmounted before its removal was reported: forget it now, so its drive is saved and
            // removed below and serial 0 never enters the drive lists.
            it = m_letters.erase(it);
            continue;
        }
        // Another volume may have been mounted on the same folder between two looks at the table.
        it->second = serial;
        autoAdd(it->first, serial);
        ++it;
    }

    // The owned settings are the caller's plus the drives added automatically; deciding with the
    // caller's alone would drop a drive that was just added.
    // Read without the settings' lock, which only writers and copies for other threads take: a
    // loop over the lists must not detach them (a write another thread's copy would race with).
    QList<std::uint32_t> add;
    for (std::uint32_t serial : qAsConst(m_settings.indexDrives)) {
        if (!m_settings.noIndexDrives.contains(serial) && !add.contains(serial) &&
            m_drives.find(serial) == m_drives.end())
            add.append(serial);
    }
    QList<std::uint32_t> remove;
    QList<std::uint32_t> drop;
    {
        std::shared_lock<IndexLock> locker(m_lock);
        for (const auto& drive : m_drives) {
            const auto letter = m_letters.find(drive.second->driveLetter());
            const bool connected = letter != m_letters.end() && letter->second == drive.first;
            if (!connected || !m_settings.indexDrives.contains(drive.first))
                remove.append(drive.first);
        }
        for (std::uint32_t serial : qAsConst(m_settings.noIndexDrives)) {
            if (m_drives.find(serial) != m_drives.end() && !drop.contains(serial))
                drop.append(serial);
        }
    }
    if (!add.isEmpty() || !remove.isEmpty() || !drop.isEmpty())
        updateDrivesLocked(cancel, add, remove, drop);

    // Mount reports of unrelated file systems come often; they must not wait for the searches
    // in progress only to hand over the settings the drives already hold.
    if (m_settings != m_handedSettings) {
        std::unique_lock<IndexLock> locker(m_lock);
        for (auto& drive : m_drives)
            drive.second->setIndexingSettings(m_settings);
        m_handedSettings = m_settings;
    }

    for (const QString& drive : NTFSUtils::ntfsDrives()) {
        const std::uint32_t serial = NTFSUtils::volumeSerialNumber(drive);
        if (serial != 0 && !m_settings.indexDrives.contains(serial))
            NTFSDriveDB::removeDBFile(m_settings.dbPath, serial);
    }
}

void NTFSDB::autoAdd(const QString& drive, std::uint32_t serial) {
    if (m_settings.indexDrives.contains(serial) || m_settings.noIndexDrives.contains(serial))
        return;
    // Only volumes the index can read: every pseudo and network file system is mounted too.
    if (!NTFSUtils::isNTFSDrive(drive) || NTFSUtils::isNetworkDrive(drive) || NTFSUtils::isSubstDrive(drive))
        return;
    const bool fixed = NTFSUtils::isFixedDrive(drive);
    if ((fixed && m_settings.autoAddFixed) || (!fixed && m_settings.autoAddRemovable)) {
        {
            std::lock_guard<std::mutex> locker(m_settingsMutex);
            m_settings.indexDrives.append(serial);
        }
        Logger::instance()->log(LOG_INFO, kModule,
                                QStringLiteral("Drive %1 added to the index automatically").arg(drive));
    }
}

void NTFSDB::updateDrives(const std::atomic<bool>* cancel, const QList<std::uint32_t>& add,
                          const QList<std::uint32_t>& remove, const QList<std::uint32_t>& drop) {
    std::lock_guard<std::mutex> operation(m_operationMutex);
    updateDrivesLocked(cancel, add, remove, drop);
}

std::vector<std::unique_ptr<NTFSDriveDB>> NTFSDB::takeDrives(const QList<std::uint32_t>& serials) {
    std::vector<std::unique_ptr<NTFSDriveDB>> taken;
    for (std::uint32_t serial : serials) {
        auto it = m_drives.find(serial);
        if (it == m_drives.end())
            continue;
        taken.push_back(std::move(it->second));
        m_drives.erase(it);
    }
    publishCounts();
    return taken;
}

void NTFSDB::updateDrivesLocked(const std::atomic<bool>* cancel, const QList<std::uint32_t>& add,
                                const QList<std::uint32_t>& remove, const QList<std::uint32_t>& drop) {
    UpdateBracket bracket(this);
    // New drives are read before the lock is taken: searches go on meanwhile (and walk what is
    // not indexed yet).
    std::vector<std::pair<std::uint32_t, std::unique_ptr<NTFSDriveDB>>> built;
    for (std::uint32_t serial : add) {
        const QString drive = connectedDriveLetterLocked(serial);
        if (drive.isEmpty() || m_drives.find(serial) != m_drives.end())
            continue;
        if (std::unique_ptr<NTFSDriveDB> db = buildDrive(cancel, drive, serial))
            built.emplace_back(serial, std::move(db));
    }
    std::vector<std::unique_ptr<NTFSDriveDB>> gone;
    {
        std::unique_lock<IndexLock> locker(m_lock);
        for (auto& entry : built)
            m_drives[entry.first] = std::move(entry.second);
        publishCounts();
        for (std::uint32_t serial : remove) {
            auto it = m_drives.find(serial);
            if (it == m_drives.end())
                continue;
            it->second->save(serial);
            gone.push_back(std::move(it->second));
            m_drives.erase(it);
            publishCounts();
        }
        for (std::unique_ptr<NTFSDriveDB>& db : takeDrives(drop))
            gone.push_back(std::move(db));
    }
    // Destroyed (their monitors stopped) without holding the lock.
    gone.clear();
}

std::unique_ptr<NTFSDriveDB> NTFSDB::buildDrive(const std::atomic<bool>* cancel, const QString& drive,
                                                std::uint32_t serial, bool readVolume) {
    try {
        auto db = std::make_unique<NTFSDriveDB>(drive, m_pool, m_settings);
        // Watched before its monitor starts: the journal may have lost records before the replay
        // read them, and that shows at once.
        watchJournal(db.get(), serial);
        if (readVolume)
            db->create(cancel);
        else
            db->loadOrCreate(cancel);
        // Keep no index that could be saved incomplete.
        if (disappeared(drive, serial))
            return nullptr;
        if (m_buildFailures.erase(serial) != 0)
            Logger::instance()->log(LOG_INFO, kModule, QStringLiteral("Drive %1 is indexed now").arg(drive));
        return db;
    } catch (const FileSearchCancelException& e) {
        Logger::instance()->log(LOG_INFO, kModule, QString::fromUtf8(e.what()));
        return nullptr;
    } catch (const std::exception& e) {
        if (disappeared(drive, serial))
            return nullptr;
        // Logged once per drive and cause: every mount report tries the drive again.
        const QString cause = QString::fromUtf8(e.what());
        QString& logged = m_buildFailures[serial];
        if (logged != cause) {
            logged = cause;
            Logger::instance()->log(
                LOG_WARNING, kModule,
                QStringLiteral("Drive %1 cannot be indexed, its folders are walked instead: %2")
                    .arg(drive, cause));
        }
        return nullptr;
    }
}

void NTFSDB::watchJournal(NTFSDriveDB* db, std::uint32_t serial) {
    // On the monitor thread, which must not take the drive set's locks: the work is queued. It
    // runs once the operation that builds the drive is over (the operation mutex), so a drive that
    // failed while it was built is found published, or not at all.
    connect(
        db, &NTFSDriveDB::journalFailed, this,
        [this, db, serial](const QString& reason) {
            m_jobs.post([this, db, serial, reason](const std::atomic<bool>& cancel) {
                readAgain(cancel, serial, db, reason);
            });
        },
        Qt::DirectConnection);
}

void NTFSDB::readAgain(const std::atomic<bool>& cancel, std::uint32_t serial, const NTFSDriveDB* failed,
                       const QString& reason) {
    std::lock_guard<std::mutex> operation(m_operationMutex);
    QString drive;
    {
        std::shared_lock<IndexLock> locker(m_lock);
        auto it = m_drives.find(serial);
        // Replaced or removed since: nothing left to mend. (A pointer of a later drive that
        // happens to equal it only costs one read too many.)
        if (it == m_drives.end() || it->second.get() != failed)
            return;
        drive = it->second->driveLetter();
    }
    // Gone or replaced on its mount point: the mount report handles it.
    if (NTFSUtils::volumeSerialNumber(drive) != serial)
        return;
    Logger::instance()->log(
        LOG_WARNING, kModule,
        QStringLiteral("Drive %1 lost changes (%2), reading it again").arg(drive, reason));
    UpdateBracket bracket(this);
    // The stale index stays searchable while the volume is read.
    std::unique_ptr<NTFSDriveDB> fresh = buildDrive(&cancel, drive, serial, /*readVolume=*/true);
    std::unique_ptr<NTFSDriveDB> stale;
    {
        std::unique_lock<IndexLock> locker(m_lock);
        auto it = m_drives.find(serial);
        if (it == m_drives.end() || it->second.get() != failed)
            return;
        stale = std::move(it->second);
        if (fresh) {
            it->second = std::move(fresh);
        } else {
            m_drives.erase(it); // walked until a mount report or new settings try again
        }
        publishCounts();
    }
}

void NTFSDB::rebuildIndex(const std::atomic<bool>* cancel) {
    std::lock_guard<std::mutex> operation(m_operationMutex);
    std::unique_lock<IndexLock> locker(m_lock);
    std::map<std::uint32_t, QString> drives;
    for (auto& drive : m_drives) {
        drives[drive.first] = drive.second->driveLetter();
        try {
            drive.second->save(drive.first);
        } catch (const std::exception& e) {
            // The file is deleted next anyway; the rebuild goes on.
            Logger::instance()->log(LOG_WARNING, kModule, QString::fromUtf8(e.what()));
        }
        NTFSDriveDB::removeDBFile(m_settings.dbPath, drive.first);
    }
    m_drives.clear();
    publishCounts();
    for (const auto& drive : drives) {
        if (std::unique_ptr<NTFSDriveDB> db = buildDrive(cancel, drive.second, drive.first))
            m_drives[drive.first] = std::move(db);
    }
    publishCounts();
}

void NTFSDB::saveAll() {
    std::unique_lock<IndexLock> locker(m_lock);
    // Every drive is tried, so one unwritable file costs no other drive its index.
    std::exception_ptr failure;
    for (auto& drive : m_drives) {
        try {
            drive.second->save(drive.first);
        } catch (const std::exception& e) {
            Logger::instance()->log(LOG_WARNING, kModule, QString::fromUtf8(e.what()));
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

QString NTFSDB::connectedDriveLetter(std::uint32_t serial) const {
    std::lock_guard<std::mutex> operation(m_operationMutex);
    return connectedDriveLetterLocked(serial);
}

QString NTFSDB::connectedDriveLetterLocked(std::uint32_t serial) const {
    for (const auto& letter : m_letters) {
        if (letter.second == serial)
            return letter.first;
    }
    return QString();
}

void NTFSDB::waitForQueuedWork() {
    m_jobs.waitUntilIdle();
}

void NTFSDB::stopQueuedWork() {
    m_jobs.stop();
}

void NTFSDB::onDriveConnected(const QString& driveLetter) {
    m_jobs.post(
        [this, driveLetter](const std::atomic<bool>& cancel) { driveConnected(cancel, driveLetter); });
}

void NTFSDB::onDriveDisconnected(const QString& driveLetter) {
    m_jobs.post(
        [this, driveLetter](const std::atomic<bool>& cancel) { driveDisconnected(cancel, driveLetter); });
}

void NTFSDB::driveConnected(const std::atomic<bool>& cancel, const QString& drive) {
    // Decided from the mount table alone: a network or pseudo file system is never asked
    // anything (an unreachable server would hang the question).
    if (!NTFSUtils::isNTFSDrive(drive) || NTFSUtils::isNetworkDrive(drive) || NTFSUtils::isSubstDrive(drive))
        return;
    std::lock_guard<std::mutex> operation(m_operationMutex);
    const std::uint32_t serial = NTFSUtils::volumeSerialNumber(drive);
    if (serial == 0)
        return;
    m_letters[drive] = serial;
    runSlotUpdate(cancel);
}

void NTFSDB::driveDisconnected(const std::atomic<bool>& cancel, const QString& drive) {
    std::lock_guard<std::mutex> operation(m_operationMutex);
    if (m_letters.erase(drive) == 0)
        return; // no drive the index knows
    runSlotUpdate(cancel);
}

void NTFSDB::runSlotUpdate(const std::atomic<bool>& cancel) {
    // The work runs on the job thread: nothing may leave it.
    try {
        const IndexingSettings owned = m_settings;
        updateIndexingLocked(&cancel, owned);
    } catch (const std::exception& e) {
        Logger::instance()->log(LOG_WARNING, kModule, QString::fromUtf8(e.what()));
    }
}
