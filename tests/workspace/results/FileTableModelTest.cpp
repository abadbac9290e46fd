/*
 * Tests FileTableModel on its own over FakeSource, an IDataSource that makes up every cell from
 * its row and column. FakeSource also records each read, rename, sort and row drop it is asked
 * for. The tests cover the shown columns by kind, data() by role, rows being added, inserted and
 * removed with the signals that announce them, drag data, and sorting. Several tests attach
 * QAbstractItemModelTester in fatal mode, so any breach of the item-model contract fails them.
 */
#include "workspace/results/FileTableModel.h"

#include "workspace/results/IDataSource.h"

#include "workspace/results/ColumnKinds.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QIcon>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QUrl>

namespace {

// Answers every cell from the row number and records what the model asked for.
class FakeSource : public IDataSource {
public:
    QString text(int row, int column) override {
        // Counting reads lets a test prove that an index was turned away before the source was
        // consulted.
        ++reads;
        return QStringLiteral("r%1c%2").arg(row).arg(column);
    }
    void rename(int row, int column, const QString& newName) override {
        renamed.append(QStringLiteral("%1,%2=%3").arg(row).arg(column).arg(newName));
    }
    QVariant icon(int /*row*/) override { return QIcon(); }
    // The space and the "#" in the path check that drag URLs carry it as a local file, since a "#"
    // in raw URL text would start a fragment.
    QString fullPath(int row) override { return QStringLiteral("/data/file %1#.txt").arg(row); }
    QString editText(int row) override { return QStringLiteral("edit%1").arg(row); }
    void sort(int kind, Qt::SortOrder order) override { sorted.append({kind, order}); }
    void dropRows(int first, int last) override { dropped.append({first, last}); }

    int reads = 0;
    QStringList renamed;
    QList<QPair<int, Qt::SortOrder>> sorted;
    QList<QPair<int, int>> dropped;
};

using namespace kinds;

} // namespace

TEST(FileTableModelTest, ColumnsDefaultAndFollowShowAndHide) {
    FakeSource source;
    // An empty list of kinds gives the default columns.
    FileTableModel model(nullptr, &source, {});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.shownKinds(), (QList<int>{Name, Path, Size, Modified, Type}));
    EXPECT_EQ(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Type"));
    // Asking for the header of column 5, one past the last, gives an empty value.
    EXPECT_EQ(model.headerData(5, Qt::Horizontal).toString(), QString()); // past the last column

    FileTableModel narrow(nullptr, &source, {Name, Path});
    QSignalSpy inserted(&narrow, &QAbstractItemModel::columnsInserted);
    narrow.showColumn(Created);
    EXPECT_EQ(narrow.shownKinds(), (QList<int>{Name, Path, Created}));
    ASSERT_EQ(inserted.count(), 1);
    // The columnsInserted arguments are parent, first and last. First is 2, so Created is appended
    // after Name and Path.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 2);
    // Showing a kind that is already shown inserts nothing.
    narrow.showColumn(Created); // already shown
    EXPECT_EQ(inserted.count(), 1);
    narrow.hideColumn(Path);
    EXPECT_EQ(narrow.shownKinds(), (QList<int>{Name, Created}));
    // Hiding Path moves Created from column 2 to column 1. A hidden kind, and a column past the
    // end, both give -1.
    EXPECT_EQ(narrow.columnOfKind(Created), 1);
    EXPECT_EQ(narrow.columnOfKind(Path), -1);
    EXPECT_EQ(narrow.kindOfColumn(7), -1);
}

