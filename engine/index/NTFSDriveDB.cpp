#include "engine/index/NTFSDriveDB.h"

#include "engine/common/FileSearchCancelException.h"
#include "engine/common/FileUtils.h"
#include "engine/common/Logger.h"
#include "engine/index/ChangeJournal.h"
#include "engine/index/ChangeJournalReader.h"
#include "engine/index/MFTReader.h"
#include "engine/index/NTFSUtils.h"
#include "engine/index/NamePrefilter.h"
#include "engine/index/OrderedScan.h"
#include "engine/query/ExpressionMatcher.h"
#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearchResults.h"
#include "platform/Process.h"
#include "platform/RegularFile.h"
#include "platform/Volume.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <array>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

const QString kSource = QStringLiteral("NTFSDriveDB");
const char* const kModule = "NTFSDriveDB";

// Parent, frn, length, a name of one byte and the folder flag: the smallest record of the file
// (an empty name is damage).
constexpr qint64 kMinRecordSize = 8 + 8 + 4 + 1 + 1;
// Records stored under one holding of the drive's and the pool's locks while a volume is read.
constexpr std::size_t kStoreRun = 4096;
// Longest UTF-8 form of a name that is converted without touching the heap.
constexpr int kStackNameBytes = 3 * 1024 + 1;

// UTF-16 to NUL-terminated UTF-8 into `out` (at least 3 * size + 1 bytes); unpaired surrogates
// become U+FFFD, as QString::toUtf8 does.
int encodeUtf8(const QChar* text, int size, char* out) {
    char* p = out;
    for (int i = 0; i < size; ++i) {
        uint c = text[i].unicode();
        if (c < 0x80) {
            *p++ = char(c);
            continue;
        }
        if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
            *p++ = char(0x80 | (c & 0x3F));
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < size && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(ushort(c), text[++i].unicode());
            *p++ = char(0xF0 | (c >> 18));
            *p++ = char(0x80 | ((c >> 12) & 0x3F));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
            continue;
        }
        if (QChar::isSurrogate(c))
            c = 0xFFFD;
        *p++ = char(0xE0 | (c >> 12));
        *p++ = char(0x80 | ((c >> 6) & 0x3F));
        *p++ = char(0x80 | (c & 0x3F));
    }
    *p = '\0';
    return int(p - out);
}

bool startsWithFolder(const QString& path, const QString& folder) {
    if (folder == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    return path == folder || (path.startsWith(folder) && path.at(folder.size()) == QLatin1Char('/'));
}

// Big-endian reader over a database file, read in blocks by plain reads. The file is never mapped:
// a file truncated while it is read then reads short and is refused, where a mapping would fault.
// Offsets and sizes are 64-bit throughout. `left()` counts from the size the file had when it was
// opened, so a file that grows meanwhile is read no further.
class FileReader {
public:
    // The largest single read: one record's fixed fields and the longest name, with its flag.
    static constexpr int kMaxRead = 8 + 8 + 4 + NTFSDriveDB::MaxNameLength + 1;

    explicit FileReader(QFile& file) : file(file), unread(file.size()) { buffer.resize(kBlockSize); }
    qint64 left() const { return unread + (end - pos); }
    template <typename T>
    bool read(T* value) {
        if (!ensure(int(sizeof(T))))
            return false;
        *value = take<T>();
        return true;
    }
    // The next value, once ensure() has made it readable.
    template <typename T>
    T take() {
        const T value = qFromBigEndian<T>(buffer.data() + pos);
        pos += int(sizeof(T));
        return value;
    }
    // Makes `n` bytes (at most kMaxRead) readable at current(); false when the file ends first.
    bool ensure(int n) {
        if (end - pos >= n)
            return true;
        if (left() < n)
            return false;
        std::memmove(buffer.data(), buffer.data() + pos, std::size_t(end - pos));
        end -= pos;
        pos = 0;
        while (end < n) {
            const qint64 wanted = qMin<qint64>(unread, kBlockSize - end);
            const qint64 got = file.read(buffer.data() + end, wanted);
            if (got <= 0)
                return false; // truncated meanwhile, or a read error
            unread -= got;
            end += int(got);
        }
        return true;
    }
    bool skip(qint64 n) {
        if (n < 0 || left() < n)
            return false;
        const qint64 buffered = end - pos;
        if (n <= buffered) {
            pos += int(n);
            return true;
        }
        pos = end;
        if (!file.seek(file.pos() + (n - buffered)))
            return false;
        unread -= n - buffered;
        return true;
    }
    const char* current() const { return buffer.data() + pos; }

private:
    static constexpr int kBlockSize = 1 << 20;
    static_assert(kMaxRead < kBlockSize, "a record fits in one block");
    QFile& file;
    std::vector<char> buffer;
    qint64 unread; // bytes of the file (as opened) not yet in the buffer
    int pos = 0;
    int end = 0;
};

// Chunked big-endian writer for the database file.
class FileWriter {
public:
    explicit FileWriter(QIODevice* device) : device(device) { buffer.reserve(ChunkSize + 2048); }
    template <typename T>
    void write(T value) {
        char bytes[sizeof(T)];
        qToBigEndian<T>(value, bytes);
        buffer.append(bytes, sizeof(T));
    }
    void writeBytes(const char* data, int size) {
        buffer.append(data, std::size_t(size));
        if (buffer.size() >= ChunkSize)
            flush();
    }
    bool flush() {
        if (!buffer.empty() && device->write(buffer.data(), qint64(buffer.size())) != qint64(buffer.size()))
            ok = false;
        buffer.clear();
        return ok;
    }

private:
    static constexpr std::size_t ChunkSize = 1 << 20;
    QIODevice* device;
    std::string buffer;
    bool ok = true;
};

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
            queueChange(Change::Add, frn, parent, name, isDir);
        },
        Qt::DirectConnection);
    connect(
        m_journal.get(), &ChangeJournal::fileRenamed, this,
        [this](FRN frn, FRN parent, const QString& name, bool isDir) {
            queueChange(Change::Rename, frn, parent, name, isDir);
        },
        Qt::DirectConnection);
    connect(
        m_journal.get(), &ChangeJournal::fileDeleted, this,
        [this](FRN frn, bool isDir) { queueChange(Change::Delete, frn, 0, QString(), isDir); },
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
    m_counts->folders.store(int(m_folders.size()), std::memory_order_relaxed);
    m_counts->files.store(int(m_files.size()), std::memory_order_relaxed);
}

