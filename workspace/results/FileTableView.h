#pragma once

#include <QList>
#include <QStringList>
#include <QTableView>

class FileTableModel;

// The widget of a search page's result table (the page form's `foundTable`), filled with a
// FileTableModel by the result table controller. Beyond a plain table: Return opens the first
// selected file, a right click opens the shell menu of the selected files (and drops the rows of
// files it deleted), and so do the Menu key and Shift+F10 at the current row (selecting that row
// first when it is not selected, as a right click on it does), sorting a large table by a slow
// column asks first, the current row is announced as a full path, and selected rows are dragged
// out as file URLs.
class FileTableView : public QTableView {
    Q_OBJECT
public:
    // Widths of the kinds 0 to 7 when the "FileColumns" setting holds none.
    static int defaultColumnWidth(int kind);

    explicit FileTableView(QWidget* parent = nullptr);

    // The width the column's title needs whole, with a sort indicator beside it; a column's default
    // width is never less (a translated title may be longer than the one the default was chosen for).
    int titleWidth(int column) const;

    // Column i gets widths[i]; an empty list gives each column the default width of its kind.
    // Also limits editing to F2 (the Name cell is the only editable one).
    void setColumnWidths(const QList<int>& widths);
    // Takes the header's sort indicator as the last accepted sort (after the controller set it).
    void rememberSortIndicator();
    // Asked by the model before every sort; false when the user declines a slow sort.
    bool confirmSort();
    // The distinct rows of the selection, in the selection's order.
    QList<int> selectedRows() const;
    // The full paths of `selectedRows()`, in the same order.
    QStringList selectedFiles() const;
    // Removes the selected rows and emits `fileRemoved` with them in ascending order.
    void removeSelectedRows();
    // Removes the selected rows whose files are in `files` (those a deletion reported gone).
    void removeSelectedFiles(const QStringList& files);
    // Removes these rows (any order) and emits `fileRemoved` with them ascending, without repeats.
    // When no selected row stays, the row that takes the place of the first one removed becomes
    // current and selected.
    void removeRows(const QList<int>& rows);
    // Typing does not jump to a row: the default search would read every row's file facts (and
    // compare HTML), which freezes a table of a million rows.
    void keyboardSearch(const QString& search) override;

signals:
    void fileSelected(const QString& fileName);
    void fileRemoved(const QList<int>& indices);

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void startDrag(Qt::DropActions supportedActions) override;
    // F2 edits the Name cell of the current row, whichever cell of it is current.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private slots:
    void onSectionClicked();

private:
    FileTableModel* fileModel() const;
    // The shell menu of the selected files at a global position; the rows of the files it
    // deleted are dropped.
    void showContextMenu(const QPoint& globalPosition);
    // The same at the current row, from the keyboard.
    void showContextMenuAtCurrentRow();

    int prevSortSection = -1;
    Qt::SortOrder prevSortOrder = Qt::AscendingOrder;
    bool sortRefused = false;
};
