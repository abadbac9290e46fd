#include "workspace/pages/CsvExport.h"

#include "PagesFixture.h"
#include "engine/search/FileDetails.h"
#include "engine/search/FileSearchResults.h"
#include "platform/Ext4Image.h"
#include "settings/Settings.h"
#include "workspace/results/DateText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QThread>
#include <QWidget>
#include <atomic>
#include <thread>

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
    const QByteArray birth = asShown(FileDetails::createdTime(info));
    EXPECT_EQ(lines.at(1), "sub," + folder + ",0 KB," +
                               asShown(FileDetails::createdTime(QFileInfo(dir.filePath("sub")))) + "," +
                               asShown(QFileInfo(dir.filePath("sub")).lastRead()) + "," +
                               asShown(QFileInfo(dir.filePath("sub")).lastModified()) + "\r");
    EXPECT_EQ(lines.at(2), "small.txt," + folder + ",0 KB," + birth + "," + asShown(info.lastRead()) + "," +
                               asShown(info.lastModified()) + "\r");
    EXPECT_TRUE(
        lines.at(3).startsWith(QStringLiteral("\"Grüße, \"\"alle\"\".txt\",").toUtf8() + folder + ",1 KB,"))
        << lines.at(3).toStdString();
    // A file gone since the search keeps its line: size 0, no times.
    EXPECT_EQ(lines.at(4), "gone.txt," + folder + ",0 KB,,,\r");
}

// Found by the fault "the CSV holds the raw byte, so the file is not valid UTF-8": names and
// folders with bytes that are no UTF-8 are written escaped, and the whole file is UTF-8.
TEST_F(CsvExportTest, NamesThatAreNoUtf8AreEscapedAndTheFileIsUtf8) {
    const QString folder = dir.filePath(QFile::decodeName("Gr\xF6\xDF"
                                                          "e"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString name = QFile::decodeName("bad\xFF 50%.txt");
    QFile file(folder + QLatin1Char('/') + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    results.addFile(name, folder, 0);

    const QByteArray csv = exported();
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(csv.constData(), csv.size(), &state);
    EXPECT_EQ(state.invalidChars, 0) << csv.toStdString();
    const QByteArray line = csv.split('\n').value(1);
    EXPECT_TRUE(line.startsWith("bad%FF 50%25.txt," + dir.path().toUtf8() + "/Gr%F6%DFe,0 KB,"))
        << line.toStdString();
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

// Fault: the table's Created column falls back to the last status change where the file system
// keeps no birth time, but the export read the birth time alone and wrote nothing there. Both
// follow one rule now. (ext4 with 128-byte inodes keeps no birth time.)
TEST_F(CsvExportTest, CreatedFollowsTheTablesRuleWhereNoBirthTimeIsKept) {
    Ext4Image image(32 * 1024 * 1024, {QStringLiteral("-I"), QStringLiteral("128")});
    if (!image.mounted())
        GTEST_SKIP() << "cannot mount an ext4 image: " << image.error().toStdString();
    const QString path = image.path(QStringLiteral("plain.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_FALSE(QFileInfo(path).birthTime().isValid());
    results.addFile(QStringLiteral("plain.txt"), image.mountPoint(), 0);

    const QList<QByteArray> fields = exported().split('\n').value(1).split(',');
    ASSERT_EQ(fields.size(), 6);
    const QByteArray created = asShown(FileDetails(path, 0).created);
    EXPECT_FALSE(created.isEmpty());
    EXPECT_EQ(fields.at(3), created);
}

namespace {

// A million rows of one file that is not there: long enough to write that a cancel lands midway.
void fillManyRows(FileSearchResults& results, const QString& folder) {
    results.addFile(QStringLiteral("missing.txt"), folder, 0);
    platform::MappedArray<FileSearchResults::Item> one;
    results.takeRows(&one);
    std::vector<FileSearchResults::Item> many(1000000, one[0]);
    results.appendFiles(many.data(), many.size());
}

} // namespace

// A cancelled export leaves no partial file, and an existing file as it was.
TEST_F(CsvExportTest, ACancelledExportLeavesNothingBehind) {
    fillManyRows(results, dir.path());
    platform::MappedArray<FileSearchResults::Item> rows;
    results.takeRows(&rows);
    const QString fresh = dir.filePath(QStringLiteral("fresh.csv"));
    const QString existing = dir.filePath(QStringLiteral("existing.csv"));
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();
    for (const QString& target : {fresh, existing}) {
        std::atomic<bool> canceled{false};
        std::atomic<qint64> done{0};
        bool written = true;
        QString error = QStringLiteral("unset");
        std::thread writer([&] { written = CsvExport::writeRows(rows, target, &error, &canceled, &done); });
        while (done == 0)
            QThread::yieldCurrentThread();
        canceled = true;
        writer.join();
        EXPECT_FALSE(written);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_LT(done, qint64(rows.size()));
    }
    EXPECT_FALSE(QFileInfo::exists(fresh));
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old contents"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary left
}

// The page's export runs on a thread of its own: a short one shows nothing, a long one a dialog
// whose Cancel stops it.
TEST_F(CsvExportTest, ThePagesExportShowsProgressOnlyWhenItTakesAWhile) {
    pagesfixture::ModalAnswers answers;
    QWidget owner;
    makeFile(QStringLiteral("one.txt"), 1);
    QString error;
    const QString quick = dir.filePath(QStringLiteral("quick.csv"));
    EXPECT_TRUE(CsvExport::run(&owner, results, quick, &error)) << error.toStdString();
    EXPECT_EQ(answers.dialogsShown, 0);
    EXPECT_TRUE(QFileInfo::exists(quick));

    fillManyRows(results, dir.path());
    QString label;
    answers.dialog = [&label](QDialog* dialog) {
        label = dialog->findChild<QLabel*>() ? dialog->findChild<QLabel*>()->text() : QString();
        return int(QDialog::Rejected); // Cancel
    };
    const QString slow = dir.filePath(QStringLiteral("slow.csv"));
    EXPECT_FALSE(CsvExport::run(&owner, results, slow, &error));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(answers.dialogsShown, 1);
    EXPECT_TRUE(label.contains(QLocale().toString(1000002))) << label.toStdString();
    EXPECT_FALSE(QFileInfo::exists(slow));
}
