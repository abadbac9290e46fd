#include "engine/search/FileSearchResults.h"

#include "engine/search/ItemOrder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QTextCodec>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace {

using Category = FileSearchResults::Category;

const QList<Category> categories = {
    {"Document", "doc;txt"},
    {"Picture", "png"},
    {"Trailing", "txt;"},
};

// The full paths of every row under the current filter.
QStringList rows(const FileSearchResults& results) {
    QStringList paths;
    for (int row = 0; row < results.count(); ++row)
        paths << results.fullPath(row);
    return paths;
}

void addFiles(FileSearchResults& results, const QStringList& names, const QString& path = "/d") {
    for (const QString& name : names)
        results.addFile(name, path, 0);
}

} // namespace

TEST(FileSearchResultsTest, AllRowsShowFoldersFirst) {
    FileSearchResults results;
    EXPECT_EQ(results.count(), 0);
    results.sort(ColumnType::Name, false); // nothing to do
    results.addDir(QStringLiteral("A"), "/r");
    results.addDir(QStringLiteral("B"), "/r");
    results.addFile(QStringLiteral("x"), "/r/A", 2);
    results.addFile(QStringLiteral("y"), "/", 0);

    EXPECT_EQ(results.count(), 4);
    EXPECT_EQ(results.totalCount(), 4);
    EXPECT_EQ(results.fullPath(1), QStringLiteral("/r/B"));
    EXPECT_EQ(results.fullPath(3), QStringLiteral("/y")); // the root is not doubled
    EXPECT_TRUE(results.isDir(1));
    EXPECT_FALSE(results.isDir(2));

    int count = -1;
    EXPECT_EQ(results.fullPath(2, &count), QStringLiteral("/r/A/x"));
    EXPECT_EQ(count, 2);
    count = -1;
    results.fullPath(0, &count);
    EXPECT_EQ(count, -1); // a folder row leaves the receiver alone
    EXPECT_EQ(results.fullPath(4), QString());
    EXPECT_EQ(results.fullPath(-1), QString());
    EXPECT_EQ(results.dirFullPath(0), QStringLiteral("/r/A"));
    EXPECT_EQ(results.fileFullPath(1), QStringLiteral("/y"));

    results.setTypeFilter(1, categories);
    EXPECT_EQ(rows(results), (QStringList{"/r/A", "/r/B"}));
    EXPECT_EQ(results.totalCount(), 4);
}

TEST(FileSearchResultsTest, CategoryFilterShowsFilesOfItsExtensions) {
    const QStringList names = {"a.doc", "b.TXT", "c.png", "d.PNG", "README", "e.", "f.txt.bak", "g.pngx"};
    const struct {
        int filter;
        QStringList shown;
    } cases[] = {
        {2, {"a.doc", "b.TXT"}},
        {3, {"c.png", "d.PNG"}},
        {4, {"b.TXT", "e."}}, // the empty extension matches a name ending in "."
        {9, {}},              // beyond the category list
    };
    for (const auto& c : cases) {
        FileSearchResults results;
        results.addDir(QStringLiteral("folder"), "/d");
        addFiles(results, names.mid(0, 4));
        results.setTypeFilter(c.filter, categories); // rebuilt from what is there
        addFiles(results, names.mid(4));             // and kept up while appending
        QStringList expected;
        for (const QString& name : c.shown)
            expected << "/d/" + name;
        EXPECT_EQ(rows(results), expected) << "filter " << c.filter;
        EXPECT_EQ(results.count(), c.shown.size());
        EXPECT_EQ(results.totalCount(), 1 + names.size());
        for (int row = 0; row < results.count(); ++row)
            EXPECT_FALSE(results.isDir(row));
        EXPECT_FALSE(results.isDir(0));
    }
}

