#include "engine/index/DriveSearch.h"

#include "engine/common/FileSearchCancelException.h"
#include "engine/index/NTFSDriveDB.h"
#include "engine/index/NTFSUtils.h"
#include "engine/index/NamePrefilter.h"
#include "engine/index/OrderedScan.h"
#include "engine/query/ExpressionMatcher.h"
#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearchResults.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// Cancellation names the drive's unit and line, as the drive database raised it.
const QString kSource = QStringLiteral("NTFSDriveDB");

using Key = DriveEntries::Key;
using Table = DriveEntries::Table;

} // namespace

// One search: the scope worked out once under the lock, then the ranges of the tables scanned
// side by side (OrderedScan) and their hits appended in range order.
class DriveSearch::Run {
public:
    Run(const NTFSDriveDB& db, FileSearchRequest& request, FileSearchResults& results)
        : db(db), request(request), results(results), subfolders(request.includeSubfolders) {}

    // Resolves the include and exclude folders through the file system (without the drive's
    // lock). False when the drive contributes nothing (no include folder on it, or its root
    // excluded).
    bool resolve() {
        QList<FRN> includeList;
        if (!request.includePath.isEmpty()) {
            bool rootFound = false;
            // An include folder above this drive's mount point holds the whole drive, when the
            // request reaches below its direct children.
            NTFSDriveDB::pathsToFRNs(request.includePath, db.m_drive, &includeList, nullptr, &rootFound,
                                     subfolders);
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
        QList<NTFSDriveDB::FileLink> excludedFileList;
        if (!excludePaths.isEmpty()) {
            bool rootFound = false;
            // An excluded file is one name of it: its other links (in other folders, or under
            // other names) stay.
            NTFSDriveDB::pathsToFRNs(excludePaths, db.m_drive, &excludedFolderList, nullptr, &rootFound,
                                     subfolders, &excludedFileList);
            if (rootFound)
                return false;
        }
        includes.assign(includeList.begin(), includeList.end());
        excludedFolders.assign(excludedFolderList.begin(), excludedFolderList.end());
        excludedFolderKeys.insert(excludedFolders.begin(), excludedFolders.end());
        for (const NTFSDriveDB::FileLink& link : excludedFileList)
            excludedLinks.emplace(link.parent, link.name);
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
                DriveEntries::markParent(folder, bits);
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
        Key from;     // first key of a table range
        Key to;       // key the range ends before, unless `toEnd`
        bool toEnd = false;
        std::size_t first = 0; // candidate range
        std::size_t last = 0;
    };
    struct CachedPath {
        const char* path = nullptr;
        NTFSDriveDB::PathFailure failure = NTFSDriveDB::PathFailure::None;
        bool atParent = false;
    };
    struct Worker {
        std::unique_ptr<ExpressionMatcher> matcher;
        NTFSDriveDB::PathScratch scratch;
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
            for (auto pos = db.m_entries.children().lowerBound({parent, 0});
                 pos.chunk < db.m_entries.children().chunkCount();) {
                const auto& chunk = db.m_entries.children().chunk(pos.chunk);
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
                    Range range{true, true, Key(), Key()};
                    range.first = first;
                    range.last = std::min(folderCandidates.size(), first + kCandidatesPerRange);
                    ranges.push_back(range);
                }
            } else {
                addTableRanges(db.m_entries.folders(), true, false);
            }
        }
        if (limited) {
            // A folder of a few files leaves a few chunks to look at: one range, on this thread
            // alone, costs less than waking the others.
            std::size_t passing = 0;
            for (std::size_t c = 0; c < db.m_entries.files().chunkCount() && passing <= kChunksPerRange; ++c)
                passing += mayHoldChildrenInside(db.m_entries.files().chunk(c)) ? 1 : 0;
            if (passing <= kChunksPerRange) {
                Range range{false, true, Key(), Key()};
                range.toEnd = true;
                ranges.push_back(range);
                threads = ranges.size() <= 2 ? 1 : threads;
                return;
            }
        }
        addTableRanges(db.m_entries.files(), false, limited);
    }

    void addTableRanges(const Table& table, bool folderPass, bool limited) {
        const std::size_t chunks = table.chunkCount();
        for (std::size_t c = 0; c < chunks; c += kChunksPerRange) {
            Range range{folderPass, limited, Key(), Key()};
            range.from = c == 0 ? Key() : table.chunk(c).firstKey();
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
        const auto yield = [&](const Key& next, auto&& resume) {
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
                if (++sinceYield == kYieldInterval && !yield(Key(), [](const Key&) {}))
                    return false;
                int length = 0;
                const DriveEntries::Record* record = db.m_entries.folder(folderCandidates[i]);
                if (record && prefilter->mayMatch(record->name, &length))
                    consider(*record, length, true, worker, out);
            }
            return true;
        }
        const Table& table = range.folderPass ? db.m_entries.folders() : db.m_entries.files();
        Table::Position pos = table.lowerBound(range.from);
        while (pos.chunk < table.chunkCount()) {
            const Table::Chunk& chunk = table.chunk(pos.chunk);
            if (!range.toEnd && !(chunk.records[pos.index].key() < range.to))
                return true;
            if ((range.limited && !mayHoldChildrenInside(chunk)) ||
                !prefilter->chunkMayHold(chunk.summary + 2)) {
                if (!range.toEnd && !(chunk.records[chunk.count - 1].key() < range.to))
                    return true; // the range ends in this chunk
                if (canceled())
                    return false;
                pos = {pos.chunk + 1, 0};
                continue;
            }
            // The range may end inside this chunk.
            int end = chunk.count;
            const bool lastChunk = !range.toEnd && !(chunk.records[chunk.count - 1].key() < range.to);
            if (lastChunk)
                end = chunk.lowerBound(range.to);
            bool moved = false;
            for (int i = pos.index; i < end; ++i) {
                const DriveEntries::Record& record = chunk.records[i];
                if (++sinceYield == kYieldInterval) {
                    if (canceled())
                        return false;
                    bool resumed = false;
                    if (!yield(record.key(), [&](const Key& next) {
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
    bool holds(FRN folder, const DriveEntries::Record& record) const {
        return subfolders ? db.isInFolder(folder, record.frn, FileEntry{record.parent, record.name})
                          : record.parent == folder;
    }

    void consider(const DriveEntries::Record& record, int nameLength, bool folderPass, Worker& worker,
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
        if (!folderPass && !excludedLinks.empty()) {
            const auto links = excludedLinks.equal_range(record.parent);
            for (auto it = links.first; it != links.second; ++it) {
                if (it->second == record.name)
                    return;
            }
        }
        if (const char* path = pathOf(record, worker))
            out.push_back(FileSearchResults::Item{record.name, path, 0});
    }

    // The interned folder path of a hit, built once per parent; null (logged) when the entry
    // must not be shown.
    const char* pathOf(const DriveEntries::Record& record, Worker& worker) {
        if (record.parent == 0)
            return nullptr; // the root itself
        auto found = worker.paths.find(record.parent);
        if (found == worker.paths.end()) {
            CachedPath cached;
            cached.failure = db.parentPath(record.parent, worker.scratch, &cached.atParent);
            if (cached.failure == NTFSDriveDB::PathFailure::None)
                cached.path = intern(worker.scratch.utf8, worker);
            found = worker.paths.emplace(record.parent, cached).first;
        }
        const CachedPath& cached = found->second;
        NTFSDriveDB::PathFailure failure = cached.failure;
        if (!cached.atParent && !db.m_excludedNames.empty() && db.isExcludedName(record.name))
            failure = NTFSDriveDB::PathFailure::Excluded;
        if (failure != NTFSDriveDB::PathFailure::None) {
            NTFSDriveDB::logPathFailure(failure, record.name);
            return nullptr;
        }
        return cached.path;
    }

    // A worker's copy of a path: the bytes of the names on the way, as the file system holds them.
    const char* intern(const QByteArray& bytes, Worker& worker) {
        worker.pathTexts.push_back(bytes);
        return worker.pathTexts.back().constData();
    }

    const NTFSDriveDB& db;
    FileSearchRequest& request;
    FileSearchResults& results;
    const bool subfolders;
    std::vector<FRN> includes;
    std::vector<FRN> excludedFolders;
    std::unordered_set<FRN> excludedFolderKeys;
    std::multimap<FRN, QByteArray> excludedLinks; // excluded files by folder, with their names
    std::unordered_set<FRN> inside;               // parents of what the include folders hold
    std::unordered_set<FRN> excludedBelow;        // parents of what the exclude folders hold
    std::unordered_set<FRN> walkedKeys;           // entries judged by walking their parents
    std::vector<FRN> folderCandidates;            // folders whose parent is inside, ascending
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

void DriveSearch::search(const NTFSDriveDB& db, FileSearchRequest& request, FileSearchResults& results) {
    const auto canceledException = [&request] {
        return FileSearchCancelException(QStringLiteral("Request %1 canceled").arg(request.id), kSource, 415);
    };
    Run run(db, request, results);
    if (!run.resolve())
        return;
    {
        if (!db.m_lock.lock_shared(request.canceled))
            throw canceledException();
        std::shared_lock<IndexLock> locker(db.m_lock, std::adopt_lock);
        if (!run.prepare(locker))
            throw canceledException();
    }
    if (!run.run())
        throw canceledException();
}