long long NTFSDriveDB::bytesReserved() const {
    std::shared_lock<IndexLock> locker(m_lock);
    return m_folders.bytesReserved() + m_files.bytesReserved() + m_children.bytesReserved();
}

void NTFSDriveDB::forEachEntry(const std::function<void(FRN, const FileEntry&, bool)>& visit) const {
    std::shared_lock<IndexLock> locker(m_lock);
    for (const Table* table : {&m_folders, &m_files}) {
        for (std::size_t c = 0; c < table->chunkCount(); ++c) {
            const Table::Chunk& chunk = table->chunk(c);
            for (int i = 0; i < chunk.count; ++i)
                visit(chunk.records[i].frn, FileEntry{chunk.records[i].parent, chunk.records[i].name},
                      table == &m_folders);
        }
    }
}

void NTFSDriveDB::put(const Record& record, bool isDir) {
    m_changes.fetch_add(1, std::memory_order_relaxed);
    if (!isDir) {
        m_files.insertOrAssign(record);
        return;
    }
    bool replaced = false;
    Record old{};
    m_folders.insertOrAssign(record, &replaced, &old);
    if (replaced && old.parent == record.parent)
        return;
    if (replaced)
        m_children.erase({old.parent, record.frn});
    m_children.insert(Child{record.parent, record.frn});
}

void NTFSDriveDB::remove(FRN frn, bool isDir) {
    m_changes.fetch_add(1, std::memory_order_relaxed);
    if (!isDir) {
        m_files.erase(frn);
        return;
    }
    Record old{};
    if (m_folders.erase(frn, &old))
        m_children.erase({old.parent, frn});
}

void NTFSDriveDB::rebuildChildren() {
    std::vector<Child> children;
    children.reserve(m_folders.size());
    for (std::size_t c = 0; c < m_folders.chunkCount(); ++c) {
        const Table::Chunk& chunk = m_folders.chunk(c);
        for (int i = 0; i < chunk.count; ++i)
            children.push_back(Child{chunk.records[i].parent, chunk.records[i].frn});
    }
    std::sort(children.begin(), children.end(),
              [](const Child& a, const Child& b) { return a.key() < b.key(); });
    m_children.assignSorted(children);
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
    const char* utf8 = stackBuffer;
    int length = 0;
    if (name.size() <= MaxNameLength) {
        length = encodeUtf8(name.constData(), name.size(), stackBuffer);
    } else {
        heapBuffer = name.toUtf8();
        utf8 = heapBuffer.constData();
        length = heapBuffer.size();
    }
    // Interned before the drive's lock is taken: the pool locks on its own, and searches of this
    // drive are not held up by the pool's work.
    const char* pooled = m_pool->intern(utf8, length);
    std::unique_lock<IndexLock> locker(m_lock);
    if (!pooled) {
        Logger::instance()->log(
            LOG_WARNING, kModule,
            QStringLiteral("%1: Got empty name from string pool").arg(QLatin1String(operation)));
        return;
    }
    put(Record{frn, frnParent, pooled}, isDir);
    updateCounts();
}

