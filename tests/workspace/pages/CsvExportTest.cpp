#include "workspace/pages/CsvExport.h"

#include "engine/search/FileSearchResults.h"
#include "settings/Settings.h"
#include "workspace/results/DateText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QByteArray Header = "Name,Path,File Size,Created,Accessed,Modified\r\n";

class CsvExportTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString makeFile(const QString& name, qint64 size, bool found = true) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.resize(size);
        if (found)
            results.addFile(name, dir.path(), 0);
        return path;
    }
    QByteArray exported(const QString& name = QStringLiteral("out.csv")) {
        const QString path = dir.filePath(name);
        QString error;
        EXPECT_TRUE(CsvExport::write(results, path, &error)) << error.toStdString();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A time as the result table shows it: the export writes the same text. (In the C locale the
    // export wrote the locale's long-winded form with seconds beside the table's short one.)
    static QByteArray asShown(const QDateTime& time) { return DateText::text(time).toUtf8(); }

    QTemporaryDir dir;
    FileSearchResults results;
};

} // namespace

TEST(CsvFieldTest, QuotesWhatASpreadsheetWouldSplitAndKeepsEverythingElse) {
    struct Row {
        const char* what;
        QString text;
        QString field;
    };
    const Row rows[] = {
        {"plain", "report.txt", "report.txt"},
        {"comma", "a,b", "\"a,b\""},
        {"double quote", "say \"hi\"", "\"say \"\"hi\"\"\""},
        {"line feed", "two\nlines", "\"two\nlines\""},
        {"CR LF", "two\r\nlines", "\"two\r\nlines\""},
        {"lone CR (was written bare and split the row)", "old\rmac", "\"old\rmac\""},
        {"non-ASCII", QStringLiteral("Grüße ✓"), QStringLiteral("Grüße ✓")},
        {"leading equals sign kept as text", "=1+2", "=1+2"},
        {"empty", "", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CsvExport::field(row.text), row.field) << row.what;
}

TEST_F(CsvExportTest, RowsCarryNameFolderSizeAndTimesInUtf8WithCrLf) {
    const QString small = makeFile(QStringLiteral("small.txt"), 1023);
    makeFile(QStringLiteral("Grüße, \"alle\".txt"), 1536);
    const QString gone = makeFile(QStringLiteral("gone.txt"), 5000);
    QFile::remove(gone);
    results.addDir(QStringLiteral("sub"), dir.path());
    QDir(dir.path()).mkdir(QStringLiteral("sub"));

    const QByteArray csv = exported();
    const QList<QByteArray> lines = csv.split('\n');
    ASSERT_EQ(lines.size(), 6) << csv.toStdString(); // header, four rows, nothing after the last CR LF
    EXPECT_EQ(lines.at(0) + '\n', Header);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(lines.at(i).endsWith('\r')) << i;
    EXPECT_TRUE(lines.at(5).isEmpty());

    const QByteArray folder = QDir(dir.path()).path().toUtf8();
    const QFileInfo info(small);
    const QByteArray birth = info.birthTime().isValid() ? asShown(info.birthTime()) : QByteArray();
    EXPECT_EQ(lines.at(1), "sub," + folder + ",0 KB," + asShown(QFileInfo(dir.filePath("sub")).birthTime()) +
                               "," + asShown(QFileInfo(dir.filePath("sub")).lastRead()) + "," +
                               asShown(QFileInfo(dir.filePath("sub")).lastModified()) + "\r");
    EXPECT_EQ(lines.at(2), "small.txt," + folder + ",0 KB," + birth + "," + asShown(info.lastRead()) + "," +
                               asShown(info.lastModified()) + "\r");
    EXPECT_TRUE(
        lines.at(3).startsWith(QStringLiteral("\"Grüße, \"\"alle\"\".txt\",").toUtf8() + folder + ",1 KB,"))
        << lines.at(3).toStdString();
    // A file gone since the search keeps its line: size 0, no times.
    EXPECT_EQ(lines.at(4), "gone.txt," + folder + ",0 KB,,,\r");
}

TEST_F(CsvExportTest, OnlyTheRowsOfTheChosenCategoryInTheStoresOrder) {
    makeFile(QStringLiteral("b.png"), 1);
    makeFile(QStringLiteral("notes.txt"), 1);
    makeFile(QStringLiteral("a.PNG"), 1);
    results.addDir(QStringLiteral("folder"), dir.path());
    results.setTypeFilter(2, {{QStringLiteral("Picture"), QStringLiteral("png")}});
    results.sort(ColumnType::Name, false);
    const QList<QByteArray> lines = exported().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines.at(1).startsWith("a.PNG,"));
    EXPECT_TRUE(lines.at(2).startsWith("b.png,"));

    FileSearchResults empty;
    QString error;
    const QString path = dir.filePath(QStringLiteral("empty.csv"));
    ASSERT_TRUE(CsvExport::write(empty, path, &error));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Header);
}

// Faults: a file that could not be opened was left silently, and an existing file was truncated
// before the rows were written, so a failed export left half a file.
TEST_F(CsvExportTest, AFailedExportSaysWhyAndLeavesAnExistingFileWhole) {
    makeFile(QStringLiteral("row.txt"), 1);
    QString error;
    EXPECT_FALSE(CsvExport::write(results, dir.filePath(QStringLiteral("no/such/folder/out.csv")), &error));
    EXPECT_FALSE(error.isEmpty());

    // The name of an existing folder cannot be replaced by a file: the folder and what is in it stay.
    const QString taken = dir.filePath(QStringLiteral("taken"));
    QDir(dir.path()).mkdir(QStringLiteral("taken"));
    QFile inside(taken + QStringLiteral("/keep"));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.close();
    error.clear();
    EXPECT_FALSE(CsvExport::write(results, taken, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(taken + QStringLiteral("/keep")).exists());

    // A replaced file changes only once the new one is complete.
    const QString existing = dir.filePath(QStringLiteral("existing.csv"));
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();
    EXPECT_TRUE(exported(QStringLiteral("existing.csv")).startsWith(Header));
}