TEST(FileSearchResultsTest, RemoveAndRenameUnderACategoryFilterReachTheFullList) {
    FileSearchResults results;
    addFiles(results, {"one.txt", "skip.png", "two.doc", "three.txt", "four.txt"});
    results.setTypeFilter(2, categories);
    ASSERT_EQ(results.count(), 4);
    results.remove({2, 0}); // three.txt and one.txt, in any order given
    EXPECT_EQ(rows(results), (QStringList{"/d/two.doc", "/d/four.txt"}));
    results.rename(1, QStringLiteral("renamed.txt"));
    EXPECT_EQ(rows(results), (QStringList{"/d/two.doc", "/d/renamed.txt"}));

    results.setTypeFilter(0, categories);
    EXPECT_EQ(rows(results), (QStringList{"/d/skip.png", "/d/two.doc", "/d/renamed.txt"}));

    results.remove({-1, 7}); // out of range: ignored
    results.rename(9, QStringLiteral("x"));
    EXPECT_EQ(results.count(), 3);
}

TEST(FileSearchResultsTest, FindFileComparesInternedPointers) {
    StringPool index;
    const char* name = index.intern("shared.txt");
    FileSearchResults results;
    results.addDir(QStringLiteral("dir"), "/a");
    results.addFile(name, "/a", 0);
    results.addFile(name, "/b", 0);
    results.addFile(QStringLiteral("shared.txt"), "/a", 0); // same text, the store's own pool
    EXPECT_EQ(results.fullPath(2), QStringLiteral("/b/shared.txt"));

    EXPECT_EQ(results.findFile(index.intern("other.txt"), "/a"), -1);
    // The filtered row is found in the full list by its very pointers: the copy in "/b".
    results.setTypeFilter(2, categories);
    results.remove({1});
    results.setTypeFilter(0, categories);
    EXPECT_EQ(rows(results), (QStringList{"/a/dir", "/a/shared.txt", "/a/shared.txt"}));
}

TEST(FileSearchResultsTest, SortsByEveryTextColumn) {
    const struct {
        ColumnType column;
        bool descending;
        QStringList expected; // file names in order
    } cases[] = {
        {ColumnType::Name, false, {"a.TXT", "b", "b.txt", "C", "d.Png"}},
        {ColumnType::Name, true, {"d.Png", "C", "b.txt", "b", "a.TXT"}},
        {ColumnType::Type, false, {"b", "C", "d.Png", "a.TXT", "b.txt"}},
        {ColumnType::Path, false, {"d.Png", "b.txt", "C", "a.TXT", "b"}},
        {ColumnType::Matches, true, {"a.TXT", "b", "C", "b.txt", "d.Png"}},
    };
    for (const auto& c : cases) {
        FileSearchResults results;
        results.addFile(QStringLiteral("C"), "/Q", 3);
        results.addFile(QStringLiteral("b.txt"), "/n", 2);
        results.addFile(QStringLiteral("a.TXT"), "/z", 5);
        results.addFile(QStringLiteral("d.Png"), "/M", 1);
        results.addFile(QStringLiteral("b"), "/Z2", 4);
        results.sort(c.column, c.descending);
        QStringList names;
        for (int row = 0; row < results.count(); ++row)
            names << results.fullPath(row).section('/', -1);
        if (c.column == ColumnType::Type) {
            // Equal types may come in either order: compare the sequence of types.
            for (QString& name : names)
                name = name.contains('.') ? name.section('.', -1).toLower() : QString();
            QStringList expected;
            for (const QString& name : c.expected)
                expected << (name.contains('.') ? name.section('.', -1).toLower() : QString());
            EXPECT_EQ(names, expected);
        } else {
            EXPECT_EQ(names, c.expected) << "column " << int(c.column) << " descending " << c.descending;
        }
    }
}

