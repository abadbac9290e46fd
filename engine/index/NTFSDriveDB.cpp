#include "engine/index/NTFSDriveDB.h"

#include "engine/common/FileSearchCancelException.h"
#include "engine/common/FileUtils.h"
#include "engine/common/Logger.h"
#include "engine/index/ChangeJournal.h"
#include "engine/index/ChangeJournalReader.h"
#include "engine/index/DriveFileReader.h"
#include "engine/index/DriveFileWriter.h"
#include "engine/index/DriveSearch.h"
#include "engine/index/MFTReader.h"
#include "engine/index/NTFSUtils.h"
#include "platform/ByteNameCodec.h"
#include "platform/Process.h"
#include "platform/RegularFile.h"
#include "platform/Volume.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const QString kSource = QStringLiteral("NTFSDriveDB");
const char* const kModule = "NTFSDriveDB";

// Parent, frn, length, a name of one byte and the folder flag: the smallest record of the file
// (an empty name is damage).
constexpr qint64 kMinRecordSize = 8 + 8 + 4 + 1 + 1;
// Records stored under one holding of the drive's and the pool's locks while a volume is read.
constexpr std::size_t kStoreRun = 4096;
// Longest byte form of a name that is converted without touching the heap.
constexpr int kStackNameBytes = 3 * NTFSDriveDB::MaxNameLength;

// The bytes of `name` (through the name codec, so kept bytes come back as they were): in `stack`
// (kStackNameBytes bytes) when it fits, else in `heap`. Sets `*length`.
const char* nameBytes(const QString& name, char* stack, QByteArray& heap, int* length) {
    if (name.size() <= NTFSDriveDB::MaxNameLength) {
        *length = platform::ByteNameCodec::encode(name.constData(), name.size(), stack);
        return stack;
    }
    heap = QFile::encodeName(name);
    *length = heap.size();
    return heap.constData();
}

bool startsWithFolder(const QString& path, const QString& folder) {
    if (folder == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    return path == folder || (path.startsWith(folder) && path.at(folder.size()) == QLatin1Char('/'));
}

} // namespace

NTFSDriveDB::NTFSDriveDB(const QString& drive, std::shared_ptr<StringPool> pool,
                         const IndexingSettings& settings)
    : m_drive(drive) {
    Logger::instance()->log(LOG_INFO, kModule, QStringLiteral("Init DB for drive %1").arg(drive));
    m_pool = pool ? std::move(pool) : std::make_shared<StringPool>();
    setIndexingSettings(settings);
    m_journal = std::make_unique<ChangeJournal>();
    m_journal->setReader(drive, new ChangeJournalReader(drive));
    ChangeJournalReader::queryJournal(drive, &m_journalInfo);
    // On the monitor thread: the records of a batch wait for its end and are applied together.
    connect(
        m_journal.get(), &ChangeJournal::fileAdded, this,
        [this](FRN frn, FRN parent, const QString& name, bool isDir) {
            queueChange(Change{Change::Add, isDir, frn, parent, name, 0, QString()});
        },
        Qt::DirectConnection);
    connect(
        m_journal.get(), &ChangeJournal::fileRenamed, this,
        [this](FRN frn, FRN parent, const QString& name, bool isDir) {
            queueChange(Change{Change::Rename, isDir, frn, parent, name, 0, QString()});
        },
        Qt::DirectConnection);
    connect(
        m_journal.get(), &ChangeJournal::fileMoved, this,
        [this](FRN frn, FRN oldParent, const QString& oldName, FRN parent, const QString& name, bool isDir) {
            queueChange(Change{Change::Move, isDir, frn, parent, name, oldParent, oldName});
        },
        Qt::DirectConnection);
    connect(
        m_journal.get(), &ChangeJournal::nameRemoved, this,
        [this](FRN frn, FRN parent, const QString& name, bool isDir) {
            queueChange(Change{Change::RemoveName, isDir, frn, parent, name, 0, QString()});
        },
        Qt::DirectConnection);
    connect(
        m_journal.get(), &ChangeJournal::fileDeleted, this,
        [this](FRN frn, bool isDir) {
            queueChange(Change{Change::Delete, isDir, frn, 0, QString(), 0, QString()});
        },
        Qt::DirectConnection);
    connect(m_journal.get(), &ChangeJournal::batchEnded, this, &NTFSDriveDB::applyPending,
            Qt::DirectConnection);
    connect(m_journal.get(), &ChangeJournal::failed, this, &NTFSDriveDB::journalFailed, Qt::DirectConnection);
}

