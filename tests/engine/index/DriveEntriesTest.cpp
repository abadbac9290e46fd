// The entries of a drive: a file's names follow its links one by one, a name taken over by a
// rename leaves the file that held it, and the folders by parent stay in step with the folders.

#include "engine/index/DriveEntries.h"

#include "engine/index/StringPool.h"

#include <QStringList>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

class DriveEntriesTest : public ::testing::Test {
protected:
    const char* name(const char* text) { return pool.intern(text); }
    // Every entry as "frn parent name", folders first, in table order.
    QStringList entries() const {
        QStringList out;
        for (const DriveEntries::Table* table : {&drive.folders(), &drive.files()}) {
            for (std::size_t c = 0; c < table->chunkCount(); ++c) {
                const DriveEntries::Table::Chunk& chunk = table->chunk(c);
                for (int i = 0; i < chunk.count; ++i)
                    out << QStringLiteral("%1%2 %3 %4")
                               .arg(table == &drive.folders() ? QStringLiteral("D") : QString())
                               .arg(chunk.records[i].frn)
                               .arg(chunk.records[i].parent)
                               .arg(QLatin1String(chunk.records[i].name));
            }
        }
        return out;
    }
    QStringList children() const {
        QStringList out;
        for (std::size_t c = 0; c < drive.children().chunkCount(); ++c) {
            const auto& chunk = drive.children().chunk(c);
            for (int i = 0; i < chunk.count; ++i)
                out << QStringLiteral("%1>%2").arg(chunk.records[i].parent).arg(chunk.records[i].frn);
        }
        return out;
    }

    StringPool pool;
    DriveEntries drive;
};

} // namespace

TEST_F(DriveEntriesTest, NamesFollowTheLinksOfEachFile) {
    struct Step {
        const char* label;
        std::function<void()> change;
        QStringList expected;
    };
    const std::vector<Step> steps = {
        {"a file", [&] { drive.addFileName(20, 5, name("a")); }, {"20 5 a"}},
        {"the same name again (a create replayed over an enumeration)",
         [&] { drive.addFileName(20, 5, name("a")); },
         {"20 5 a"}},
        {"two more links, in order by folder and name",
         [&] {
             drive.addFileName(20, 6, name("c"));
             drive.addFileName(20, 5, name("b"));
         },
         {"20 5 a", "20 5 b", "20 6 c"}},
        {"one link removed", [&] { drive.removeFileName(20, 5, name("a")); }, {"20 5 b", "20 6 c"}},
        {"a link removed that the file does not have",
         [&] { drive.removeFileName(20, 7, name("b")); },
         {"20 5 b", "20 6 c"}},
        {"one link renamed",
         [&] { drive.moveFileName(20, 6, name("c"), 7, name("d")); },
         {"20 5 b", "20 7 d"}},
        {"another file renamed over one of its names: the name leaves the linked file",
         [&] { drive.moveFileName(30, 5, name("tmp"), 7, name("d")); },
         {"20 5 b", "30 7 d"}},
        {"that file's own rename, old name unknown: its one name is replaced",
         [&] { drive.renameFile(30, 8, name("e")); },
         {"20 5 b", "30 8 e"}},
        {"a rename, old name unknown, of a file of several names adds the name",
         [&] {
             drive.addFileName(20, 9, name("f"));
             drive.renameFile(20, 9, name("g"));
         },
         {"20 5 b", "20 9 f", "20 9 g", "30 8 e"}},
        {"a file named over by a new file (a create) loses that name",
         [&] { drive.addFileName(40, 9, name("f")); },
         {"20 5 b", "20 9 g", "30 8 e", "40 9 f"}},
        {"the end of a file takes every name", [&] { drive.removeFile(20); }, {"30 8 e", "40 9 f"}},
        {"a file given one name by number loses the others",
         [&] {
             drive.addFileName(40, 9, name("h"));
             drive.setFileName(40, 5, name("i"));
         },
         {"30 8 e", "40 5 i"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        step.change();
        EXPECT_EQ(entries(), step.expected);
    }
}

// The names of linked files are known by folder and name whichever way they came: one by one, or
// in bulk from an enumeration or a database file.
TEST_F(DriveEntriesTest, ANameTakenOverLeavesALinkedFileFilledInBulk) {
    drive.bulkAdd({5, 0, name("/mnt")}, true);
    drive.bulkAdd({10, 5, name("x")}, true);
    drive.bulkAdd({20, 5, name("a")}, false);
    drive.bulkAdd({20, 10, name("b")}, false);
    drive.bulkAdd({20, 10, name("b")}, false); // found twice
    drive.bulkAdd({21, 10, name("c")}, false);
    drive.finishBulk();
    EXPECT_EQ(entries(), (QStringList{"D5 0 /mnt", "D10 5 x", "20 5 a", "20 10 b", "21 10 c"}));
    EXPECT_EQ(children(), (QStringList{"0>5", "5>10"}));
    drive.moveFileName(21, 10, name("c"), 5, name("a"));
    EXPECT_EQ(entries(), (QStringList{"D5 0 /mnt", "D10 5 x", "20 10 b", "21 5 a"}));
    // Now of one name, the linked file is no longer looked for by name: a single name goes when
    // its file ends, which the journal reports.
    drive.moveFileName(22, 5, name("tmp"), 10, name("b"));
    EXPECT_EQ(entries(), (QStringList{"D5 0 /mnt", "D10 5 x", "20 10 b", "21 5 a", "22 10 b"}));
}

TEST_F(DriveEntriesTest, FoldersHaveOneNameAndTheirChildrenFollowThem) {
    drive.putFolder(5, 0, name("/mnt"));
    drive.putFolder(10, 5, name("x"));
    drive.putFolder(11, 5, name("y"));
    drive.putFolder(10, 11, name("x2")); // moved into y and renamed
    EXPECT_EQ(entries(), (QStringList{"D5 0 /mnt", "D10 11 x2", "D11 5 y"}));
    EXPECT_EQ(children(), (QStringList{"0>5", "5>11", "11>10"}));
    ASSERT_NE(drive.folder(10), nullptr);
    EXPECT_STREQ(drive.folder(10)->name, "x2");
    EXPECT_EQ(drive.folder(12), nullptr);
    drive.removeFolder(11);
    EXPECT_EQ(children(), (QStringList{"0>5", "11>10"}));
    EXPECT_EQ(drive.folder(11), nullptr);
}