void NTFSDriveDB::deleteFile(FRN frn, bool isFolder) {
    std::unique_lock<IndexLock> locker(m_lock);
    remove(frn, isFolder);
    updateCounts();
}

void NTFSDriveDB::queueChange(Change::Kind kind, FRN frn, FRN parent, const QString& name, bool isDir) {
    if (kind != Change::Delete && name.isEmpty()) {
        Logger::instance()->log(
            LOG_WARNING, kModule,
            QStringLiteral("%1: Tried to add empty name")
                .arg(kind == Change::Add ? QLatin1String("addFile") : QLatin1String("renameFile")));
        return;
    }
    m_pending.push_back(Change{kind, isDir, frn, parent, name});
}

void NTFSDriveDB::applyPending() {
    if (m_pending.empty())
        return;
    // Names are interned before the drive's lock is taken, so searches wait only for the maps.
    m_pendingNames.assign(m_pending.size(), nullptr);
    {
        char stackBuffer[kStackNameBytes];
        StringPool::Batch pool(*m_pool);
        for (std::size_t i = 0; i < m_pending.size(); ++i) {
            const QString& name = m_pending[i].name;
            if (m_pending[i].kind == Change::Delete)
                continue;
            if (name.size() <= MaxNameLength) {
                const int length = encodeUtf8(name.constData(), name.size(), stackBuffer);
                m_pendingNames[i] = pool.intern(stackBuffer, length);
            } else {
                const QByteArray utf8 = name.toUtf8();
                m_pendingNames[i] = pool.intern(utf8.constData(), utf8.size());
            }
        }
    }
    {
        std::unique_lock<IndexLock> locker(m_lock);
        for (std::size_t i = 0; i < m_pending.size(); ++i) {
            const Change& change = m_pending[i];
            if (change.kind == Change::Delete) {
                remove(change.frn, change.isDir);
                continue;
            }
            if (!m_pendingNames[i])
                continue;
            // A create for a file that is indexed already names it a second time (a hard link,
            // or a create the enumeration saw the result of): the indexed name still exists.
            if (change.kind == Change::Add && !change.isDir && m_files.find(change.frn) != nullptr)
                continue;
            put(Record{change.frn, change.parent, m_pendingNames[i]}, change.isDir);
        }
        updateCounts();
    }
    m_pending.clear();
}

void NTFSDriveDB::setIndexingSettings(const IndexingSettings& settings) {
    m_excludedNames.clear();
    for (const QString& entry : settings.excludePaths) {
        if (entry.contains(QLatin1Char('/')))
            continue; // a path: resolved by the search
        const QByteArray utf8 = entry.toLower().toUtf8();
        m_excludedNames.insert(StringPool::hash(utf8.constData(), utf8.size()));
    }
    m_settings = settings;
}