NTFSDriveDB::~NTFSDriveDB() {
    m_journal->stop();
    m_journal.reset();
}

int NTFSDriveDB::folderCount() const {
    return m_counts->folders.load(std::memory_order_relaxed);
}

int NTFSDriveDB::fileCount() const {
    return m_counts->files.load(std::memory_order_relaxed);
}

void NTFSDriveDB::updateCounts() {
    m_counts->folders.store(int(m_entries.folders().size()), std::memory_order_relaxed);
    m_counts->files.store(int(m_entries.files().size()), std::memory_order_relaxed);
}

long long NTFSDriveDB::bytesReserved() const {
    std::shared_lock<IndexLock> locker(m_lock);
    return m_entries.bytesReserved();
}

void NTFSDriveDB::forEachEntry(const std::function<void(FRN, const FileEntry&, bool)>& visit) const {
    std::shared_lock<IndexLock> locker(m_lock);
    for (const DriveEntries::Table* table : {&m_entries.folders(), &m_entries.files()}) {
        for (std::size_t c = 0; c < table->chunkCount(); ++c) {
            const DriveEntries::Table::Chunk& chunk = table->chunk(c);
            for (int i = 0; i < chunk.count; ++i)
                visit(chunk.records[i].frn, FileEntry{chunk.records[i].parent, chunk.records[i].name},
                      table == &m_entries.folders());
        }
    }
}

void NTFSDriveDB::addFile(FRN frn, FRN frnParent, const QString& name, bool isDir) {
    store(frn, frnParent, name, isDir, "addFile");
}

void NTFSDriveDB::renameFile(FRN frn, FRN frnParent, const QString& name, bool isDir) {
    store(frn, frnParent, name, isDir, "renameFile");
}

void NTFSDriveDB::store(FRN frn, FRN frnParent, const QString& name, bool isDir, const char* operation) {
    if (name.isEmpty()) {
        Logger::instance()->log(LOG_WARNING, kModule,
                                QStringLiteral("%1: Tried to add empty name").arg(QLatin1String(operation)));
        return;
    }
    char stackBuffer[kStackNameBytes];
    QByteArray heapBuffer;
    int length = 0;
    const char* bytes = nameBytes(name, stackBuffer, heapBuffer, &length);
    // Interned before the drive's lock is taken: the pool locks on its own, and searches of this
    // drive are not held up by the pool's work.
    const char* pooled = m_pool->intern(bytes, length);
    std::unique_lock<IndexLock> locker(m_lock);
    if (!pooled) {
        Logger::instance()->log(
            LOG_WARNING, kModule,
            QStringLiteral("%1: Got empty name from string pool").arg(QLatin1String(operation)));
        return;
    }
    m_changes.fetch_add(1, std::memory_order_relaxed);
    if (isDir)
        m_entries.putFolder(frn, frnParent, pooled);
    else
        m_entries.setFileName(frn, frnParent, pooled);
    updateCounts();
}

void NTFSDriveDB::deleteFile(FRN frn, bool isFolder) {
    std::unique_lock<IndexLock> locker(m_lock);
    m_changes.fetch_add(1, std::memory_order_relaxed);
    if (isFolder)
        m_entries.removeFolder(frn);
    else
        m_entries.removeFile(frn);
    updateCounts();
}

