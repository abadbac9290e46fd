/*
 * Tests of SettingsBase, an INI store with helpers that keep lists in array form: string lists and
 * lists of 32-bit unsigned numbers written as hexadecimal text. Most tests write a file by hand or
 * through one store, then check it through a second SettingsBase on the same path or through the
 * raw bytes from readFile. The tests that check logging start a disabled child case in a separate
 * process with runChildCase. That process gets the temporary folder through the environment, and
 * the parent then checks the lines of its log file.
 */
#include "settings/SettingsBase.h"
#include "SettingsFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace settingsfixture;

namespace {

// beginGroup makes allKeys return keys relative to the group, such as "1/value" or "size".
// endGroup must follow, so that later calls on the same store see top-level keys again.
QStringList keysUnder(SettingsBase& settings, const QString& key) {
    settings.beginGroup(key);
    const QStringList keys = settings.allKeys();
    settings.endGroup();
    return keys;
}

} // namespace

TEST(SettingsBaseTest, StringListsRoundTripThroughTheFile) {
    // The rows are an empty list, a list holding one null string, one plain entry, and entries
    // that INI encoding must escape or could misread: commas, '=', a backslash, edge spaces,
    // non-ASCII text, a semicolon, and text that looks like QSettings' marker for an invalid
    // value.
    const QList<QStringList> lists = {
        {},
        {QString()},
        {QStringLiteral("one")},
        {QStringLiteral("a,b"), QStringLiteral("x=y"), QStringLiteral("back\\slash"),
         QStringLiteral(" spaced "), QStringLiteral("\u00fcml\u00e4ut \u6587"), QStringLiteral("semi;colon"),
         QStringLiteral("@Invalid()")},
    };
    for (int row = 0; row < lists.size(); ++row) {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/settings.ini");
        {
            // The writer lives in its own scope, so its destruction writes the file before the
            // second store opens the same path. The check therefore reads from disk and not from
            // the writer's memory.
            SettingsBase settings(path);
            settings.writeStringList(QStringLiteral("Group/List"), lists.at(row));
        }
        SettingsBase settings(path);
        EXPECT_EQ(settings.readStringList(QStringLiteral("Group/List")), lists.at(row)) << "row " << row;
        // The stored size equals the list length: 0 for the empty row and 7 for the last row.
        EXPECT_EQ(settings.value(QStringLiteral("Group/List/size")).toInt(), lists.at(row).size())
            << "row " << row;
    }
}

TEST(SettingsBaseTest, WritingAListReplacesEverythingUnderItsKey) {
    QTemporaryDir dir;
    // The group holds three entries, their size and a "stray" key that is not part of the array. A
    // second group checks that writing one list leaves other groups alone.
    const QString path = writeFile(dir.path() + QStringLiteral("/settings.ini"),
                                   "[PathHistory]\n1\\value=a\n2\\value=b\n3\\value=c\nsize=3\nstray=x\n"
                                   "[Other]\nkept=1\n");
    SettingsBase settings(path);
    settings.writeStringList(QStringLiteral("PathHistory"), {});
    // Writing an empty list removes the entries and the stray key alike and keeps only the size
    // key.
    EXPECT_EQ(keysUnder(settings, QStringLiteral("PathHistory")), QStringList{QStringLiteral("size")});
    settings.writeStringList(QStringLiteral("PathHistory"), {QStringLiteral("z")});
    EXPECT_EQ(keysUnder(settings, QStringLiteral("PathHistory")),
              (QStringList{QStringLiteral("1/value"), QStringLiteral("size")}));
    EXPECT_EQ(settings.value(QStringLiteral("Other/kept")).toInt(), 1);
    // The store is still open here, so this check expects the write to be on disk without waiting
    // for destruction.
    EXPECT_TRUE(readFile(path).contains("size=1"));
}

TEST(SettingsBaseTest, ArrayWithoutSizeKeyReadsEmpty) {
    QTemporaryDir dir;
    const QString path = writeFile(dir.path() + QStringLiteral("/settings.ini"), "[List]\n1\\value=a\n");
    SettingsBase settings(path);
    // Entries without a size key read as an empty list, the same as a group that does not exist.
    EXPECT_TRUE(settings.readStringList(QStringLiteral("List")).isEmpty());
    EXPECT_TRUE(settings.readStringList(QStringLiteral("Missing")).isEmpty());
}