// The sort ranks precomputed keys; its order must be that of QString::compare ignoring case, also
// beyond ASCII.
TEST(FileSearchResultsTest, NameOrderIsThatOfCaseInsensitiveCompare) {
    const QStringList names = {
        "Zebra", "ärger", "Ärger2", "apfel", "Ωmega", "ωmega", "straße", "STRASSE", "İstanbul", "istanbul",
        "\xf0\x90\x90\x80", "\xf0\x90\x90\xa8", "_x", "~y", "a", "A", "", "Ǆ", "ǆ", "résumé", "RESUME",
        // Longer starts than the sort keeps with each key.
        "IMG_20190612_123456_b.jpg", "img_20190612_123456_A.JPG", "IMG_20190612_12345",
        "IMG_20190612_1234ä.jpg", "IMG_20190612_1234Ä", "IMG_20190612_1234z",
        // Differing only after the 24th byte, in ASCII and beyond it.
        "Holiday_2019_Seaside_Trip_b", "holiday_2019_seaside_trip_A", "Holiday_2019_Seaside_Trip",
        "Holiday_2019_Seaside_TripÄ", "Holiday_2019_Seaside_Tripz", "Holiday_2019_Seaside_TriP_ä",
        "Ärger_über_Öl_und_Äpfel_b", "ärger_über_öl_und_äpfel_A", "Ärger_über_Öl_und_Äpfel"};
    for (bool descending : {false, true}) {
        FileSearchResults results;
        for (const QString& name : names)
            results.addFile(name, "/n", 0);
        results.sort(ColumnType::Name, descending);
        for (int row = 1; row < results.count(); ++row) {
            const QString before = results.fullPath(row - 1).mid(3);
            const QString after = results.fullPath(row).mid(3);
            const int order = QString::compare(before, after, Qt::CaseInsensitive);
            EXPECT_TRUE(descending ? order >= 0 : order <= 0)
                << before.toStdString() << " / " << after.toStdString() << " descending " << descending;
        }
    }
}

TEST(FileSearchResultsTest, ManyNamesSharedWithTheIndexSortInOrder) {
    StringPool index;
    FileSearchResults results;
    // Enough that the sort makes its keys and sorts in pieces on several threads and merges them;
    // every seventh name is not ASCII, so its key is decoded apart from the others.
    for (int i = 0; i < 70000; ++i) {
        const QByteArray start = i % 7 ? "N" : (i % 14 ? "\xc3\x84" : "\xc3\xa4"); // "Ä", "ä"
        const QByteArray name = start + QByteArray::number((i * 7919) % 2500) + (i % 2 ? ".a" : ".B");
        results.addFile(index.intern(name.constData()), QStringLiteral("/p%1").arg(i % 1500), 0);
    }
    for (ColumnType column : {ColumnType::Name, ColumnType::Path}) {
        results.sort(column, false);
        const int part = column == ColumnType::Name ? -1 : -2;
        for (int row = 1; row < results.count(); ++row) {
            const QString before = results.fullPath(row - 1).section('/', part, part);
            const QString after = results.fullPath(row).section('/', part, part);
            ASSERT_LE(QString::compare(before, after, Qt::CaseInsensitive), 0) << before.toStdString();
        }
    }
    EXPECT_EQ(results.count(), 70000);
}

TEST(FileSearchResultsTest, SortsFoldersAndTheShownFileList) {
    FileSearchResults results;
    results.addDir(QStringLiteral("y"), "/");
    results.addDir(QStringLiteral("X"), "/");
    addFiles(results, {"b.png", "a.png", "c.txt"});
    results.setTypeFilter(3, categories);
    results.sort(ColumnType::Name, false); // only the filtered list
    EXPECT_EQ(rows(results), (QStringList{"/d/a.png", "/d/b.png"}));
    results.setTypeFilter(1, categories);
    EXPECT_EQ(rows(results), (QStringList{"/y", "/X"}));
    results.sort(ColumnType::Name, false); // folders only
    results.setTypeFilter(0, categories);
    EXPECT_EQ(rows(results), (QStringList{"/X", "/y", "/d/b.png", "/d/a.png", "/d/c.txt"}));
}