void NTFSDriveDB::queueChange(Change change) {
    if (change.kind != Change::Delete && change.name.isEmpty()) {
        Logger::instance()->log(
            LOG_WARNING, kModule,
            QStringLiteral("%1: Tried to add empty name")
                .arg(change.kind == Change::Add ? QLatin1String("addFile") : QLatin1String("renameFile")));
        return;
    }
    m_pending.push_back(std::move(change));
}

const char* NTFSDriveDB::intern(StringPool::Batch& pool, const QString& name) {
    char stackBuffer[kStackNameBytes];
    QByteArray heapBuffer;
    int length = 0;
    const char* bytes = nameBytes(name, stackBuffer, heapBuffer, &length);
    return pool.intern(bytes, length);
}

void NTFSDriveDB::apply(const Change& change, const char* name, const char* oldName) {
    m_replayCheck.noteRecord(change.frn, change.parent, name, change.oldParent, oldName);
    if (change.kind == Change::Delete) {
        if (change.isDir)
            m_entries.removeFolder(change.frn);
        else
            m_entries.removeFile(change.frn);
        return;
    }
    if (!name)
        return;
    if (change.isDir) {
        // A folder has one name: every record that names it sets it (a folder has no links).
        if (change.kind != Change::RemoveName)
            m_entries.putFolder(change.frn, change.parent, name);
        return;
    }
    if (change.kind == Change::Add)
        m_entries.addFileName(change.frn, change.parent, name);
    else if (change.kind == Change::RemoveName)
        m_entries.removeFileName(change.frn, change.parent, name);
    else if (change.kind == Change::Move && oldName)
        m_entries.moveFileName(change.frn, change.oldParent, oldName, change.parent, name);
    else // a rename whose old name is not known
        m_entries.renameFile(change.frn, change.parent, name);
}

void NTFSDriveDB::applyPending(USN nextUsn) {
    if (!m_pending.empty()) {
        applyRecords();
        m_pending.clear();
    }
    if (m_replayCheck.lookUpDue(nextUsn))
        checkRenamedOver(nextUsn);
    if (m_replayCheck.goneDue(nextUsn))
        removeGone();
}

void NTFSDriveDB::applyRecords() {
    // Names are interned before the drive's lock is taken, so searches wait only for the tables.
    m_pendingNames.assign(m_pending.size(), nullptr);
    m_pendingOldNames.assign(m_pending.size(), nullptr);
    {
        StringPool::Batch pool(*m_pool);
        for (std::size_t i = 0; i < m_pending.size(); ++i) {
            const Change& change = m_pending[i];
            if (change.kind == Change::Delete)
                continue;
            m_pendingNames[i] = intern(pool, change.name);
            if (change.kind == Change::Move && !change.oldName.isEmpty())
                m_pendingOldNames[i] = intern(pool, change.oldName);
        }
    }
    {
        std::unique_lock<IndexLock> locker(m_lock);
        m_changes.fetch_add(1, std::memory_order_relaxed);
        for (std::size_t i = 0; i < m_pending.size(); ++i)
            apply(m_pending[i], m_pendingNames[i], m_pendingOldNames[i]);
        updateCounts();
    }
    if (!m_replayCheck.collecting())
        return;
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        const Change& change = m_pending[i];
        if (!change.isDir && (change.kind == Change::Move || change.kind == Change::Rename) &&
            m_pendingNames[i])
            m_replayCheck.noteRenamed(change.parent, m_pendingNames[i]);
    }
}

void NTFSDriveDB::checkRenamedOver(USN appliedUsn) {
    const std::vector<ReplayCheck::Name> names = m_replayCheck.takeNames();
    std::vector<ReplayCheck::Held> held;
    if (!names.empty()) {
        // The index's entries of those names, with their folders' paths (this thread alone writes).
        std::shared_lock<IndexLock> locker(m_lock);
        PathScratch scratch;
        const DriveEntries::Table& files = m_entries.files();
        for (std::size_t c = 0; c < files.chunkCount(); ++c) {
            const DriveEntries::Table::Chunk& chunk = files.chunk(c);
            for (int i = 0; i < chunk.count; ++i) {
                const DriveEntries::Record& record = chunk.records[i];
                if (!std::binary_search(names.begin(), names.end(),
                                        std::make_pair(record.parent, record.name)))
                    continue;
                bool atParent = false;
                if (parentPath(record.parent, scratch, &atParent) == PathFailure::None)
                    held.push_back(ReplayCheck::Held{record.frn, record.parent, record.name,
                                                     QFile::decodeName(scratch.utf8)});
            }
        }
    }
    m_replayCheck.lookUp(m_drive, held, appliedUsn);
}

