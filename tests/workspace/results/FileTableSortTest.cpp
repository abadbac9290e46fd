#include "FileTableFixture.h"

#include "workspace/results/ColumnKinds.h"
#include "workspace/results/FactsProgress.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <atomic>

// The result table's sorts and category filters.

namespace {

using namespace kinds;

class FileTableSortTest : public filetablefixture::FileTableTest {};

} // namespace

TEST_F(FileTableSortTest, CategoryFilterShowsItsRowsSortedAsShown) {
    QDir().mkpath(root + QStringLiteral("/pics"));
    addFound(root + QStringLiteral("/pics"));
    for (const char* name : {"b.txt", "C.png", "a.PNG", "README"})
        addFound(writeFile(QString::fromUtf8(name)));
    makeTable();
    table->appendNewRows();
    table->resort();
    const QString r = root + QLatin1Char('/');
    EXPECT_EQ(tableRows(), (QStringList{r + "pics", r + "a.PNG", r + "b.txt", r + "C.png", r + "README"}));

    QList<QCheckBox*> boxes = categoryFrame->findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 7);
    boxes.at(4)->click(); // Picture
    EXPECT_EQ(table->currentFilter(), 4);
    EXPECT_EQ(tableRows(), (QStringList{r + "a.PNG", r + "C.png"}));
    addFound(writeFile(QStringLiteral("0.png"))); // found later, under the filter
    addFound(writeFile(QStringLiteral("later.txt")));
    table->appendNewRows();
    EXPECT_EQ(tableRows(), (QStringList{r + "a.PNG", r + "C.png", r + "0.png"}));
    table->applyFilter(1);
    EXPECT_EQ(tableRows(), QStringList{r + "pics"});
    EXPECT_EQ(cell(0, Name), QStringLiteral("pics"));

    table->setFilterBarVisible(false);
    EXPECT_FALSE(categoryFrame->isVisible());
    EXPECT_EQ(table->currentFilter(), 0);
    EXPECT_EQ(model()->rowCount(), 7);
}

TEST_F(FileTableSortTest, SlowSortsOfLargeTablesAskFirst) {
    Settings::instance()->setFileColumns({{Name, 100}, {Size, 100}, {Type, 100}});
    for (int i = 0; i < 1001; ++i)
        results.addFile(QStringLiteral("f%1.x%2").arg(i).arg(1000 - i), root, 0);
    makeTable();
    table->appendNewRows();
    ASSERT_EQ(model()->rowCount(), 1001);

    const struct {
        int kind;
        int rows;
        bool asks;
    } cases[] = {{Size, 1001, true}, {Name, 1001, false}, {Type, 1001, false}, {Size, 1000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind * 10000 + c.rows);
        if (model()->rowCount() > c.rows)
            table->removeRows({0});
        shell.calls.clear();
        clickHeader(c.kind);
        EXPECT_EQ(shell.callsOf("confirm").size(), c.asks ? 1 : 0);
    }

    // Declined: the rows keep their order and the indicator returns to where it was.
    results.addFile(QStringLiteral("one more"), root, 0);
    table->appendNewRows();
    ASSERT_EQ(model()->rowCount(), 1001);
    clickHeader(Name);
    const QStringList order = tableRows();
    const Qt::SortOrder indicatorOrder = view->horizontalHeader()->sortIndicatorOrder();
    shell.confirmAnswer = false;
    shell.calls.clear();
    clickHeader(Size);
    EXPECT_EQ(shell.callsOf("confirm").size(), 1);
    EXPECT_EQ(tableRows(), order);
    EXPECT_EQ(view->horizontalHeader()->sortIndicatorSection(), model()->columnOfKind(Name));
    EXPECT_EQ(view->horizontalHeader()->sortIndicatorOrder(), indicatorOrder);
    clickHeader(Size); // asks again
    EXPECT_EQ(shell.callsOf("confirm").size(), 2);
}