// A viewer keeps its selection on the same items by the order the sort reports.
TEST(FileSearchResultsTest, SortTellsWhereEachItemCameFrom) {
    FileSearchResults results;
    results.addDir(QStringLiteral("y"), "/");
    results.addDir(QStringLiteral("X"), "/");
    addFiles(results, {"b.png", "c.txt", "a.png"});
    results.setKeyReader([](const QString& path, ColumnType) { return qint64(path.size()); });
    const struct {
        int filter;
        ColumnType column;
        bool descending;
    } sorts[] = {{0, ColumnType::Name, false},
                 {0, ColumnType::Size, true},
                 {0, ColumnType::Matches, false},
                 {3, ColumnType::Name, true},
                 {1, ColumnType::Type, false}};
    for (const auto& sort : sorts) {
        results.setTypeFilter(sort.filter, categories);
        const QStringList before = rows(results);
        std::vector<int> dirOrder{99};
        std::vector<int> fileOrder{99};
        results.sort(sort.column, sort.descending, &dirOrder, &fileOrder);
        const QStringList after = rows(results);
        const int dirs = sort.filter < 2 ? 2 : 0;
        EXPECT_EQ(dirOrder.size(), std::size_t(dirs)) << int(sort.column);
        EXPECT_EQ(fileOrder.size(), std::size_t(sort.filter == 1 ? 0 : after.size() - dirs))
            << int(sort.column);
        for (int i = 0; i < dirs; ++i)
            EXPECT_EQ(after.at(i), before.at(dirOrder[std::size_t(i)])) << int(sort.column);
        for (std::size_t i = 0; i < fileOrder.size(); ++i)
            EXPECT_EQ(after.at(dirs + int(i)), before.at(dirs + fileOrder[i])) << int(sort.column);
    }
}

TEST(FileSearchResultsTest, SortsBySizeAndTimeFromTheFileSystem) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FileSearchResults results;
    for (const auto& [name, size] : {std::pair{"mid", 20}, {"big", 300}, {"small", 1}}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
        file.close();
        results.addFile(QString::fromLatin1(name), dir.path(), 0);
    }
    results.addFile(QStringLiteral("gone"), dir.path(), 0); // size 0, null times
    results.sort(ColumnType::Size, false);
    EXPECT_EQ(results.fullPath(0), dir.filePath("gone"));
    EXPECT_EQ(results.fullPath(1), dir.filePath("small"));
    EXPECT_EQ(results.fullPath(3), dir.filePath("big"));
    results.sort(ColumnType::Modified, true);
    EXPECT_EQ(results.fullPath(3), dir.filePath("gone"));
}