void NTFSDriveDB::removeGone() {
    const std::vector<ReplayCheck::Gone> gone = m_replayCheck.takeGone();
    std::unique_lock<IndexLock> locker(m_lock);
    m_changes.fetch_add(1, std::memory_order_relaxed);
    for (const ReplayCheck::Gone& entry : gone)
        m_entries.removeFileName(entry.frn, entry.parent, entry.name);
    updateCounts();
}

void NTFSDriveDB::setIndexingSettings(const IndexingSettings& settings) {
    std::set<std::uint32_t> excludedNames;
    for (const QString& entry : settings.excludePaths) {
        if (entry.contains(QLatin1Char('/')))
            continue; // a path: resolved by the search
        const QByteArray bytes = QFile::encodeName(entry.toLower());
        excludedNames.insert(StringPool::hash(bytes.constData(), bytes.size()));
    }
    // The monitor thread reads the names while it applies the journal's changes.
    std::unique_lock<IndexLock> locker(m_lock);
    m_excludedNames.swap(excludedNames);
    m_settings = settings;
}

std::uint32_t NTFSDriveDB::nameHash(const char* name) {
    // FNV-1 over the lower-cased bytes; ASCII names are lower-cased in place of a Unicode round trip.
    std::uint32_t hash = 0x811C9DC5u;
    for (const char* p = name; *p; ++p) {
        uchar c = uchar(*p);
        if (c > 0x7F) {
            const QByteArray lower = QFile::encodeName(QFile::decodeName(name).toLower());
            return StringPool::hash(lower.constData(), lower.size());
        }
        if (c >= 'A' && c <= 'Z')
            c = uchar(c + ('a' - 'A'));
        hash = (hash * 16777619u) ^ c;
    }
    return hash;
}

bool NTFSDriveDB::isExcludedName(const char* name) const {
    return m_excludedNames.count(nameHash(name)) != 0;
}

NTFSDriveDB::PathFailure NTFSDriveDB::parentPath(FRN parent, PathScratch& scratch, bool* atParent) const {
    scratch.names.clear();
    const bool testNames = !m_excludedNames.empty();
    const std::size_t maxSteps = m_entries.folders().size();
    const char* current = nullptr; // the name below the folder looked up; none for `parent` itself
    FRN key = parent;
    std::size_t length = 0;
    *atParent = true;
    while (key != 0) {
        if (scratch.names.size() >= maxSteps)
            return PathFailure::Cycle;
        const DriveEntries::Record* folder = m_entries.folder(key);
        if (!folder)
            return PathFailure::NoParent;
        if (!folder->name)
            return PathFailure::EmptyName;
        if (current && testNames && isExcludedName(current))
            return PathFailure::Excluded;
        *atParent = false;
        scratch.names.push_back(folder->name);
        length += std::strlen(folder->name) + 1;
        current = folder->name;
        key = folder->parent;
    }
    scratch.utf8.clear();
    scratch.utf8.reserve(int(length));
    for (auto it = scratch.names.rbegin(); it != scratch.names.rend(); ++it) {
        if (!scratch.utf8.isEmpty() && !scratch.utf8.endsWith('/'))
            scratch.utf8.append('/');
        scratch.utf8.append(*it);
    }
    return PathFailure::None;
}

