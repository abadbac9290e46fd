// What a search of one drive returns, and in which order, checked against a plain model of the
// rules: every folder, then every file, in ascending file number; the name must match, the entry
// must lie in an include folder (as a direct child without subfolders, at any depth with them),
// in no exclude folder, be no excluded file, and have a complete chain of parents none of whose
// names (its own included, the root's not) is an excluded name. The drive is generated with file
// numbers that do not follow the tree, orphans, a cycle, and files that name a file as parent;
// it is searched as filled, after journal-like changes, and while a cancel lands mid-search.

#include "engine/index/NTFSDriveDB.h"

#include "DriveDBTestUtils.h"
#include "engine/common/FileSearchCancelException.h"
#include "engine/query/ExpressionMatcher.h"
#include "platform/ScriptableVolume.h"

#include <QRandomGenerator>
#include <QSet>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <optional>
#include <set>
#include <thread>
#include <vector>

using platform::ScriptableVolume;

namespace {

const QString kDrive = QStringLiteral("/scripted/equal");
constexpr FRN kRoot = 5;

const char* const kWords[] = {"report", "Invoice", "photo", "notes", "backup", "draft", "build", "src", "lib",
                              "test", "Übersicht", "café", "data", "x",
                              // The Kelvin sign and the long s fold onto ASCII letters.
                              "\u212Aey", "Stra\u00DFe", "\u017Fort"};
const char* const kExtensions[] = {".txt", ".pdf", ".JPG", ".cpp", ".h", "", ".tar.gz"};

// The drive as the model sees it: the two maps, keyed by file number.
struct Model {
    struct Entry {
        FRN parent;
        QString name;
    };
    std::map<FRN, Entry> folders;
    std::map<FRN, Entry> files;
};

// A tree of `entries` entries below the root, with file numbers drawn at random (so a parent's
// number may be larger than its children's), plus the damage a drive's file may hold.
Model generate(int entries, quint32 seed) {
    QRandomGenerator random(seed);
    Model model;
    model.folders[kRoot] = {0, kDrive};
    std::set<FRN> used{kRoot};
    const auto freshFrn = [&] {
        for (;;) {
            const FRN frn = 16 + random.bounded(entries * 8);
            if (used.insert(frn).second)
                return frn;
        }
    };
    const auto name = [&](bool folder) {
        QString text = QString::fromUtf8(kWords[random.bounded(int(std::size(kWords)))]);
        if (random.bounded(2))
            text += QLatin1Char("_- "[random.bounded(3)]) +
                    QString::fromUtf8(kWords[random.bounded(int(std::size(kWords)))]);
        text += QString::number(random.bounded(40));
        if (!folder)
            text += QString::fromUtf8(kExtensions[random.bounded(int(std::size(kExtensions)))]);
        return text;
    };
    std::vector<FRN> folders{kRoot};
    for (int i = 0; i < entries; ++i) {
        const bool folder = random.bounded(8) == 0;
        // Mostly below recent folders, so the tree gets deep.
        const std::size_t pick =
            folders.size() - 1 - std::size_t(random.bounded(qMin<int>(int(folders.size()), 12)));
        const FRN parent =
            random.bounded(4) == 0 ? folders[random.bounded(int(folders.size()))] : folders[pick];
        const FRN frn = freshFrn();
        if (folder) {
            model.folders[frn] = {parent, name(true)};
            folders.push_back(frn);
        } else {
            model.files[frn] = {parent, name(false)};
        }
    }
    // Orphans (parent missing), a cycle of folders with a file inside, a file whose parent is a
    // file, and a second entry whose parent is 0 without being the root.
    model.folders[3] = {999999999, QStringLiteral("orphanFolder")};
    model.files[4] = {3, QStringLiteral("insideOrphan.txt")};
    model.folders[6] = {7, QStringLiteral("loopA")};
    model.folders[7] = {6, QStringLiteral("loopB")};
    model.files[8] = {7, QStringLiteral("inLoop.txt")};
    model.files[9] = {model.files.rbegin()->first, QStringLiteral("underAFile.txt")};
    model.folders[10] = {0, QStringLiteral("secondTop")};
    return model;
}

void fill(ScriptableVolume& volume, const Model& model) {
    for (const auto& folder : model.folders) {
        if (folder.first != kRoot)
            volume.addFile(folder.first, folder.second.parent, folder.second.name, true);
    }
    for (const auto& file : model.files)
        volume.addFile(file.first, file.second.parent, file.second.name, false);
}

// The rows a search must return, in order: "D path" for folders, then "F path" for files.
class Oracle {
public:
    Oracle(const Model& model, const ScriptableVolume& volume, const IndexingSettings& settings)
        : m(model), volume(volume) {
        for (const QString& entry : settings.excludePaths) {
            if (!entry.contains(QLatin1Char('/')))
                excludedNames.insert(entry.toLower());
            else
                settingsExcludes << entry;
        }
    }