// Reading size or times per comparison under the store's lock costs a file-system call per
// comparison, and a file that changes during the sort makes the order inconsistent.
TEST(FileSearchResultsTest, SortKeysAreReadOncePerSortNotPerComparison) {
    FileSearchResults results;
    for (int i = 0; i < 200; ++i)
        results.addFile(QString::number((i * 37) % 200), "/k", 0);
    QHash<QString, int> reads;
    int changing = 0;
    results.setKeyReader([&](const QString& path, ColumnType column) {
        EXPECT_EQ(column, ColumnType::Created);
        ++reads[path];
        ++changing; // a file that changes between reads
        return path.section('/', -1).toLongLong() * 1000 + changing % 2;
    });
    results.sort(ColumnType::Created, false);
    EXPECT_EQ(reads.size(), 200);
    for (auto it = reads.cbegin(); it != reads.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
    for (int row = 0; row < 200; ++row)
        ASSERT_EQ(results.fullPath(row), "/k/" + QString::number(row));
}

// A folder row renamed in place left the rows beneath it pointing into the old folder.
TEST(FileSearchResultsTest, RenamingAFolderRowUpdatesTheRowsBeneathIt) {
    FileSearchResults results;
    results.addDir(QStringLiteral("a"), "/");
    results.addDir(QStringLiteral("b"), "/a");
    results.addDir(QStringLiteral("ab"), "/");
    results.addFile(QStringLiteral("x"), "/a", 0);
    results.addFile(QStringLiteral("y.txt"), "/a/b", 0);
    results.addFile(QStringLiteral("z"), "/ab", 0); // a sibling sharing the prefix stays
    results.rename(0, QStringLiteral("c"));
    EXPECT_EQ(rows(results), (QStringList{"/c", "/c/b", "/ab", "/c/x", "/c/b/y.txt", "/ab/z"}));

    results.rename(1, QStringLiteral("e")); // a folder deeper down
    results.setTypeFilter(2, categories);
    EXPECT_EQ(rows(results), (QStringList{"/c/e/y.txt"}));
}

// Under filter 0 a folder appended during a search moves every file row down; a viewer that only
// appends rows at its end then shows the files one row off, and remove and rename by row hit the
// wrong file. With the folder and file counts read together, the viewer inserts the new folder
// rows behind the old ones and its rows are the store's rows.
TEST(FileSearchResultsTest, RemoveAndRenameByRowActOnTheRowTheViewerShows) {
    FileSearchResults results;
    QStringList shown; // the viewer's rows
    FileSearchResults::Counts seen;
    auto refresh = [&] {
        const FileSearchResults::Counts now = results.counts();
        for (int i = seen.dirs; i < now.dirs; ++i)
            shown.insert(i, results.fullPath(i));
        for (int i = seen.files; i < now.files; ++i)
            shown.append(results.fullPath(now.dirs + i));
        seen = now;
    };
    results.addDir(QStringLiteral("A"), "/s");
    results.addFile(QStringLiteral("x"), "/s", 0);
    results.addFile(QStringLiteral("y"), "/s", 0);
    refresh();
    results.addDir(QStringLiteral("B"), "/s"); // the search goes on
    results.addFile(QStringLiteral("z"), "/s", 0);
    refresh();
    ASSERT_EQ(shown, (QStringList{"/s/A", "/s/B", "/s/x", "/s/y", "/s/z"}));
    EXPECT_EQ(shown, rows(results));

    const int yRow = shown.indexOf("/s/y");
    results.rename(yRow, QStringLiteral("y2"));
    EXPECT_EQ(results.fullPath(yRow), QStringLiteral("/s/y2"));
    const int xRow = shown.indexOf("/s/x");
    results.remove({xRow});
    EXPECT_EQ(rows(results), (QStringList{"/s/A", "/s/B", "/s/y2", "/s/z"}));

    results.setTypeFilter(2, categories);
    const FileSearchResults::Counts filtered = results.counts();
    EXPECT_EQ(filtered.dirs, 0);
    EXPECT_EQ(filtered.files, 0);
    results.setTypeFilter(1, categories);
    EXPECT_EQ(results.counts().dirs, 2);
    EXPECT_EQ(results.counts().files, 0);
}

TEST(FileSearchResultsTest, EngineThreadsAppendWhileTheViewerReads) {
    FileSearchResults results;
    StringPool index;
    constexpr int PerThread = 3000;
    std::atomic<int> running{2};
    auto writer = [&](int id) {
        for (int i = 0; i < PerThread; ++i) {
            const QString name = QStringLiteral("f%1_%2.txt").arg(id).arg(i);
            if (i % 10 == 0)
                results.addDir(index.intern(name.toUtf8().constData()), "/w");
            else
                results.addFile(name, QStringLiteral("/w/%1").arg(i % 7), 1);
        }
        --running;
    };
    std::thread a(writer, 0);
    std::thread b(writer, 1);
    while (running > 0) {
        const FileSearchResults::Counts c = results.counts();
        if (c.dirs + c.files > 0) {
            EXPECT_FALSE(results.fullPath(c.dirs + c.files - 1).isEmpty());
        }
        results.sort(ColumnType::Path, true);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    a.join();
    b.join();
    EXPECT_EQ(results.count(), 2 * PerThread);
    EXPECT_EQ(results.counts().dirs, 2 * PerThread / 10);
}

namespace {

// Makes a locale codec current for as long as it lives; file names then go through it.
class LocaleCodec {
public:
    explicit LocaleCodec(const char* name) : previous(QTextCodec::codecForLocale()) {
        QTextCodec::setCodecForLocale(QTextCodec::codecForName(name));
    }
    ~LocaleCodec() { QTextCodec::setCodecForLocale(previous); }

private:
    QTextCodec* previous;
};

QString createFile(const QString& path, const QByteArray& contents = QByteArray()) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(contents);
    return path;
}

} // namespace

// Fault: names were decoded as UTF-8 whatever the file-name codec, so a name holding a byte that
// is not UTF-8 came back as U+FFFD and its path named no file. With a codec that keeps every byte
// (Latin-1 here), the rows' paths open their files, however the name was added and after a rename.
TEST(FileSearchResultsTest, NamesAreFileNameBytesThatRoundTripToTheirFiles) {
    const LocaleCodec latin1("ISO-8859-1");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray rawName("caf\xe9-\xff.txt"); // not UTF-8
    ASSERT_TRUE(QFile(QFile::decodeName(folder + '/' + rawName)).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QFile::decodeName("d\xfc")));

    StringPool index; // the index keeps the bytes it read
    FileSearchResults results;
    results.addDir(index.intern("d\xfc"), dir.path());
    results.addFile(index.intern(rawName.constData()), dir.path(), 0);
    results.addFile(QFile::decodeName(rawName), dir.path(), 0); // the walk's way, as text
    results.sort(ColumnType::Name, false);
    ASSERT_EQ(results.count(), 3);
    for (int row = 0; row < results.count(); ++row) {
        const QString path = results.fullPath(row);
        EXPECT_TRUE(QFileInfo::exists(path)) << row;
        EXPECT_EQ(QFile::encodeName(path).startsWith(folder + '/'), true) << row;
    }
    EXPECT_EQ(QFile::encodeName(results.fullPath(1)), folder + '/' + rawName);

    const QString renamed = QFile::decodeName("r\xe9sum\xe9.txt");
    results.rename(1, renamed);
    EXPECT_EQ(QFile::encodeName(results.fullPath(1)), folder + "/r\xe9sum\xe9.txt");
}