void NTFSDriveDB::logPathFailure(PathFailure failure, const char* name) {
    switch (failure) {
    case PathFailure::NoParent:
        Logger::instance()->log(LOG_WARNING, kModule,
                                QStringLiteral("File %1 has no parent").arg(QFile::decodeName(name)));
        break;
    case PathFailure::EmptyName:
        Logger::instance()->log(LOG_WARNING, kModule, "Record has an empty name");
        break;
    case PathFailure::Cycle:
        Logger::instance()->log(
            LOG_WARNING, kModule,
            QStringLiteral("File %1 has a cycle of parents").arg(QFile::decodeName(name)));
        break;
    case PathFailure::Excluded:
        Logger::instance()->log(LOG_DEBUG, kModule, "Excluding the object");
        break;
    case PathFailure::None:
        break;
    }
}

bool NTFSDriveDB::folderPath(const FileEntry& entry, PathScratch& scratch) const {
    if (entry.parentFRN == 0)
        return false; // the root itself
    bool atParent = false;
    PathFailure failure = parentPath(entry.parentFRN, scratch, &atParent);
    // The entry's own name is tested once its parent is found, before the names above.
    if (!atParent && !m_excludedNames.empty() && isExcludedName(entry.name))
        failure = PathFailure::Excluded;
    logPathFailure(failure, entry.name);
    return failure == PathFailure::None;
}

QString NTFSDriveDB::buildPath(const FileEntry& entry) const {
    PathScratch scratch;
    return folderPath(entry, scratch) ? QFile::decodeName(scratch.utf8) : QString();
}

bool NTFSDriveDB::isInFolder(FRN folder, FRN key, const FileEntry& entry) const {
    if (key == folder)
        return false;
    const std::size_t maxSteps = m_entries.folders().size();
    FRN current = entry.parentFRN;
    for (std::size_t steps = 0;; ++steps) {
        if (current == folder)
            return true;
        if (current == 0 || steps > maxSteps)
            return false;
        const DriveEntries::Record* it = m_entries.folder(current);
        if (!it)
            return false;
        current = it->parent;
    }
}

void NTFSDriveDB::pathsToFRNs(const QStringList& paths, const QString& drive, QList<FRN>* folders,
                              QList<FRN>* files, bool* rootFound, bool aboveCovers,
                              QList<FileLink>* fileLinks) {
    // A path belongs to the volume with the longest mount point above it (nested mounts).
    QStringList mounts;
    if (!platform::logicalDrives(mounts))
        mounts.clear();
    QList<FRN> folderList;
    QList<FRN> fileList;
    QList<FileLink> linkList;
    FRN rootFRN = 0;
    for (const QString& raw : paths) {
        const QString path = QDir::cleanPath(raw);
        if (aboveCovers && path != drive && startsWithFolder(drive, path)) {
            if (rootFound)
                *rootFound = true;
            return;
        }
        if (!startsWithFolder(path, drive))
            continue;
        if (rootFRN == 0)
            rootFRN = NTFSUtils::fileReferenceNumber(drive);
        bool nested = false;
        for (const QString& mount : mounts) {
            if (mount.size() > drive.size() && startsWithFolder(mount, drive) &&
                startsWithFolder(path, mount)) {
                nested = true;
                break;
            }
        }
        if (nested)
            continue;
        bool isDir = false;
        const FRN frn = NTFSUtils::fileReferenceNumber(path, &isDir);
        if (frn == 0)
            continue;
        if (frn == rootFRN) {
            if (rootFound)
                *rootFound = true;
            return;
        }
        (isDir ? folderList : fileList).append(frn);
        if (!isDir && fileLinks) {
            const QString folder = FileUtils::directoryName(path);
            linkList.append(
                FileLink{NTFSUtils::fileReferenceNumber(folder.isEmpty() ? QStringLiteral("/") : folder),
                         QFile::encodeName(FileUtils::fileName(path))});
        }
    }
    if (folders)
        *folders = folderList;
    if (files)
        *files = fileList;
    if (fileLinks)
        *fileLinks = linkList;
}

void NTFSDriveDB::search(FileSearchRequest* request, FileSearchResults* results) {
    if (!request)
        throw FileSearchException("Bad argument", kSource, 362);
    DriveSearch::search(*this, *request, *results);
}