TEST_F(FileTableSortTest, DecliningTheFirstSortHidesTheIndicatorAgain) {
    Settings::instance()->setValue(SortColumn, Created); // a column not shown: no indicator
    for (int i = 0; i < 1001; ++i)
        results.addFile(QStringLiteral("f%1").arg(i), root, 0);
    makeTable();
    table->appendNewRows();
    EXPECT_EQ(view->horizontalHeader()->sortIndicatorSection(), -1);
    shell.confirmAnswer = false;
    clickHeader(Size);
    EXPECT_EQ(view->horizontalHeader()->sortIndicatorSection(), -1);
    EXPECT_FALSE(view->horizontalHeader()->isSortIndicatorShown());
}

TEST_F(FileTableSortTest, TheSortColumnIsKeptForTheNextTableExceptSlowOnes) {
    for (const char* name : {"b.txt", "a.doc"})
        addFound(writeFile(QString::fromUtf8(name)));
    const struct {
        int kind;
        int stored;
    } cases[] = {{Modified, Name}, {Size, Name}, {Type, Type}, {Path, Path}};
    for (const auto& c : cases) {
        makeTable();
        table->appendNewRows();
        clickHeader(c.kind);
        EXPECT_EQ(Settings::instance()->value(SortColumn).toInt(), c.stored) << c.kind;
        table.reset();
        makeTable();
        EXPECT_EQ(view->horizontalHeader()->sortIndicatorSection(), model()->columnOfKind(c.stored));
        EXPECT_EQ(view->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
        table.reset();
    }
}

// Sorting by name compares case-folded names as a whole: numbered names that share their first
// eight characters, and names beyond ASCII, which are folded another way.
TEST_F(FileTableSortTest, NamesSortCaseFoldedOverTheirWholeLength) {
    for (const char* name :
         {"report_9.txt", "Zebra", "äpfel", "report_10.txt", "Report_1.txt", "apfel", "Äpfel2"})
        results.addFile(QString::fromUtf8(name), root, 0);
    makeTable();
    table->appendNewRows();
    model()->sortRows(model()->columnOfKind(Name), Qt::AscendingOrder);
    QStringList names;
    for (int row = 0; row < model()->rowCount(); ++row)
        names.append(model()->data(model()->index(row, 0), Qt::EditRole).toString());
    EXPECT_EQ(names, (QStringList{"apfel", "Report_1.txt", "report_10.txt", "report_9.txt", "Zebra", "äpfel",
                                  "Äpfel2"}));
}

// Fault: a sort left the selection and the current row on their row numbers, which then named
// other files, so the match preview and the edit commands took the wrong files.
TEST_F(FileTableSortTest, SortingKeepsTheSelectionAndTheCurrentRowOnTheirFiles) {
    const QString r = root + QLatin1Char('/');
    QDir().mkpath(r + "m-folder");
    QDir().mkpath(r + "a-folder");
    addFound(r + "m-folder");
    addFound(r + "a-folder");
    for (const char* name : {"d.txt", "b.txt", "c.txt", "a.txt"})
        addFound(writeFile(QString::fromUtf8(name)));
    makeTable();
    table->appendNewRows();
    view->selectionModel()->setCurrentIndex(model()->index(2, 0), QItemSelectionModel::NoUpdate); // d.txt
    select({0, 3, 5}); // m-folder, b, a
    QSignalSpy selected(table.get(), &FileTable::fileSelected);

    const struct {
        int kind;
        Qt::SortOrder order;
    } sorts[] = {{Name, Qt::AscendingOrder}, {Name, Qt::DescendingOrder}, {Type, Qt::AscendingOrder}};
    for (const auto& sort : sorts) {
        model()->sortRows(model()->columnOfKind(sort.kind), sort.order);
        EXPECT_EQ(pathOfRow(view->currentIndex().row()), r + "d.txt") << sort.kind;
        QStringList files = table->selectedFiles();
        files.sort();
        EXPECT_EQ(files, (QStringList{r + "a.txt", r + "b.txt", r + "m-folder"})) << sort.kind;
    }
    EXPECT_EQ(selected.count(), 0); // the current file did not change

    // At the end of a search under a category filter, with files found since the last refresh.
    for (QCheckBox* box : categoryFrame->findChildren<QCheckBox*>()) {
        if (box->text() == QStringLiteral("Document")) {
            box->click();
            break;
        }
    }
    ASSERT_EQ(model()->rowCount(), 4);
    view->selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    const QString current = pathOfRow(0);
    addFound(writeFile(QStringLiteral("0.txt")));
    table->appendNewRows();
    model()->sortRows(model()->columnOfKind(Name), Qt::DescendingOrder);
    EXPECT_EQ(pathOfRow(view->currentIndex().row()), current);
    EXPECT_EQ(table->selectedFiles(), QStringList{current});
}

// Fault: a sort by size (also the one at the end of a search and after a category click) read
// every file on the GUI thread while holding the store's lock. The files are read on a worker:
// the window answers, a bar shows the progress, Cancel puts the indicator back, and the rows take
// the new order once every size is in, with the current row still on its file.
TEST_F(FileTableSortTest, SortingBySizeReadsTheFilesOnAWorkerWhileTheWindowAnswers) {
    const QString r = root + QLatin1Char('/');
    for (const auto& [name, size] : {std::pair{"a", 300}, {"b", 10}, {"c", 2000}, {"d", 0}})
        addFound(writeFile(QString::fromLatin1(name), size));
    makeTable();
    table->appendNewRows();
    table->resort();
    const QStringList byName = tableRows();
    ASSERT_EQ(byName, (QStringList{r + "a", r + "b", r + "c", r + "d"}));
    std::atomic<bool> release{false};
    results.setKeyReader([&release](const QString& path, ColumnType column) {
        QElapsedTimer held;
        held.start();
        while (!release && held.elapsed() < 20000)
            QThread::msleep(1);
        return FileSearchResults::readFileKey(path, column);
    });

    clickHeader(Size);
    EXPECT_TRUE(table->isReadingDetails());
    EXPECT_EQ(tableRows(), byName);
    auto* progress = view->findChild<FactsProgress*>();
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->isVisible(); }, 10000)); // the loop ran meanwhile
    EXPECT_TRUE(progress->text().contains(QStringLiteral("Size"))) << progress->text().toStdString();
    release = true;
    QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_FALSE(table->isReadingDetails());
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(view->horizontalHeader()->sortIndicatorSection(), model()->columnOfKind(Name));
    QCoreApplication::processEvents();
    EXPECT_EQ(tableRows(), byName);

    view->setCurrentIndex(model()->index(2, 0)); // c
    clickHeader(Size);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !table->isReadingDetails(); }, 10000));
    EXPECT_EQ(tableRows(), (QStringList{r + "d", r + "b", r + "a", r + "c"}));
    EXPECT_EQ(pathOfRow(view->currentIndex().row()), r + "c");
    EXPECT_EQ(view->horizontalHeader()->sortIndicatorSection(), model()->columnOfKind(Size));

    // A search that ends under that indicator is sorted the same way, without waiting.
    addFound(writeFile(QStringLiteral("e"), 50));
    table->appendNewRows();
    table->resort();
    EXPECT_TRUE(table->isReadingDetails());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !table->isReadingDetails(); }, 10000));
    EXPECT_EQ(tableRows(), (QStringList{r + "d", r + "b", r + "e", r + "a", r + "c"}));
}

// The Executable category takes files with an execute bit: those are read on a worker too, and
// the rows change once they are in.
TEST_F(FileTableSortTest, TheExecutableCategoryShowsFilesWithAnExecuteBit) {
    const QString r = root + QLatin1Char('/');
    const QString tool = writeFile(QStringLiteral("tool"));
    ASSERT_TRUE(QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    addFound(tool);
    for (const char* name : {"install.sh", "notes.txt", "plain"})
        addFound(writeFile(QString::fromLatin1(name)));
    makeTable();
    table->appendNewRows();
    table->resort();
    QCheckBox* executable = nullptr;
    for (QCheckBox* box : categoryFrame->findChildren<QCheckBox*>()) {
        if (box->text() == QStringLiteral("Executable"))
            executable = box;
    }
    ASSERT_NE(executable, nullptr);
    executable->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !table->isReadingDetails(); }, 10000));
    EXPECT_EQ(tableRows(), (QStringList{r + "install.sh", r + "tool"}));
    EXPECT_EQ(results.typeFilter(), table->currentFilter());
}