// A category with "+x" takes files with an execute bit whatever their extension, besides its
// extensions; files found later are judged as they come.
TEST(FileSearchResultsTest, ACategoryWithTheExecuteBitEntryTakesExecutables) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto make = [&](const QString& name, bool executable) {
        const QString path = createFile(dir.filePath(name));
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeGroup; // any of the three bits counts
        EXPECT_TRUE(QFile::setPermissions(path, permissions));
    };
    make("tool", true);
    make("setup.sh", false);
    make("notes.txt", true);
    make("data", false);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder")); // folders carry the bit but are no files
    const QList<Category> kinds = {{"Executable", "+x;sh"}, {"Text", "txt"}};

    FileSearchResults results;
    for (const char* name : {"tool", "setup.sh", "notes.txt", "data", "folder"})
        results.addFile(QString::fromLatin1(name), dir.path(), 0);
    EXPECT_TRUE(FileSearchResults::takesExecutables(2, kinds));
    EXPECT_FALSE(FileSearchResults::takesExecutables(3, kinds));
    results.setTypeFilter(2, kinds);
    const QString d = dir.path() + '/';
    EXPECT_EQ(rows(results), (QStringList{d + "tool", d + "setup.sh", d + "notes.txt"}));

    make("later", true);
    make("later.bin", false);
    results.addFile(QStringLiteral("later"), dir.path(), 0);
    results.addFile(QStringLiteral("later.bin"), dir.path(), 0);
    EXPECT_EQ(rows(results), (QStringList{d + "tool", d + "setup.sh", d + "notes.txt", d + "later"}));
    results.setTypeFilter(3, kinds);
    EXPECT_EQ(rows(results), QStringList{d + "notes.txt"});

    // In steps, as the result table does it: files that came in between the reading and the
    // switch are read too before the filter takes them.
    FileSearchResults::Facts facts;
    const auto readMore = [&] {
        const std::size_t read = facts.values.size();
        results.takeFilterItems(2, kinds, &facts);
        facts.prepareValues();
        EXPECT_TRUE(facts.read(read, facts.items.size()));
        EXPECT_TRUE(facts.arrange());
        return facts.items.size() - read;
    };
    EXPECT_EQ(readMore(), std::size_t(7));
    make("latest", true);
    results.addFile(QStringLiteral("latest"), dir.path(), 0);
    EXPECT_FALSE(results.setTypeFilter(2, kinds, facts));
    EXPECT_EQ(results.typeFilter(), 3);
    EXPECT_EQ(readMore(), std::size_t(1)); // only the new file
    ASSERT_TRUE(results.setTypeFilter(2, kinds, facts));
    EXPECT_EQ(rows(results),
              (QStringList{d + "tool", d + "setup.sh", d + "notes.txt", d + "later", d + "latest"}));
}