QString NTFSDriveDB::dbFilePath(const QString& dbPath, std::uint32_t serial) {
    return dbPath + QStringLiteral("/DB/") + QString::number(serial, 16);
}

void NTFSDriveDB::removeDBFile(const QString& dbPath, std::uint32_t serial) {
    QFile::remove(dbFilePath(dbPath, serial));
}

void NTFSDriveDB::clearTables() {
    std::unique_lock<IndexLock> locker(m_lock);
    m_entries.clear();
    m_changes.fetch_add(1, std::memory_order_relaxed);
    updateCounts();
}

bool NTFSDriveDB::load(const std::atomic<bool>* canceled) {
    QElapsedTimer timer;
    timer.start();
    const QString path = dbFilePath(m_settings.dbPath, NTFSUtils::volumeSerialNumber(m_drive));
    // Only a regular file is read, opened without waiting: a FIFO or device in its place would
    // block the load or feed it without end.
    QFile file;
    if (!platform::openRegularFile(path, file)) {
        if (QFileInfo::exists(path) && !platform::isRegularFile(path))
            Logger::instance()->log(LOG_WARNING, kModule,
                                    QStringLiteral("Skip loading: %1 is not a regular file").arg(path));
        return false;
    }
    USN lastUsn = 0;
    if (!parseFile(file, canceled, &lastUsn)) {
        clearTables();
        return false;
    }
    file.close();
    Logger::instance()->log(
        LOG_INFO, kModule,
        QStringLiteral("Loading disk %1 done in %2 seconds").arg(m_drive).arg(timer.elapsed() / 1000));
    m_journal->start(lastUsn);
    return true;
}