    QStringList rows(const FileSearchRequest& request) const {
        QStringList out;
        const bool subfolders = request.includeSubfolders;
        QList<FRN> includes;
        if (!request.includePath.isEmpty()) {
            bool root = false;
            resolve(request.includePath, &includes, nullptr, &root);
            if (!root && includes.isEmpty())
                return out;
            if (root)
                includes = subfolders ? QList<FRN>() : QList<FRN>{kRoot};
        }
        QList<FRN> excludedFolders;
        QList<FRN> excludedFiles;
        bool rootExcluded = false;
        resolve(request.excludePath + settingsExcludes, &excludedFolders, &excludedFiles, &rootExcluded);
        if (rootExcluded)
            return out;
        ExpressionMatcher matcher(request.includeName, request.matchOptions(true));
        const auto holds = [&](FRN folder, FRN key, const Model::Entry& entry) {
            return subfolders ? isInFolder(folder, key, entry) : entry.parent == folder;
        };
        const auto pass = [&](const std::map<FRN, Model::Entry>& map, bool folderPass) {
            for (const auto& item : map) {
                const FRN key = item.first;
                const Model::Entry& entry = item.second;
                if (matcher.match(entry.name) != ExpressionMatcher::Match)
                    continue;
                if (!includes.isEmpty() && std::none_of(includes.begin(), includes.end(), [&](FRN folder) {
                        return holds(folder, key, entry);
                    }))
                    continue;
                if (std::any_of(excludedFolders.begin(), excludedFolders.end(), [&](FRN folder) {
                        return (folderPass && key == folder) || holds(folder, key, entry);
                    }))
                    continue;
                if (!folderPass && excludedFiles.contains(key))
                    continue;
                QString path;
                if (folderPath(entry, &path))
                    out << (folderPass ? QStringLiteral("D ") : QStringLiteral("F ")) + path +
                               QLatin1Char('/') + entry.name;
            }
        };
        if (request.minSize == -1 && request.maxSize == -1)
            pass(m.folders, true);
        pass(m.files, false);
        return out;
    }

private:
    // Paths on the drive to numbers, as the volume resolves them.
    void resolve(const QStringList& paths, QList<FRN>* folders, QList<FRN>* files, bool* root) const {
        for (const QString& path : paths) {
            if (path == kDrive) {
                *root = true;
                return;
            }
            if (!path.startsWith(kDrive + QLatin1Char('/')))
                continue;
            bool isFolder = false;
            const FRN frn = volume.fileId(path.mid(kDrive.size() + 1), &isFolder);
            if (frn != 0 && (isFolder || files))
                (isFolder ? folders : files)->append(frn);
        }
    }

    bool isInFolder(FRN folder, FRN key, const Model::Entry& entry) const {
        if (key == folder)
            return false;
        std::set<FRN> seen;
        for (FRN current = entry.parent; seen.insert(current).second;) {
            if (current == folder)
                return true;
            const auto it = m.folders.find(current);
            if (current == 0 || it == m.folders.end())
                return false;
            current = it->second.parent;
        }
        return false; // a cycle that does not pass the folder
    }

    // The path of the entry's folder; false when the entry is not reachable from a top folder (a
    // missing or cyclic parent) or a name on the way is excluded. The top folder's own name is never
    // checked.
    bool folderPath(const Model::Entry& entry, QString* path) const {
        if (entry.parent == 0 || excludedNames.contains(entry.name.toLower()))
            return false;
        const QString* parent = fullPathOf(entry.parent);
        if (!parent)
            return false;
        *path = *parent;
        return true;
    }