std::uint32_t NTFSDriveDB::nameHash(const char* name) {
    // FNV-1 over the lower-cased bytes; ASCII names are lower-cased in place of a Unicode round trip.
    std::uint32_t hash = 0x811C9DC5u;
    for (const char* p = name; *p; ++p) {
        uchar c = uchar(*p);
        if (c > 0x7F) {
            const QByteArray lower = QString::fromUtf8(name).toLower().toUtf8();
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
    const std::size_t maxSteps = m_folders.size();
    const char* current = nullptr; // the name below the folder looked up; none for `parent` itself
    FRN key = parent;
    std::size_t length = 0;
    *atParent = true;
    while (key != 0) {
        if (scratch.names.size() >= maxSteps)
            return PathFailure::Cycle;
        const Record* folder = m_folders.find(key);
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
                                QStringLiteral("File %1 has no parent").arg(QString::fromUtf8(name)));
        break;
    case PathFailure::EmptyName:
        Logger::instance()->log(LOG_WARNING, kModule, "Record has an empty name");
        break;
    case PathFailure::Cycle:
        Logger::instance()->log(
            LOG_WARNING, kModule,
            QStringLiteral("File %1 has a cycle of parents").arg(QString::fromUtf8(name)));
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
    return folderPath(entry, scratch) ? QString::fromUtf8(scratch.utf8) : QString();
}

bool NTFSDriveDB::isInFolder(FRN folder, FRN key, const FileEntry& entry) const {
    if (key == folder)
        return false;
    const std::size_t maxSteps = m_folders.size();
    FRN current = entry.parentFRN;
    for (std::size_t steps = 0;; ++steps) {
        if (current == folder)
            return true;
        if (current == 0 || steps > maxSteps)
            return false;
        const Record* it = m_folders.find(current);
        if (!it)
            return false;
        current = it->parent;
    }
}

void NTFSDriveDB::pathsToFRNs(const QStringList& paths, const QString& drive, QList<FRN>* folders,
                              QList<FRN>* files, bool* rootFound, bool aboveCovers) {
    // A path belongs to the volume with the longest mount point above it (nested mounts).
    QStringList mounts;
    if (!platform::logicalDrives(mounts))
        mounts.clear();
    QList<FRN> folderList;
    QList<FRN> fileList;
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
    }
    if (folders)
        *folders = folderList;
    if (files)
        *files = fileList;
}

// One search of the drive: the scope worked out once under the lock, then the ranges of the
// tables scanned side by side (OrderedScan) and their hits appended in range order.
class NTFSDriveDB::SearchRun {
public:
    SearchRun(const NTFSDriveDB& db, FileSearchRequest& request, FileSearchResults& results)
        : db(db), request(request), results(results), subfolders(request.includeSubfolders) {}

    // False when the drive contributes nothing (no include folder on it, or its root excluded).
    // Resolves the include and exclude folders through the file system (without the drive's
    // lock). False when the drive contributes nothing (no include folder on it, or its root
    // excluded).
    bool resolve() {
        QList<FRN> includeList;
        if (!request.includePath.isEmpty()) {
            bool rootFound = false;
            // An include folder above this drive's mount point holds the whole drive, when the
            // request reaches below its direct children.
            pathsToFRNs(request.includePath, db.m_drive, &includeList, nullptr, &rootFound, subfolders);
            if (!rootFound && includeList.isEmpty())
                return false;
            if (rootFound) {
                includeList.clear();
                if (!subfolders)
                    includeList.append(NTFSUtils::fileReferenceNumber(db.m_drive));
            }
        }
        QStringList excludePaths = request.excludePath;
        for (const QString& entry : db.m_settings.excludePaths) {
            if (entry.contains(QLatin1Char('/')))
                excludePaths.append(entry);
        }
        QList<FRN> excludedFolderList;
        QList<FRN> excludedFileList;
        if (!excludePaths.isEmpty()) {
            bool rootFound = false;
            pathsToFRNs(excludePaths, db.m_drive, &excludedFolderList, &excludedFileList, &rootFound,
                        subfolders);
            if (rootFound)
                return false;
        }
        includes.assign(includeList.begin(), includeList.end());
        excludedFolders.assign(excludedFolderList.begin(), excludedFolderList.end());
        excludedFolderKeys.insert(excludedFolders.begin(), excludedFolders.end());
        excludedFiles.insert(excludedFileList.begin(), excludedFileList.end());
        return true;
    }

    // Works out the folders inside and the ranges to scan, under the drive's lock held by
    // `locker`, which lets a waiting writer in while it collects. False when cancelled meanwhile.
    bool prepare(std::shared_lock<IndexLock>& locker) {
        // With subfolders a folder holds what lies below any folder inside it: the folders
        // inside are collected once, and an entry is inside when its parent is one of them. An
        // entry that is itself one of the given folders is judged by walking its parents, as a
        // folder does not hold itself (which a cycle of parents would otherwise make it do).
        if (!includes.empty()) {
            inside.insert(includes.begin(), includes.end());
            if (!collectBelow(includes, subfolders, inside, &folderCandidates, locker))
                return false;
            std::sort(folderCandidates.begin(), folderCandidates.end());
            folderCandidates.erase(std::unique(folderCandidates.begin(), folderCandidates.end()),
                                   folderCandidates.end());
            // A chunk of files may hold a child of a folder inside only when it holds both of
            // that folder's bits; past a few dozen folders any shared bit lets a chunk pass.
            for (FRN folder : inside) {
                std::uint64_t bits[2] = {0, 0};
                markParent(folder, bits);
                insideBits[0] |= bits[0];
                insideBits[1] |= bits[1];
                if (insideMarks.size() <= kMarkedFolders)
                    insideMarks.push_back({bits[0], bits[1]});
            }
        }
        if (!excludedFolders.empty()) {
            excludedBelow.insert(excludedFolders.begin(), excludedFolders.end());
            if (subfolders && !collectBelow(excludedFolders, true, excludedBelow, nullptr, locker))
                return false;
        }
        if (subfolders) {
            walkedKeys.insert(includes.begin(), includes.end());
            walkedKeys.insert(excludedFolders.begin(), excludedFolders.end());
        }
        makeRanges();
        return true;
    }

    // Scans the ranges; false when cancelled.
    bool run() {
        workers.resize(std::size_t(threads));
        // The query is compiled once for the filter, which every thread reads, and that matcher
        // serves the first worker.
        workers[0].matcher =
            std::make_unique<ExpressionMatcher>(request.includeName, request.matchOptions(true));
        prefilter = std::make_unique<NamePrefilter>(*workers[0].matcher);
        outputs.resize(ranges.size());
        return OrderedScan::run(
            ranges.size(),
            [this](std::size_t range, int worker) { return scan(range, workers[std::size_t(worker)]); },
            [this](std::size_t range) {
                std::vector<FileSearchResults::Item>& items = outputs[range];
                // The paths are interned here, one thread at a time, each once per search: the
                // scanning threads never wait for one another on the store's pool.
                for (FileSearchResults::Item& item : items) {
                    const char*& interned = internedPaths[item.path];
                    if (!interned)
                        interned = results.internPath(item.path, int(std::strlen(item.path)));
                    item.path = interned;
                }
                if (ranges[range].folderPass)
                    results.appendDirs(items.data(), items.size());
                else
                    results.appendFiles(items.data(), items.size());
                std::vector<FileSearchResults::Item>().swap(items);
            },
            threads);
    }

private:
    // Entries a range holds when the tables are cut for a whole-drive pass.
    static constexpr std::size_t kChunksPerRange = 64;
    static constexpr std::size_t kCandidatesPerRange = 4096;
    // Folders inside up to which chunks are passed over by each folder's own bits.
    static constexpr std::size_t kMarkedFolders = 64;
    // Records between a name's prefetch and its test.
    static constexpr int kPrefetchDistance = 16;
    // Entries between two looks for a waiting writer.
    static constexpr int kYieldInterval = 256;

    struct Range {
        bool folderPass;
        bool limited; // a pass over the folder candidates, or over the chunks whose summary may hold a folder
                      // inside
        FRN from = 0; // first number of a table range
        FRN to = 0;   // number the range ends before, unless `toEnd`
        bool toEnd = false;
        std::size_t first = 0; // candidate range
        std::size_t last = 0;
    };
    struct CachedPath {
        const char* path = nullptr;
        PathFailure failure = PathFailure::None;
        bool atParent = false;
    };
    struct Worker {
        std::unique_ptr<ExpressionMatcher> matcher;
        PathScratch scratch;
        std::unordered_map<FRN, CachedPath> paths;
        // The worker's copies of the paths it built; they stay put until the search ends, as
        // the rows of ranges not yet handed on point into them.
        std::deque<QByteArray> pathTexts;
        std::uint64_t pathsAt = ~std::uint64_t(0); // the drive's change count the paths were built at
    };

    // Adds to `set` every folder below `roots` (or only their children, without `deep`) and
    // lists the folders whose parent is in the set in `children`. A large subtree is collected
    // in turns with waiting writers (what changes meanwhile is seen as far as it lies ahead).
    // False when cancelled while waiting for the lock again.
    bool collectBelow(const std::vector<FRN>& roots, bool deep, std::unordered_set<FRN>& set,
                      std::vector<FRN>* children, std::shared_lock<IndexLock>& locker) const {
        std::vector<FRN> queue(roots.begin(), roots.end());
        for (std::size_t q = 0; q < queue.size(); ++q) {
            if (q % kYieldInterval == kYieldInterval - 1 && db.m_lock.writerWaiting()) {
                locker.unlock();
                locker.release();
                if (!db.m_lock.lock_shared(request.canceled))
                    return false;
                locker = std::shared_lock<IndexLock>(db.m_lock, std::adopt_lock);
            }
            const FRN parent = queue[q];
            for (auto pos = db.m_children.lowerBound({parent, 0}); pos.chunk < db.m_children.chunkCount();) {
                const auto& chunk = db.m_children.chunk(pos.chunk);
                bool more = true;
                for (int i = pos.index; i < chunk.count; ++i) {
                    if (chunk.records[i].parent != parent) {
                        more = false;
                        break;
                    }
                    const FRN child = chunk.records[i].frn;
                    if (children)
                        children->push_back(child);
                    if (deep && set.insert(child).second)
                        queue.push_back(child);
                }
                if (!more)
                    break;
                pos = {pos.chunk + 1, 0};
            }
        }
        return true;
    }

    void makeRanges() {
        const bool limited = !includes.empty();
        if (request.minSize == -1 && request.maxSize == -1) {
            if (limited) {
                for (std::size_t first = 0; first < folderCandidates.size(); first += kCandidatesPerRange) {
                    Range range{true, true};
                    range.first = first;
                    range.last = std::min(folderCandidates.size(), first + kCandidatesPerRange);
                    ranges.push_back(range);
                }
            } else {
                addTableRanges(db.m_folders, true, false);
            }
        }
        if (limited) {
            // A folder of a few files leaves a few chunks to look at: one range, on this thread
            // alone, costs less than waking the others.
            std::size_t passing = 0;
            for (std::size_t c = 0; c < db.m_files.chunkCount() && passing <= kChunksPerRange; ++c)
                passing += mayHoldChildrenInside(db.m_files.chunk(c)) ? 1 : 0;
            if (passing <= kChunksPerRange) {
                Range range{false, true};
                range.toEnd = true;
                ranges.push_back(range);
                threads = ranges.size() <= 2 ? 1 : threads;
                return;
            }
        }
        addTableRanges(db.m_files, false, limited);
    }

    void addTableRanges(const Table& table, bool folderPass, bool limited) {
        const std::size_t chunks = table.chunkCount();
        for (std::size_t c = 0; c < chunks; c += kChunksPerRange) {
            Range range{folderPass, limited};
            range.from = c == 0 ? 0 : table.chunk(c).firstKey();
            range.toEnd = c + kChunksPerRange >= chunks;
            if (!range.toEnd)
                range.to = table.chunk(c + kChunksPerRange).firstKey();
            ranges.push_back(range);
        }
    }

    bool canceled() const { return request.canceled.load(std::memory_order_relaxed); }

    // Whether the chunk's summary lets it hold an entry whose parent is inside.
    bool mayHoldChildrenInside(const Table::Chunk& chunk) const {
        if (insideMarks.size() > kMarkedFolders)
            return (chunk.summary[0] & insideBits[0]) || (chunk.summary[1] & insideBits[1]);
        for (const auto& bits : insideMarks) {
            if ((chunk.summary[0] & bits[0]) == bits[0] && (chunk.summary[1] & bits[1]) == bits[1])
                return true;
        }
        return false;
    }

    // Takes the drive's lock for reading; false when the request was cancelled meanwhile.
    bool lock(Worker& worker) {
        if (!db.m_lock.lock_shared(request.canceled))
            return false;
        const std::uint64_t changes = db.m_changes.load(std::memory_order_relaxed);
        if (changes != worker.pathsAt) {
            worker.paths.clear(); // folders may have moved or been renamed since
            worker.pathsAt = changes;
        }
        return true;
    }

    bool scan(std::size_t index, Worker& worker) {
        if (!worker.matcher)
            worker.matcher =
                std::make_unique<ExpressionMatcher>(request.includeName, request.matchOptions(true));
        const Range& range = ranges[index];
        std::vector<FileSearchResults::Item>& out = outputs[index];
        // Entries are scanned in runs between two looks at the cancel flag; a range looks first.
        if (canceled() || !lock(worker))
            return false;
        std::shared_lock<IndexLock> locker(db.m_lock, std::adopt_lock);
        int sinceYield = 0;
        // Lets a waiting writer in; the pass goes on from `next`.
        const auto yield = [&](FRN next, auto&& resume) {
            sinceYield = 0;
            if (!db.m_lock.writerWaiting())
                return true;
            locker.unlock();
            locker.release();
            if (!lock(worker))
                return false;
            locker = std::shared_lock<IndexLock>(db.m_lock, std::adopt_lock);
            resume(next);
            return true;
        };
        if (range.folderPass && range.limited) {
            for (std::size_t i = range.first; i < range.last; ++i) {
                if (canceled())
                    return false;
                if (++sinceYield == kYieldInterval && !yield(0, [](FRN) {}))
                    return false;
                int length = 0;
                const Record* record = db.m_folders.find(folderCandidates[i]);
                if (record && prefilter->mayMatch(record->name, &length))
                    consider(*record, length, true, worker, out);
            }
            return true;
        }
        const Table& table = range.folderPass ? db.m_folders : db.m_files;
        Table::Position pos = table.lowerBound(range.from);
        while (pos.chunk < table.chunkCount()) {
            const Table::Chunk& chunk = table.chunk(pos.chunk);
            if (!range.toEnd && !(chunk.records[pos.index].frn < range.to))
                return true;
            if ((range.limited && !mayHoldChildrenInside(chunk)) ||
                !prefilter->chunkMayHold(chunk.summary + 2)) {
                if (!range.toEnd && !(chunk.records[chunk.count - 1].frn < range.to))
                    return true; // the range ends in this chunk
                if (canceled())
                    return false;
                pos = {pos.chunk + 1, 0};
                continue;
            }
            // The range may end inside this chunk.
            int end = chunk.count;
            const bool lastChunk = !range.toEnd && !(chunk.records[chunk.count - 1].frn < range.to);
            if (lastChunk)
                end = chunk.lowerBound(range.to);
            bool moved = false;
            for (int i = pos.index; i < end; ++i) {
                const Record& record = chunk.records[i];
                if (++sinceYield == kYieldInterval) {
                    if (canceled())
                        return false;
                    bool resumed = false;
                    if (!yield(record.frn, [&](FRN next) {
                            pos = table.lowerBound(next);
                            resumed = true;
                        }))
                        return false;
                    if (resumed) {
                        moved = true;
                        break;
                    }
                }
                // The names lie scattered in the pool: the ones a few records ahead are fetched
                // while this one is tested.
                if (i + kPrefetchDistance < end)
                    __builtin_prefetch(chunk.records[i + kPrefetchDistance].name);
                int length = 0;
                if (prefilter->mayMatch(record.name, &length))
                    consider(record, length, range.folderPass, worker, out);
            }
            if (moved)
                continue;
            if (lastChunk)
                return true;
            pos = {pos.chunk + 1, 0};
        }
        return true;
    }

    // Whether `folder` holds the entry by the request's rule, walking its parents.
    bool holds(FRN folder, const Record& record) const {
        return subfolders ? db.isInFolder(folder, record.frn, FileEntry{record.parent, record.name})
                          : record.parent == folder;
    }

    void consider(const Record& record, int nameLength, bool folderPass, Worker& worker,
                  std::vector<FileSearchResults::Item>& out) {
        if (worker.matcher->matchUtf8(record.name, nameLength) != ExpressionMatcher::Match)
            return;
        const bool walked = !walkedKeys.empty() && walkedKeys.count(record.frn) != 0;
        if (!includes.empty()) {
            const bool in = walked ? std::any_of(includes.begin(), includes.end(),
                                                 [&](FRN folder) { return holds(folder, record); })
                                   : inside.count(record.parent) != 0;
            if (!in)
                return;
        }
        if (!excludedFolders.empty()) {
            if (folderPass && excludedFolderKeys.count(record.frn))
                return;
            const bool out = walked ? std::any_of(excludedFolders.begin(), excludedFolders.end(),
                                                  [&](FRN folder) { return holds(folder, record); })
                                    : excludedBelow.count(record.parent) != 0;
            if (out)
                return;
        }
        if (!folderPass && !excludedFiles.empty() && excludedFiles.count(record.frn))
            return;
        if (const char* path = pathOf(record, worker))
            out.push_back(FileSearchResults::Item{record.name, path, 0});
    }

    // The interned folder path of a hit, built once per parent; null (logged) when the entry
    // must not be shown.
    const char* pathOf(const Record& record, Worker& worker) {
        if (record.parent == 0)
            return nullptr; // the root itself
        auto found = worker.paths.find(record.parent);
        if (found == worker.paths.end()) {
            CachedPath cached;
            cached.failure = db.parentPath(record.parent, worker.scratch, &cached.atParent);
            if (cached.failure == PathFailure::None)
                cached.path = intern(worker.scratch.utf8, worker);
            found = worker.paths.emplace(record.parent, cached).first;
        }
        const CachedPath& cached = found->second;
        PathFailure failure = cached.failure;
        if (!cached.atParent && !db.m_excludedNames.empty() && db.isExcludedName(record.name))
            failure = PathFailure::Excluded;
        if (failure != PathFailure::None) {
            logPathFailure(failure, record.name);
            return nullptr;
        }
        return cached.path;
    }

    // A worker's copy of a path, as text in the results reads it: bytes that are no UTF-8 read
    // as U+FFFD there.
    const char* intern(const QByteArray& utf8, Worker& worker) {
        bool ascii = true;
        for (const char c : utf8) {
            if (static_cast<unsigned char>(c) >= 0x80) {
                ascii = false;
                break;
            }
        }
        worker.pathTexts.push_back(ascii ? utf8 : QString::fromUtf8(utf8).toUtf8());
        return worker.pathTexts.back().constData();
    }

    const NTFSDriveDB& db;
    FileSearchRequest& request;
    FileSearchResults& results;
    const bool subfolders;
    std::vector<FRN> includes;
    std::vector<FRN> excludedFolders;
    std::unordered_set<FRN> excludedFolderKeys;
    std::unordered_set<FRN> excludedFiles;
    std::unordered_set<FRN> inside;        // parents of what the include folders hold
    std::unordered_set<FRN> excludedBelow; // parents of what the exclude folders hold
    std::unordered_set<FRN> walkedKeys;    // entries judged by walking their parents
    std::vector<FRN> folderCandidates;     // folders whose parent is inside, ascending
    std::uint64_t insideBits[2] = {0, 0};
    std::vector<std::array<std::uint64_t, 2>> insideMarks; // each folder's bits, for a few folders
    std::vector<Range> ranges;
    std::unique_ptr<NamePrefilter> prefilter;
    int threads = OrderedScan::maxThreads();
    // A worker's copy of a path to the store's interned one; used by the hand-over alone.
    std::unordered_map<const char*, const char*> internedPaths;
    std::vector<std::vector<FileSearchResults::Item>> outputs;
    std::vector<Worker> workers;
};

void NTFSDriveDB::search(FileSearchRequest* request, FileSearchResults* results) {
    if (!request)
        throw FileSearchException("Bad argument", kSource, 362);
    const auto canceledException = [request] {
        return FileSearchCancelException(QStringLiteral("Request %1 canceled").arg(request->id), kSource,
                                         415);
    };
    SearchRun run(*this, *request, *results);
    if (!run.resolve())
        return;
    {
        if (!m_lock.lock_shared(request->canceled))
            throw canceledException();
        std::shared_lock<IndexLock> locker(m_lock, std::adopt_lock);
        if (!run.prepare(locker))
            throw canceledException();
    }
    if (!run.run())
        throw canceledException();
}

QString NTFSDriveDB::dbFilePath(const QString& dbPath, std::uint32_t serial) {
    return dbPath + QStringLiteral("/DB/") + QString::number(serial, 16);
}

void NTFSDriveDB::removeDBFile(const QString& dbPath, std::uint32_t serial) {
    QFile::remove(dbFilePath(dbPath, serial));
}

void NTFSDriveDB::clearTables() {
    std::unique_lock<IndexLock> locker(m_lock);
    m_folders.clear();
    m_files.clear();
    m_children.clear();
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
    FileReader in(file);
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
    // that other drives' writers sharing the pool are not stalled for the whole file.
    constexpr qint32 kRun = 4096;
    for (qint32 start = 0; start < count; start += kRun) {
        if (canceled && canceled->load(std::memory_order_relaxed))
            throw FileSearchCancelException("Canceled", kSource, 255);
        bool damaged = false;
        {
            StringPool::Batch names(*m_pool);
            const qint32 end = count - start > kRun ? start + kRun : count;
            for (qint32 i = start; i < end; ++i) {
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
                const char* pooled = names.intern(bytes, length);
                in.skip(length + 1);
                // Saved files hold each table in ascending order: appended without a search.
                (isFolder ? m_folders : m_files).insertOrAssign(Record{FRN(frn), FRN(parent), pooled});
            }
        }
        if (damaged) {
            Logger::instance()->log(LOG_WARNING, kModule, "Load failed: can't read all records");
            return false;
        }
    }
    rebuildChildren();
    updateCounts();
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
    FileWriter out(&file);
    static const char version[] = {0, 0, 0, 6, 0, '1', 0, '.', 0, '0'};
    out.writeBytes(version, sizeof(version));
    out.write<qint64>(qint64(m_journalInfo.journalID));
    out.write<qint64>(usn);
    out.write<qint32>(qint32(m_folders.size() + m_files.size()));
    const auto writeMap = [&out](const Table& table, bool isFolder) {
        for (std::size_t c = 0; c < table.chunkCount(); ++c) {
            const Table::Chunk& chunk = table.chunk(c);
            for (int i = 0; i < chunk.count; ++i) {
                const Record& record = chunk.records[i];
                const int length = qMin(int(std::strlen(record.name)), MaxNameLength);
                out.write<qint64>(qint64(record.parent));
                out.write<qint64>(qint64(record.frn));
                out.write<qint32>(length);
                out.writeBytes(record.name, length);
                out.write<qint8>(isFolder ? 1 : 0);
            }
        }
    };
    writeMap(m_folders, true);
    writeMap(m_files, false);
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
            (record.isDir ? m_folders : m_files).insertOrAssign(Record{record.frn, record.parent, pooled});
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
            names.resize(offset + std::size_t(name.size()) * 3 + 1);
            const int length = encodeUtf8(name.constData(), name.size(), &names[offset]);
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
        rebuildChildren();
    }
    Logger::instance()->log(LOG_INFO, kModule,
                            QStringLiteral("Reading MFT done in %1 seconds").arg(timer.elapsed() / 1000));
}

void NTFSDriveDB::create(const std::atomic<bool>* canceled) {
    Logger::instance()->log(LOG_INFO, kModule, QStringLiteral("Create DB for %1").arg(m_drive));
    JournalInfo info = m_journalInfo;
    ChangeJournalReader::queryJournal(m_drive, &info);
    m_journalInfo = info;
    readMFT(canceled);
    m_journal->start(info.nextUsn);
}

void NTFSDriveDB::loadOrCreate(const std::atomic<bool>* canceled) {
    if (!load(canceled))
        create(canceled);
    Logger::instance()->log(LOG_INFO, kModule,
                            QStringLiteral("Files count: %1").arg(folderCount() + fileCount()));
}