TEST(SettingsBaseTest, NumberListsAreWrittenInLowerCaseHexadecimalAndReadInEitherCase) {
    QTemporaryDir dir;
    const QString path = writeFile(dir.path() + QStringLiteral("/settings.ini"),
                                   "[IndexDrives]\n1\\value=DEADBEEF\n2\\value=c0ffee\n3\\value=0\n"
                                   "4\\value=FfFfFfFf\nsize=4\n");
    SettingsBase settings(path);
    // The file holds upper, lower and mixed case, and "0" must read as 0.
    const QList<std::uint32_t> expected = {0xdeadbeefu, 0xc0ffeeu, 0u, 0xffffffffu};
    EXPECT_EQ(settings.readUIntList(QStringLiteral("IndexDrives")), expected);

    settings.writeUIntList(QStringLiteral("IndexDrives"), expected);
    const QByteArray text = readFile(path);
    EXPECT_TRUE(text.contains("1\\value=deadbeef\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("4\\value=ffffffff\n")) << text.toStdString();
    // The upper-case text is gone, so the rewrite replaced the hand-written entries instead of
    // adding to them.
    EXPECT_FALSE(text.contains("DEADBEEF"));
    EXPECT_EQ(SettingsBase(path).readUIntList(QStringLiteral("IndexDrives")), expected);
}

// The child half of the next test: runs only when started by it.
TEST(SettingsBaseLogChild, DISABLED_ReadDriveEntries) {
    SettingsBase settings(childFolder() + QStringLiteral("/settings.ini"));
    // Only entries 1 and 6 are valid: "zz" is not hexadecimal, the empty entry has no digits,
    // 1ffffffff needs 33 bits and -1 is negative.
    const QList<std::uint32_t> expected = {0x1a2bu, 0xc0ffeeu};
    EXPECT_EQ(settings.readUIntList(QStringLiteral("NoIndexDrives")), expected);
    // The parent expects only one log line for this list, so this second read must not log again.
    EXPECT_EQ(settings.readUIntList(QStringLiteral("NoIndexDrives")), expected); // read again
    // A size of a million over one entry: one entry read, one warning, not one per missing entry.
    EXPECT_EQ(settings.readUIntList(QStringLiteral("IndexDrives")), QList<std::uint32_t>{0xabcu});
}

// The file gives NoIndexDrives size 7 with entries 1 to 6, of which entries 2 to 5 are invalid. It
// gives IndexDrives a size of one million but only entry 1.
TEST(SettingsBaseTest, BadListEntriesAreSkippedAndReportedOncePerList) {
    QTemporaryDir dir;
    writeFile(dir.path() + QStringLiteral("/settings.ini"),
              "[NoIndexDrives]\n1\\value=1a2b\n2\\value=zz\n3\\value=\n4\\value=1ffffffff\n"
              "5\\value=-1\n6\\value=C0FFEE\nsize=7\n"
              "[IndexDrives]\n1\\value=abc\nsize=1000000\n");
    const QStringList log =
        runChildCase(QStringLiteral("SettingsBaseLogChild.DISABLED_ReadDriveEntries"), dir.path());
    // Entries 2 to 5 are not 32-bit hexadecimal numbers and entry 7 is missing: one line says so.
    ASSERT_EQ(log.size(), 2) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(log.at(0).contains(QStringLiteral("\tWARNING\tSettings\tList \"NoIndexDrives\"")));
    // "Up to 6" is the highest entry index found in the file, not the count of valid entries.
    EXPECT_TRUE(log.at(0).contains(QStringLiteral("size is 7 but it holds entries up to 6 only")));
    EXPECT_TRUE(log.at(0).contains(QStringLiteral("skipped entry 2 (\"zz\"")));
    // Four is entries 2, 3, 4 and 5. The missing entry 7 is reported through the size mismatch,
    // not counted as skipped.
    EXPECT_TRUE(log.at(0).contains(QStringLiteral("4 entries skipped in all")));
    EXPECT_TRUE(log.at(1).contains(QStringLiteral("List \"IndexDrives\"")));
    // The second line belongs to the second list, so each list with a problem gets a line of its
    // own.
    EXPECT_TRUE(log.at(1).contains(QStringLiteral("size is 1000000 but it holds entries up to 1 only")));
}

// A list's size is no promise: a small file claiming two thousand million entries reads as the
// entries it holds, without making room for the rest.
TEST(SettingsBaseTest, ListSizeBeyondTheEntriesPresentReadsOnlyThoseEntries) {
    QTemporaryDir dir;
    // FileNameHistory has a size and no entries. PathHistory has entries 1 and 3, with entry 2
    // missing.
    const QString path = writeFile(dir.path() + QStringLiteral("/settings.ini"),
                                   "[FileNameHistory]\nsize=2147483647\n"
                                   "[PathHistory]\n1\\value=a\n3\\value=c\nsize=2147483647\n");
    SettingsBase settings(path);
    // Reading stops at the highest entry present, here none, so the huge size never sets the
    // length of the result.
    EXPECT_TRUE(settings.readStringList(QStringLiteral("FileNameHistory")).isEmpty());
    // A missing entry before the last one present reads empty, as it always did.
    EXPECT_EQ(settings.readStringList(QStringLiteral("PathHistory")),
              (QStringList{QStringLiteral("a"), QString(), QStringLiteral("c")}));
}

// The parent makes "file" a regular file, so the folder for settings.ini cannot be created.
TEST(SettingsBaseLogChild, DISABLED_WriteToUnwritableFile) {
    // The settings file's folder would have to be a regular file: no user, not even root, can
    // write there.
    SettingsBase settings(childFolder() + QStringLiteral("/file/settings.ini"));
    settings.writeStringList(QStringLiteral("ContentHistory"), {QStringLiteral("lost")});
    // status() reports AccessError after the failed write.
    EXPECT_EQ(settings.status(), QSettings::AccessError);
    // commit() reports the failure as false.
    EXPECT_FALSE(settings.commit());

    // Once the folder can be made, the next write succeeds and nothing more is logged, although
    // QSettings still reports its first error.
    ASSERT_TRUE(QFile::remove(childFolder() + QStringLiteral("/file")));
    // With the blocking file removed, the same store can create the folder and write.
    settings.writeStringList(QStringLiteral("ContentHistory"), {QStringLiteral("kept")});
    EXPECT_TRUE(settings.commit());
    // A fresh store on the same fileName() reads "kept", so the successful write reached the disk.
    EXPECT_EQ(SettingsBase(settings.fileName()).readStringList(QStringLiteral("ContentHistory")),
              (QStringList{QStringLiteral("kept")}));
}

TEST(SettingsBaseTest, UnwritableSettingsFileLogsAnErrorInsteadOfLosingChangesSilently) {
    QTemporaryDir dir;
    writeFile(dir.path() + QStringLiteral("/file"), "not a folder");
    const QStringList log =
        runChildCase(QStringLiteral("SettingsBaseLogChild.DISABLED_WriteToUnwritableFile"), dir.path());
    // The two failed attempts in the child give exactly two lines, and the later successful ones
    // give none.
    ASSERT_EQ(log.size(), 2) << log.join(QLatin1Char('\n')).toStdString();
    for (const QString& line : log) {
        EXPECT_TRUE(line.contains(
            QStringLiteral("\tERROR\tSettings\tCannot write the settings file %1/file/settings.ini")
                .arg(dir.path())))
            << line.toStdString();
    }
}

// The file has a section header without its closing bracket and a value with an opening quote that
// is never closed, so it does not parse cleanly.
TEST(SettingsBaseTest, UnreadableLinesAreNotReportedAsAWriteFailure) {
    QTemporaryDir dir;
    const QString path =
        writeFile(dir.path() + QStringLiteral("/settings.ini"), "[Broken\nx=1\n[G]\ny=\"unterminated\nz=3\n");
    SettingsBase settings(path);
    EXPECT_EQ(settings.status(), QSettings::FormatError);
    settings.writeStringList(QStringLiteral("PathHistory"), {QStringLiteral("/tmp")});
    // The FormatError from loading must not count as a write failure, so commit() succeeds and the
    // list is stored.
    EXPECT_TRUE(settings.commit());
    EXPECT_EQ(SettingsBase(path).readStringList(QStringLiteral("PathHistory")),
              QStringList{QStringLiteral("/tmp")});
}