TEST(FileTableModelTest, CellsComeFromTheSourceByRole) {
    FakeSource source;
    // Name is column 0, Size column 1 and Matches column 2.
    FileTableModel model(nullptr, &source, {Name, Size, Matches});
    model.addRows(2);
    const QModelIndex name = model.index(1, 0);
    EXPECT_EQ(model.data(name).toString(), QStringLiteral("r1c0"));
    // Each role comes from its own source call: EditRole from editText, UserRole from fullPath,
    // and DisplayRole from text.
    EXPECT_EQ(model.data(name, Qt::EditRole).toString(), QStringLiteral("edit1"));
    EXPECT_EQ(model.data(name, Qt::UserRole).toString(), QStringLiteral("/data/file 1#.txt"));
    EXPECT_TRUE(model.data(name, Qt::DecorationRole).isValid());
    EXPECT_FALSE(model.data(name, Qt::TextAlignmentRole).isValid());
    // The Size and Matches columns are right-aligned and have no icon. Only the name column is
    // decorated and editable.
    for (int column : {1, 2}) {
        EXPECT_EQ(model.data(model.index(0, column), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight));
        EXPECT_FALSE(model.data(model.index(0, column), Qt::DecorationRole).isValid());
    }
    EXPECT_TRUE(model.flags(name).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(model.flags(name).testFlag(Qt::ItemIsDragEnabled));
    EXPECT_FALSE(model.flags(model.index(0, 1)).testFlag(Qt::ItemIsEditable));

    EXPECT_TRUE(model.setData(name, QStringLiteral("new.txt")));
    // setData hands the row, the column and the new text to the source's rename.
    EXPECT_EQ(source.renamed, QStringList{QStringLiteral("1,0=new.txt")});
}

// data() used to read the source without checking the index: an invalid index, an index of
// another model or one left over from before the rows went read out of range.
TEST(FileTableModelTest, IndexesThatAreNoCellOfTheTableReadNothing) {
    FakeSource source;
    FileTableModel model(nullptr, &source, {});
    model.addRows(3);
    // This index is taken while row 2 exists, then kept past removeAllRows.
    const QModelIndex stale = model.index(2, 4);
    QStandardItemModel other(5, 5);
    model.removeAllRows();
    for (const QModelIndex& index : {QModelIndex(), stale, other.index(1, 1)}) {
        for (int role : {int(Qt::DisplayRole), int(Qt::DecorationRole), int(Qt::EditRole), int(Qt::UserRole)})
            EXPECT_FALSE(model.data(index, role).isValid());
        EXPECT_FALSE(model.setData(index, QStringLiteral("x")));
    }
    // The source was never read, so each index was rejected before any source call.
    EXPECT_EQ(source.reads, 0);
    EXPECT_TRUE(source.renamed.isEmpty());
    // On an empty model, fullPath of row 0 is an empty string.
    EXPECT_EQ(model.fullPath(0), QString());
}

TEST(FileTableModelTest, RowsAreAnnouncedInBatchesAndRemovedLastFirst) {
    FakeSource source;
    FileTableModel model(nullptr, &source, {});
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    // Adding zero rows, or removing rows from an empty model, sends no signal.
    model.addRows(0);
    model.removeAllRows();
    EXPECT_EQ(inserted.count() + removed.count(), 0);

    model.addRows(2);
    model.addRows(3);
    ASSERT_EQ(inserted.count(), 2);
    EXPECT_EQ(inserted.at(1).at(1).toInt(), 2);
    // A batch of 3 after the first 2 is announced as rows 2 to 4.
    EXPECT_EQ(inserted.at(1).at(2).toInt(), 4);
    int rowsDuringInsertion = -1;
    // The callback runs before the new rows are counted: rowCount is 5 inside it and 7 afterwards.
    model.insertRowsAt(1, 2, [&] { rowsDuringInsertion = model.rowCount(); }); // new folders
    EXPECT_EQ(inserted.at(2).at(1).toInt(), 1);
    EXPECT_EQ(inserted.at(2).at(2).toInt(), 2);
    EXPECT_EQ(rowsDuringInsertion, 5);
    EXPECT_EQ(model.rowCount(), 7);

    // Rows 9 and -1 lie outside the 7 rows and the repeated 5 counts once. The runs are removed
    // highest first, so the lower run's row numbers are still right when its turn comes.
    model.removeRowsAt({5, 1, 2, 5, 9, -1}); // runs (1-2) and (5), repeats and strangers ignored
    ASSERT_EQ(removed.count(), 2);
    EXPECT_EQ(removed.at(0).at(1).toInt(), 5);
    EXPECT_EQ(removed.at(1).at(1).toInt(), 1);
    EXPECT_EQ(removed.at(1).at(2).toInt(), 2);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(source.dropped, (QList<QPair<int, int>>{{5, 5}, {1, 2}})); // the source follows each run
    model.removeAllRows();                                               // only empties the table
    EXPECT_EQ(model.rowCount(), 0);
    // removeAllRows never calls dropRows on the source.
    EXPECT_EQ(source.dropped.size(), 2);
}

TEST(FileTableModelTest, DraggedRowsBecomeOneFileUrlEach) {
    FakeSource source;
    FileTableModel model(nullptr, &source, {});
    model.addRows(3);
    EXPECT_EQ(model.mimeTypes(), QStringList{QStringLiteral("text/uri-list")});
    const std::unique_ptr<QMimeData> data(
        model.mimeData({model.index(2, 0), model.index(2, 1), model.index(0, 3), model.index(2, 4)}));
    ASSERT_TRUE(data->hasFormat(QStringLiteral("text/uri-list")));
    const QList<QUrl> urls = data->urls();
    ASSERT_EQ(urls.size(), 2);
    EXPECT_EQ(urls.at(0).toLocalFile(), QStringLiteral("/data/file 2#.txt"));
    EXPECT_EQ(urls.at(1).toLocalFile(), QStringLiteral("/data/file 0#.txt"));
}

TEST(FileTableModelTest, SortAsksTheSourceByKindAndAnnouncesTheNewLayout) {
    FakeSource source;
    FileTableModel model(nullptr, &source, {Name, Modified});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.addRows(4);
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    // Column 1 maps to the kind Modified, which the source receives. Column 7 does not exist, so
    // that call reaches neither the source nor the layout signal.
    model.sort(1, Qt::DescendingOrder);
    model.sort(7, Qt::AscendingOrder); // no such column
    ASSERT_EQ(source.sorted.size(), 1);
    EXPECT_EQ(source.sorted.at(0).first, Modified);
    EXPECT_EQ(source.sorted.at(0).second, Qt::DescendingOrder);
    // Only the one valid sort announced a layout change.
    EXPECT_EQ(layout.count(), 1);
}
