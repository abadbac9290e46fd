#pragma once

#include "workspace/results/FileTableColumns.h"

#include <QAbstractTableModel>
#include <QList>
#include <functional>

class IDataSource;

// The virtual model of a result table: it holds only the number of rows and the shown column
// kinds, and fetches every cell from its IDataSource. Rows are announced in batches (one insertion
// per refresh), so a million rows cost no more than a few.
//
// The parent must be the result view (FileTableView): `sort` asks its `confirmSort` first. Any
// other parent is never asked.
class FileTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // An empty `kinds` list gives the default columns.
    FileTableModel(QObject* parent, IDataSource* source, const QList<int>& kinds);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Invalid for an index that is not one of this model's current cells.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Renames the row's file through the source; returns false for an index outside the table.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    // "text/uri-list": one local-file URL per distinct row, in the order of the row's first index.
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Asks the view's `confirmSort`, then sorts as `sortRows`.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // Sorts the source by the kind of the column without asking. The source tells where the rows
    // went (`movePersistentRows`), so that the selection and the current row stay on their items.
    void sortRows(int column, Qt::SortOrder order);
    // Announces a change of the rows' order around `change`, which reorders the source.
    void reorder(const std::function<void()>& change);
    // During a sort of the source: each persistent index (selection, current row) moves to the
    // row `newRowOf` gives for its old row; -1 drops it.
    void movePersistentRows(const std::function<int(int)>& newRowOf);

    // Appends n rows at the end.
    void addRows(int n);
    // Inserts n rows before row `first` (0 <= first <= rowCount()). `apply`, when given, runs
    // between the announcement and its completion: the caller's own rows change there.
    void insertRowsAt(int first, int n, const std::function<void()>& apply = {});
    void removeAllRows();
    // Removes the listed rows (any order, repeats and rows outside the table ignored), last run
    // first; the source drops each run while its removal is announced.
    void removeRowsAt(const QList<int>& rows);

    // Announces the column titles and every cell anew (after a language change).
    void retranslate();
    void showColumn(int kind);
    void hideColumn(int kind);
    int columnOfKind(int kind) const { return columns.indexOf(kind); }
    // -1 for a position outside the table.
    int kindOfColumn(int column) const { return columns.columnType(column); }
    bool isColumnShown(int kind) const { return columns.contains(kind); }
    const QList<int>& shownKinds() const { return columns.kinds(); }
    static QString kindTitle(int kind) { return FileTableColumns::title(kind); }
    static int kindCount() { return FileTableColumns::typeCount(); }
    QString fullPath(int row) const;

private:
    bool isCell(const QModelIndex& index) const;

    IDataSource* source;
    int rows = 0;
    FileTableColumns columns;
};