    // A folder's full path, worked out once per folder; null when it has none (see folderPath).
    const QString* fullPathOf(FRN folder) const {
        // Up the tree to a folder already worked out, to the top, or to where the chain breaks.
        std::vector<FRN> chain;
        std::set<FRN> seen;
        const QString* known = nullptr;
        bool broken = false;
        for (FRN key = folder;;) {
            const auto done = paths.find(key);
            if (done != paths.end()) {
                known = done->second ? &*done->second : nullptr;
                broken = !done->second;
                break;
            }
            const auto it = m.folders.find(key);
            if (it == m.folders.end() || !seen.insert(key).second) {
                broken = true;
                break;
            }
            chain.push_back(key);
            if (it->second.parent == 0)
                break;
            if (excludedNames.contains(it->second.name.toLower())) {
                broken = true;
                break;
            }
            key = it->second.parent;
        }
        // Back down, top first.
        for (auto key = chain.rbegin(); key != chain.rend(); ++key) {
            auto& slot = paths[*key];
            if (!broken) {
                const Model::Entry& entry = m.folders.at(*key);
                slot = known ? *known + QLatin1Char('/') + entry.name : entry.name;
                known = &*slot;
            }
        }
        return broken ? nullptr : known;
    }

    const Model& m;
    const ScriptableVolume& volume;
    QSet<QString> excludedNames;
    QStringList settingsExcludes;
    mutable std::map<FRN, std::optional<QString>> paths;
};

// The rows of a search in the store's order (folders, then files, as added).
QStringList orderedRows(const FileSearchResults& results) {
    QStringList rows;
    for (int i = 0; i < results.count(); ++i)
        rows << (results.isDir(i) ? QStringLiteral("D ") : QStringLiteral("F ")) + results.fullPath(i);
    return rows;
}

// A folder path of the model's tree (the first folder found with the name at each level).
QString pathOf(const Model& model, FRN frn) {
    QStringList names;
    for (FRN key = frn; key != kRoot;) {
        const auto it = model.folders.count(key) ? model.folders.find(key) : model.files.find(key);
        names.prepend(it->second.name);
        key = it->second.parent;
    }
    return kDrive + QLatin1Char('/') + names.join(QLatin1Char('/'));
}

class NTFSDriveDBSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        volume = ScriptableVolume::mount(kDrive);
        volume->createJournal(0x51, 0);
    }
    void TearDown() override { ScriptableVolume::unmount(kDrive); }

    // Folders of the model with a path the volume resolves to them (the first of equal names),
    // half of them directly below the root (large), half anywhere (mostly small).
    std::vector<FRN> resolvableFolders(const Model& model, std::size_t count) const {
        std::vector<FRN> out;
        for (const bool top : {true, false}) {
            for (const auto& folder : model.folders) {
                if (folder.first == kRoot || folder.first < 16 || (folder.second.parent == kRoot) != top)
                    continue;
                if (out.size() == count / 2 && top)
                    break;
                const QString path = pathOf(model, folder.first);
                bool isFolder = false;
                if (volume->fileId(path.mid(kDrive.size() + 1), &isFolder) == folder.first)
                    out.push_back(folder.first);
                if (out.size() == count)
                    break;
            }
        }
        return out;
    }

    std::shared_ptr<ScriptableVolume> volume;
};

struct Query {
    const char* text;
    int format;
    bool caseSensitive;
};

const Query kQueries[] = {
    {"", 0, false},
    {"report", 0, false},
    {"Invoice", 0, true},
    {"rep*1?.pdf", 0, false},
    {"café;übersicht", 0, false},
    {"draft notes", 0, false},
    {"!x;photo", 0, false},
    {"data", 1, false},
    {"^inv[a-z]+_?\\d*\\.(txt|h)$", 2, false},
    {"report and (pdf or not build)", 3, false},
    {"key", 0, false},
    {"s*t*1?", 0, false},
};

} // namespace