bool NTFSDriveDB::parseFile(QFile& file, const std::atomic<bool>* canceled, USN* lastUsn) {
    DriveFileReader in(file);
    quint32 versionBytes = 0;
    qint64 journalId = 0;
    qint64 usn = 0;
    qint32 count = 0;
    // A null version string is stored as 0xFFFFFFFF and has no bytes.
    if (!in.read(&versionBytes) || (versionBytes != 0xFFFFFFFFu && !in.skip(versionBytes)) ||
        !in.read(&journalId) || !in.read(&usn)) {
        Logger::instance()->log(LOG_WARNING, kModule, "Load failed: can't read all records");
        return false;
    }
    if (JournalID(journalId) != m_journalInfo.journalID) {
        Logger::instance()->log(LOG_INFO, kModule, "Skip loading: change journal id changed");
        return false;
    }
    if (usn < m_journalInfo.firstUsn) {
        Logger::instance()->log(LOG_INFO, kModule, "Skip loading: records are missing");
        return false;
    }
    // A count the file cannot hold is a damaged file, refused before anything is read.
    if (!in.read(&count) || count < 0 || qint64(count) > in.left() / kMinRecordSize) {
        Logger::instance()->log(LOG_WARNING, kModule, "Load failed: can't read all records");
        return false;
    }
    // Room is made ahead only for the records the disk actually stores: a sparse file claims any
    // count its length allows while holding nothing but holes.
    const qint64 stored = platform::storedSize(file);
    m_pool->reserve(int(qMin<qint64>(count, (stored < 0 ? in.left() : stored) / kMinRecordSize)));
    std::unique_lock<IndexLock> locker(m_lock);
    // The pool's lock is held for runs of records rather than per name; the runs are short so
    // that other drives' writers sharing the pool are not stalled for the whole file. Within a run
    // the records are read in groups: each name is hashed and the place of the pool's index where
    // its look-up starts is fetched while the rest of the group is read, so that the look-ups of
    // a group wait on memory together rather than one after the other.
    constexpr qint32 kRun = 4096;
    constexpr int kGroup = 16;
    constexpr int kGroupBytes = kGroup * (8 + 8 + 4 + MaxNameLength + 1);
    static_assert(kGroupBytes <= DriveFileReader::MaxRead, "a group is read into the buffer at once");
    struct Pending {
        FRN frn;
        FRN parent;
        StringPool::Prepared name; // points into the reader's buffer
        bool isFolder;
    };
    Pending group[kGroup];
    for (qint32 start = 0; start < count; start += kRun) {
        if (canceled && canceled->load(std::memory_order_relaxed))
            throw FileSearchCancelException("Canceled", kSource, 255);
        bool damaged = false;
        {
            StringPool::Batch names(*m_pool);
            const qint32 end = count - start > kRun ? start + kRun : count;
            for (qint32 first = start; first < end && !damaged; first += kGroup) {
                // The bytes of the whole group made readable at once: the buffer does not move
                // until the group is stored. A short read shows at the record it cuts.
                in.ensure(int(qMin<qint64>(in.left(), kGroupBytes)));
                const int size = int(qMin<qint32>(kGroup, end - first));
                int read = 0;
                for (; read < size; ++read) {
                    if (!in.ensure(8 + 8 + 4)) {
                        damaged = true; // reported once the pool's lock is released
                        break;
                    }
                    const qint64 parent = in.take<qint64>();
                    const qint64 frn = in.take<qint64>();
                    const qint32 length = in.take<qint32>();
                    if (length < 1 || length > MaxNameLength || !in.ensure(length + 1)) {
                        damaged = true;
                        break;
                    }
                    // A NUL inside a name ends it; a name that ends before its first byte is damage.
                    const char* bytes = in.current();
                    const qint8 isFolder = qint8(bytes[length]);
                    if (bytes[0] == '\0') {
                        damaged = true;
                        break;
                    }
                    group[read] = Pending{FRN(frn), FRN(parent), names.prepare(bytes, length), isFolder != 0};
                    in.skip(length + 1);
                }
                // Saved files hold each table in ascending order: appended without a search.
                for (int k = 0; k < read; ++k)
                    m_entries.bulkAdd(
                        DriveEntries::Record{group[k].frn, group[k].parent, names.intern(group[k].name)},
                        group[k].isFolder);
            }
        }
        if (damaged) {
            Logger::instance()->log(LOG_WARNING, kModule, "Load failed: can't read all records");
            return false;
        }
    }
    m_entries.finishBulk();
    updateCounts();
    locker.unlock();
    m_pool->fit(); // reserved for every record: names that repeat took less
    *lastUsn = usn;
    return true;
}

void NTFSDriveDB::save(std::uint32_t serial) {
    const USN usn = m_journal->stop();
    std::unique_lock<IndexLock> locker(m_lock);
    QElapsedTimer timer;
    timer.start();
    const QString path = dbFilePath(m_settings.dbPath, serial);
    FileUtils::makePath(FileUtils::directoryName(path));
    // Written beside the old file and renamed over it once complete, so that a save cut short
    // leaves the previous file (or none), never a truncated one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileSearchException("Failed to create a file", kSource, 292);
    DriveFileWriter out(&file);
    static const char version[] = {0, 0, 0, 6, 0, '1', 0, '.', 0, '0'};
    out.writeBytes(version, sizeof(version));
    out.write<qint64>(qint64(m_journalInfo.journalID));
    out.write<qint64>(usn);
    out.write<qint32>(qint32(m_entries.folders().size() + m_entries.files().size()));
    const auto writeMap = [&out](const DriveEntries::Table& table, bool isFolder) {
        for (std::size_t c = 0; c < table.chunkCount(); ++c) {
            const DriveEntries::Table::Chunk& chunk = table.chunk(c);
            for (int i = 0; i < chunk.count; ++i) {
                const DriveEntries::Record& record = chunk.records[i];
                const int length = qMin(int(std::strlen(record.name)), MaxNameLength);
                out.write<qint64>(qint64(record.parent));
                out.write<qint64>(qint64(record.frn));
                out.write<qint32>(length);
                out.writeBytes(record.name, length);
                out.write<qint8>(isFolder ? 1 : 0);
            }
        }
    };
    writeMap(m_entries.folders(), true);
    writeMap(m_entries.files(), false);
    if (!out.flush() || !file.commit()) {
        Logger::instance()->log(LOG_ERROR, kModule,
                                QStringLiteral("Saving %1 failed: %2").arg(path, file.errorString()));
        throw FileSearchException("Failed to write a file", kSource, 292);
    }
    Logger::instance()->log(
        LOG_INFO, kModule,
        QStringLiteral("Saving disk %1 done in %2 seconds").arg(m_drive).arg(timer.elapsed() / 1000));
}