// The file system is read without the store's lock, so the engine goes on appending while a
// large result is sorted by size; rows appended meanwhile stay behind the sorted ones, and rows
// removed meanwhile have the keys read again.
TEST(FileSearchResultsTest, SizeKeysAreReadWithoutTheLockWhileRowsComeAndGo) {
    FileSearchResults results;
    for (int i = 0; i < 50; ++i)
        results.addFile(QString::number((i * 37) % 50), "/k", 0);
    int reads = 0;
    int changesMeanwhile = 0;
    // Another thread changes the store; were the keys read under its lock, it would wait.
    const auto meanwhile = [&](const std::function<void()>& change) {
        auto done = std::async(std::launch::async, change);
        changesMeanwhile += done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    };
    results.setKeyReader([&](const QString& path, ColumnType) {
        ++reads;
        if (reads == 1)
            meanwhile([&] { results.remove({0}); }); // the file "0": the keys are read again
        if (reads == 60)
            meanwhile([&] { results.addFile(QStringLiteral("99"), "/k", 0); });
        return -path.section('/', -1).toLongLong();
    });
    std::vector<int> fileOrder;
    results.sort(ColumnType::Size, false, nullptr, &fileOrder);
    EXPECT_EQ(changesMeanwhile, 2);
    EXPECT_EQ(reads, 50 + 49);
    ASSERT_EQ(results.count(), 50);
    for (int row = 0; row < 49; ++row)
        EXPECT_EQ(results.fullPath(row), "/k/" + QString::number(49 - row)) << row;
    // Its key would put it first; it came after the keys were read and stays last.
    EXPECT_EQ(results.fullPath(49), QStringLiteral("/k/99"));
    ASSERT_EQ(fileOrder.size(), std::size_t(50));
    EXPECT_EQ(fileOrder.back(), 49);
}

TEST(FileSearchResultsTest, VersionedSharedLibrariesAreOfTheTypeSo) {
    const struct {
        const char* name;
        const char* suffix; // null: no type
    } cases[] = {
        {"libc.so.6", "so"},      {"libz.so.1.2.13", "so"},
        {"libfoo.so", "so"},      {"report.final.TXT", "TXT"},
        {"archive.tar.gz", "gz"}, {"v1.2", "2"},
        {"Makefile", nullptr},    {"trailing.", ""},
        {".bashrc", "bashrc"},    {"so.6", "6"},
        {"x.so.6a", "6a"},
    };
    for (const auto& c : cases) {
        int length = -1;
        const char* suffix = ItemOrder::typeSuffix(c.name, &length);
        if (!c.suffix) {
            EXPECT_EQ(suffix, nullptr) << c.name;
            EXPECT_EQ(length, 0) << c.name;
        } else {
            ASSERT_NE(suffix, nullptr) << c.name;
            EXPECT_EQ(QByteArray(suffix, length), QByteArray(c.suffix)) << c.name;
        }
    }
    FileSearchResults results;
    addFiles(results, {"b.SO", "libc.so.6", "a.txt", "z.so"});
    results.sort(ColumnType::Type, false);
    QStringList types;
    for (const QString& path : rows(results))
        types << (path.endsWith(".txt") ? "txt" : "so");
    EXPECT_EQ(types, (QStringList{"so", "so", "so", "txt"}));
}

// A sort that is no longer wanted stops without finishing its order.
TEST(FileSearchResultsTest, AnOrderStopsOnceCancelled) {
    std::vector<QByteArray> names;
    std::vector<const char*> texts;
    std::vector<qint64> values;
    for (int i = 0; i < 100000; ++i) {
        names.push_back("n" + QByteArray::number((i * 7919) % 100000));
        values.push_back((i * 7919) % 100000);
    }
    for (const QByteArray& name : names)
        texts.push_back(name.constData());
    std::vector<quint32> positions(names.size());
    std::atomic<bool> canceled{true};
    EXPECT_FALSE(
        ItemOrder::byText(texts.data(), texts.size(), ItemOrder::Name, false, positions.data(), &canceled));
    EXPECT_FALSE(ItemOrder::byValues(values.data(), values.size(), false, positions.data(), &canceled));
    canceled = false;
    ASSERT_TRUE(ItemOrder::byValues(values.data(), values.size(), true, positions.data(), &canceled));
    for (std::size_t i = 1; i < positions.size(); ++i)
        ASSERT_GE(values[positions[i - 1]], values[positions[i]]) << i;
}