TEST_F(NTFSDriveDBSearchTest, QueriesAndFoldersReturnWhatTheRulesSay) {
    const Model model = generate(20000, 7);
    fill(*volume, model);
    IndexingSettings settings;
    settings.excludePaths = QStringList{QStringLiteral("BACKUP3"), QStringLiteral("übersicht7")};
    auto db = std::make_unique<NTFSDriveDB>(kDrive, nullptr, settings);
    db->create(nullptr);
    const Oracle oracle(model, *volume, settings);

    const std::vector<FRN> folders = resolvableFolders(model, 6);
    ASSERT_GE(folders.size(), 6u);
    QString someFile;
    for (const auto& file : model.files) {
        if (file.first < 16)
            continue; // the damaged entries have no path
        bool isFolder = true;
        const QString path = pathOf(model, file.first);
        if (volume->fileId(path.mid(kDrive.size() + 1), &isFolder) == file.first) {
            someFile = path;
            break;
        }
    }
    ASSERT_FALSE(someFile.isEmpty());
    struct Scope {
        const char* label;
        QStringList include;
        QStringList exclude;
    };
    const Scope scopes[] = {
        {"whole drive", {}, {}},
        {"the root", {kDrive}, {}},
        {"one folder", {pathOf(model, folders[0])}, {}},
        {"two folders, one missing", {pathOf(model, folders[1]), kDrive + QStringLiteral("/gone")}, {}},
        {"nested folders", {pathOf(model, folders[2]), pathOf(model, folders[3])}, {}},
        {"a file as include", {someFile}, {}},
        {"another drive", {QStringLiteral("/elsewhere")}, {}},
        {"excluded folder and file",
         {},
         {pathOf(model, folders[4]), someFile, kDrive + QStringLiteral("/gone")}},
        {"include with an exclude inside", {pathOf(model, folders[5])}, {pathOf(model, folders[5])}},
        {"excluded root", {}, {kDrive}},
    };
    for (const Scope& scope : scopes) {
        for (const bool subfolders : {true, false}) {
            for (const Query& query : kQueries) {
                FileSearchRequest request;
                request.includeName = QString::fromUtf8(query.text);
                request.nameFormat = query.format;
                request.nameCaseSensitive = query.caseSensitive;
                request.includePath = scope.include;
                request.excludePath = scope.exclude;
                request.includeSubfolders = subfolders;
                FileSearchResults results;
                db->search(&request, &results);
                EXPECT_EQ(orderedRows(results), oracle.rows(request))
                    << scope.label << (subfolders ? ", subfolders" : ", no subfolders") << ", query '"
                    << query.text << "'";
            }
        }
    }
    // A size bound leaves the folders out.
    FileSearchRequest sized;
    sized.includeName = QStringLiteral("report");
    sized.maxSize = 10;
    FileSearchResults results;
    db->search(&sized, &results);
    EXPECT_EQ(orderedRows(results), oracle.rows(sized));
}