USN NTFSDriveDB::stopMonitoring() {
    return m_journal->stop();
}

void NTFSDriveDB::readMFT(const std::atomic<bool>* canceled) {
    QElapsedTimer timer;
    timer.start();
    MFTReader reader;
    // Records are stored in runs: one holding of the drive's lock and one of the pool's for many
    // names, in place of three lock holdings per name. Searches see each run whole; the journal
    // starts only after the enumeration, so nothing else writes the maps meanwhile.
    struct Pending {
        FRN frn;
        FRN parent;
        std::size_t offset; // of the name's UTF-8 bytes in `names`
        int length;
        bool isDir;
    };
    std::vector<Pending> pending;
    pending.reserve(kStoreRun);
    std::string names;
    names.reserve(kStoreRun * 32);
    const auto flush = [&] {
        std::unique_lock<IndexLock> locker(m_lock);
        StringPool::Batch pool(*m_pool);
        for (const Pending& record : pending) {
            const char* pooled = pool.intern(names.data() + record.offset, record.length);
            m_entries.bulkAdd(DriveEntries::Record{record.frn, record.parent, pooled}, record.isDir);
        }
        updateCounts();
        pending.clear();
        names.clear();
    };
    // Direct: the drive database may belong to another thread than the one reading.
    connect(
        &reader, &MFTReader::fileFound, this,
        [&](FRN frn, FRN frnParent, const QString& name, bool isDir) {
            if (name.isEmpty()) {
                Logger::instance()->log(LOG_WARNING, kModule, "addFile: Tried to add empty name");
                return;
            }
            const std::size_t offset = names.size();
            names.resize(offset + std::size_t(name.size()) * 3);
            const int length = platform::ByteNameCodec::encode(name.constData(), name.size(), &names[offset]);
            names.resize(offset + std::size_t(length));
            pending.push_back(Pending{frn, frnParent, offset, length, isDir});
            if (pending.size() == kStoreRun)
                flush();
        },
        Qt::DirectConnection);
    reader.read(m_drive, canceled);
    flush();
    {
        std::unique_lock<IndexLock> locker(m_lock);
        m_entries.finishBulk();
    }
    m_pool->fit(); // the table doubled as the names came: down to what they need
    Logger::instance()->log(LOG_INFO, kModule,
                            QStringLiteral("Reading MFT done in %1 seconds").arg(timer.elapsed() / 1000));
}

void NTFSDriveDB::create(const std::atomic<bool>* canceled) {
    Logger::instance()->log(LOG_INFO, kModule, QStringLiteral("Create DB for %1").arg(m_drive));
    JournalInfo info = m_journalInfo;
    ChangeJournalReader::queryJournal(m_drive, &info);
    m_journalInfo = info;
    readMFT(canceled);
    // The records made while the volume was read are replayed over it: the moment the reading
    // ended (or later) is where the replay is over.
    JournalInfo end = info;
    ChangeJournalReader::queryJournal(m_drive, &end);
    m_replayCheck.start(end.nextUsn > info.nextUsn ? end.nextUsn : 0);
    m_journal->start(info.nextUsn);
}

void NTFSDriveDB::loadOrCreate(const std::atomic<bool>* canceled) {
    if (!load(canceled))
        create(canceled);
    Logger::instance()->log(LOG_INFO, kModule,
                            QStringLiteral("Files count: %1").arg(folderCount() + fileCount()));
}
