#include "engine/index/NTFSDB.h"

#include "engine/common/FileSearchException.h"
#include "engine/common/Logger.h"
#include "engine/index/DriveConnectionNotifier.h"
#include "engine/index/NTFSDriveDB.h"
#include "engine/index/NTFSUtils.h"
#include "engine/index/StringPool.h"

#include <exception>

namespace {

const char* const kModule = "NTFSDB";

// Emits `updateFinished` however the bracketed change ends.
class UpdateBracket {
public:
    explicit UpdateBracket(NTFSDB* db) : m_db(db) { emit m_db->updateStarted(); }
    ~UpdateBracket() { emit m_db->updateFinished(); }
    UpdateBracket(const UpdateBracket&) = delete;
    UpdateBracket& operator=(const UpdateBracket&) = delete;

private:
    NTFSDB* m_db;
};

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
    // No mount report may reach the slots while the drives go away.
    m_notifier.reset();
    std::lock_guard<std::mutex> operation(m_operationMutex);
    {
        std::shared_lock<std::shared_mutex> locker(m_lock);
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
    std::unique_lock<std::shared_mutex> locker(m_lock);
    m_drives.clear();
}

void NTFSDB::search(FileSearchRequest* request, FileSearchResults* results) {
    std::shared_lock<std::shared_mutex> locker(m_lock);
    for (auto& drive : m_drives)
        drive.second->search(request, results);
}

void NTFSDB::objectCounts(std::map<QString, int>& counts) {
    std::shared_lock<std::shared_mutex> locker(m_lock);
    for (auto& drive : m_drives)
        counts[drive.second->driveLetter()] = drive.second->folderCount() + drive.second->fileCount();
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
    QList<std::uint32_t> add;
    for (std::uint32_t serial : m_settings.indexDrives) {
        if (!m_settings.noIndexDrives.contains(serial) && !add.contains(serial) &&
            m_drives.find(serial) == m_drives.end())
            add.append(serial);
    }
    QList<std::uint32_t> remove;
    QList<std::uint32_t> drop;
    {
        std::shared_lock<std::shared_mutex> locker(m_lock);
        for (const auto& drive : m_drives) {
            const auto letter = m_letters.find(drive.second->driveLetter());
            const bool connected = letter != m_letters.end() && letter->second == drive.first;
            if (!connected || !m_settings.indexDrives.contains(drive.first))
                remove.append(drive.first);
        }
        for (std::uint32_t serial : m_settings.noIndexDrives) {
            if (m_drives.find(serial) != m_drives.end() && !drop.contains(serial))
                drop.append(serial);
        }
    }
    if (!add.isEmpty() || !remove.isEmpty() || !drop.isEmpty())
        updateDrivesLocked(cancel, add, remove, drop);

    // Mount reports of unrelated file systems come often; they must not wait for the searches
    // in progress only to hand over the settings the drives already hold.
    if (m_settings != m_handedSettings) {
        std::unique_lock<std::shared_mutex> locker(m_lock);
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

void NTFSDB::updateDrivesLocked(const std::atomic<bool>* cancel, const QList<std::uint32_t>& add,
                                const QList<std::uint32_t>& remove, const QList<std::uint32_t>& drop) {
    std::unique_lock<std::shared_mutex> locker(m_lock);
    UpdateBracket bracket(this);
    for (std::uint32_t serial : add) {
        const QString drive = connectedDriveLetterLocked(serial);
        if (drive.isEmpty() || m_drives.find(serial) != m_drives.end())
            continue;
        if (std::unique_ptr<NTFSDriveDB> db = buildDrive(cancel, drive, serial))
            m_drives[serial] = std::move(db);
    }
    for (std::uint32_t serial : remove) {
        auto it = m_drives.find(serial);
        if (it == m_drives.end())
            continue;
        it->second->save(serial);
        m_drives.erase(it);
    }
    for (std::uint32_t serial : drop)
        m_drives.erase(serial);
}

std::unique_ptr<NTFSDriveDB> NTFSDB::buildDrive(const std::atomic<bool>* cancel, const QString& drive,
                                                std::uint32_t serial) {
    try {
        auto db = std::make_unique<NTFSDriveDB>(drive, m_pool, m_settings);
        db->loadOrCreate(cancel);
        // A volume unmounted while it was read may have ended the enumeration early, and that
        // looks like the end of the table: keep no index that could be saved incomplete. The
        // serial stays listed, so the drive is read again when it returns.
        if (NTFSUtils::volumeSerialNumber(drive) != serial) {
            Logger::instance()->log(LOG_WARNING, kModule,
                                    QStringLiteral("Drive %1 disappeared while it was read").arg(drive));
            return nullptr;
        }
        return db;
    } catch (const std::exception& e) {
        Logger::instance()->log(LOG_WARNING, kModule, QString::fromUtf8(e.what()));
        return nullptr;
    }
}

void NTFSDB::rebuildIndex(const std::atomic<bool>* cancel) {
    std::lock_guard<std::mutex> operation(m_operationMutex);
    std::unique_lock<std::shared_mutex> locker(m_lock);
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
    for (const auto& drive : drives) {
        if (std::unique_ptr<NTFSDriveDB> db = buildDrive(cancel, drive.second, drive.first))
            m_drives[drive.first] = std::move(db);
    }
}

void NTFSDB::saveAll() {
    std::unique_lock<std::shared_mutex> locker(m_lock);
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

void NTFSDB::onDriveConnected(const QString& driveLetter) {
    std::lock_guard<std::mutex> operation(m_operationMutex);
    const std::uint32_t serial = NTFSUtils::volumeSerialNumber(driveLetter);
    // A bind mount shows a folder of a volume that is mounted elsewhere too, under the same
    // serial; it must not become the name of that volume's drive.
    if (serial != 0 && !NTFSUtils::isSubstDrive(driveLetter))
        m_letters[driveLetter] = serial;
    runSlotUpdate();
}

void NTFSDB::onDriveDisconnected(const QString& driveLetter) {
    std::lock_guard<std::mutex> operation(m_operationMutex);
    m_letters.erase(driveLetter);
    runSlotUpdate();
}

void NTFSDB::runSlotUpdate() {
    // The slot runs from the event loop: nothing may leave it.
    const std::atomic<bool> neverCanceled{false};
    try {
        const IndexingSettings owned = m_settings;
        updateIndexingLocked(&neverCanceled, owned);
    } catch (const std::exception& e) {
        Logger::instance()->log(LOG_WARNING, kModule, QString::fromUtf8(e.what()));
    }
}