// The same rules after changes like the journal's: entries added, moved, renamed, turned from
// folder into file, deleted (folders with their contents still there, too).
TEST_F(NTFSDriveDBSearchTest, ChangedDriveStillReturnsWhatTheRulesSay) {
    Model model = generate(12000, 11);
    fill(*volume, model);
    auto db = std::make_unique<NTFSDriveDB>(kDrive, nullptr, IndexingSettings());
    db->create(nullptr);
    QRandomGenerator random(3);
    std::vector<FRN> folderKeys;
    for (const auto& folder : model.folders)
        folderKeys.push_back(folder.first);
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 3000; ++i) {
            const FRN parent = folderKeys[random.bounded(int(folderKeys.size()))];
            const int what = int(random.bounded(5));
            if (what == 0 || what == 1) { // a new entry, or a new name and place for any number
                const FRN frn = 16 + random.bounded(200000);
                const bool isDir = random.bounded(6) == 0;
                const QString name = QStringLiteral("new%1_%2").arg(round).arg(i);
                if (isDir)
                    model.folders[frn] = {parent, name};
                else
                    model.files[frn] = {parent, name};
                if (isDir)
                    folderKeys.push_back(frn);
                what == 0 ? db->addFile(frn, parent, name, isDir) : db->renameFile(frn, parent, name, isDir);
            } else if (what == 2 && !model.files.empty()) {
                const auto it = model.files.lower_bound(16 + random.bounded(200000));
                if (it != model.files.end()) {
                    db->deleteFile(it->first, false);
                    model.files.erase(it);
                }
            } else if (what == 3) { // a folder goes, its contents stay behind
                const auto it = model.folders.lower_bound(16 + random.bounded(200000));
                if (it != model.folders.end()) {
                    db->deleteFile(it->first, true);
                    model.folders.erase(it);
                }
            } else { // delete of an absent number
                db->deleteFile(300000 + random.bounded(1000), random.bounded(2) != 0);
            }
        }
        EXPECT_EQ(db->folderCount(), int(model.folders.size()));
        EXPECT_EQ(db->fileCount(), int(model.files.size()));
        const Oracle oracle(model, *volume, IndexingSettings());
        for (const Query& query : kQueries) {
            FileSearchRequest request;
            request.includeName = QString::fromUtf8(query.text);
            request.nameFormat = query.format;
            request.nameCaseSensitive = query.caseSensitive;
            FileSearchResults results;
            db->search(&request, &results);
            EXPECT_EQ(orderedRows(results), oracle.rows(request))
                << "round " << round << ", query '" << query.text << "'";
        }
    }
}

// A cancel that lands while the rows come in ends the search with the cancel exception; what
// was added by then is the beginning of the whole answer, folders before files.
TEST_F(NTFSDriveDBSearchTest, CancelMidSearchLeavesABeginningOfTheAnswer) {
    const Model model = generate(60000, 5);
    fill(*volume, model);
    auto db = std::make_unique<NTFSDriveDB>(kDrive, nullptr, IndexingSettings());
    db->create(nullptr);
    FileSearchRequest everything;
    const QStringList all = Oracle(model, *volume, IndexingSettings()).rows(everything);
    // The sort that set the cancel reordered the rows: compared as sets.
    const auto sorted = [](QStringList list) {
        list.sort();
        return list;
    };
    const QStringList allSorted = sorted(all);
    // A cancel lands only when the canceller is scheduled before the scan ends, which a loaded
    // machine may deny a few times in a row: tries until three have landed.
    int cancelledMidway = 0;
    for (int attempt = 0; attempt < 30 && cancelledMidway < 3; ++attempt) {
        FileSearchRequest request;
        FileSearchResults results;
        // Once the first rows are in, the cancel is set from inside the store's lock (a sort's
        // key reader), which holds the next rows back a moment while the scan goes on.
        results.setKeyReader([&](const QString&, ColumnType) {
            if (!request.canceled.exchange(true))
                QThread::msleep(20);
            return qint64(0);
        });
        std::atomic<bool> done{false};
        std::thread canceler([&] {
            while (!done && results.totalCount() == 0)
                std::this_thread::yield();
            if (!done)
                results.sort(ColumnType::Size, false);
        });
        bool threw = false;
        try {
            db->search(&request, &results);
        } catch (const FileSearchCancelException&) {
            threw = true;
        }
        done = true;
        canceler.join();
        const QStringList rows = orderedRows(results);
        const FileSearchResults::Counts counts = results.counts();
        if (!threw) {
            EXPECT_EQ(sorted(rows), allSorted);
            continue;
        }
        ++cancelledMidway;
        const int allDirs = int(all.filter(QRegExp(QStringLiteral("^D "))).size());
        // Folders found are the first folders of the answer; files only once every folder is in.
        EXPECT_EQ(sorted(rows.mid(0, counts.dirs)), sorted(all.mid(0, counts.dirs))) << attempt;
        if (counts.files > 0) {
            EXPECT_EQ(counts.dirs, allDirs) << attempt;
            EXPECT_EQ(sorted(rows.mid(counts.dirs)), sorted(all.mid(allDirs, counts.files))) << attempt;
        }
        EXPECT_LT(rows.size(), all.size()) << attempt;
    }
    EXPECT_GT(cancelledMidway, 0) << "no cancel landed while the search ran";
}
