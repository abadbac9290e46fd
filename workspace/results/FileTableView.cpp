/*
 * Makes a QTableView over a FileTableModel act as a file list: Return opens a file, right click
 * and the menu keys open the shell menu, selected rows drag out, and F2 renames. Reads of the
 * selection go through selectedRows, which walks selection ranges, and selectedFiles, the context
 * menu, dragging and Return all build on it. Every removal ends in removeRows, which cleans the
 * row list, tells the model, emits fileRemoved and moves the current row. Sorting shares three
 * fields: confirmSort may refuse and set sortRefused, and onSectionClicked then restores
 * prevSortSection and prevSortOrder, or records the new indicator when the sort went ahead.
 */
#include "workspace/results/FileTableView.h"

#include "engine/search/ColumnType.h"
#include "platform/shell/DesktopShell.h"
#include "workspace/results/ContextMenuKeys.h"
#include "workspace/results/FileTableModel.h"
#include "workspace/results/ResultFileOpener.h"
#include "workspace/shell/ShellContextMenu.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QSet>
#include <QStyle>
#include <QStyleOptionHeader>
#include <algorithm>
#include <vector>

namespace {

// Sorting more rows than this by a column read from the file system asks first.
constexpr int QuietSortLimit = 1000;

} // namespace

// Any kind outside 0 to 7 gets 100 pixels: kind 1 gives 240, kind 9 gives 100.
int FileTableView::defaultColumnWidth(int kind) {
    // Type holds a type's description ("shared library", "plain text document"), not an extension,
    // and room for the longer words of other languages ("Einfaches Textdokument").
    static const int widths[] = {180, 240, 70, 120, 120, 120, 180, 80};
    return kind >= 0 && kind < 8 ? widths[kind] : 100;
}

int FileTableView::titleWidth(int column) const {
    const QHeaderView* header = horizontalHeader();
    // Without a model there is no title to measure, so the width is 0.
    if (!model())
        return 0;
    // As the header needs it with the sort indicator beside the title, which any column may carry.
    QStyleOptionHeader option;
    option.initFrom(header);
    option.text = model()->headerData(column, Qt::Horizontal).toString();
    option.section = column;
    option.orientation = Qt::Horizontal;
    option.sortIndicator = QStyleOptionHeader::SortDown;
    // An empty QSize asks the style for the section's size from its text and indicator alone.
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
}

// Header clicks are handled twice: the view sorts by them, and onSectionClicked then records the
// sort or undoes a refused one.
FileTableView::FileTableView(QWidget* parent) : QTableView(parent) {
    // What the page form sets, so that a view made in code behaves the same.
    setMinimumSize(0, 0);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setFrameShape(QFrame::Panel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAutoScroll(true);
    setTabKeyNavigation(false);
    setDropIndicatorShown(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSortingEnabled(true);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &FileTableView::onSectionClicked);
}

FileTableModel* FileTableView::fileModel() const {
    return qobject_cast<FileTableModel*>(model());
}

// With no saved widths, each column takes the larger of its kind's default and its title's width;
// for example, a default of 70 with a title needing 95 gives 95. A list shorter than the column
// count leaves the remaining columns unchanged.
void FileTableView::setColumnWidths(const QList<int>& widths) {
    if (widths.isEmpty()) {
        if (FileTableModel* m = fileModel()) {
            for (int column = 0; column < m->columnCount(); ++column)
                setColumnWidth(column,
                               std::max(defaultColumnWidth(m->kindOfColumn(column)), titleWidth(column)));
        }
    } else {
        for (int i = 0; i < widths.size(); ++i)
            setColumnWidth(i, widths.at(i));
    }
    // Only the edit key starts an editor; double clicks and typing never do.
    setEditTriggers(QAbstractItemView::EditKeyPressed);
}

// A hidden indicator is stored as section -1, so that a refused sort later hides the indicator
// again rather than pointing at a column.
void FileTableView::rememberSortIndicator() {
    prevSortSection =
        horizontalHeader()->isSortIndicatorShown() ? horizontalHeader()->sortIndicatorSection() : -1;
    prevSortOrder = horizontalHeader()->sortIndicatorOrder();
}

// Sorting by the Name or Type column, or a table of 1000 rows or fewer, goes ahead without a
// question; 1500 rows by another column asks about "1,500" items in the locale's grouping. A
// refusal sets sortRefused.
bool FileTableView::confirmSort() {
    // While the flag is set, every sort is refused without a question, including the one that
    // restoring the old indicator starts.
    if (sortRefused)
        return false;
    FileTableModel* m = fileModel();
    const int rows = m ? m->rowCount() : 0;
    // Without a model the kind is -1 and the row count is 0, so the sort is allowed.
    const int kind = m ? m->kindOfColumn(horizontalHeader()->sortIndicatorSection()) : -1;
    if (kind == int(ColumnType::Name) || kind == int(ColumnType::Type) || rows <= QuietSortLimit)
        return true;
    const QString question = tr("Do you really want to sort %1 items?\nGathering data and sorting could take "
                                "several minutes.")
                                 .arg(QLocale().toString(rows));
    if (platform::DesktopShell::instance()->confirm(this, QString(), question))
        return true;
    sortRefused = true;
    return false;
}

// Reads the header after the click: on a refusal it puts back the recorded indicator and clears
// the flag, and otherwise it keeps the new indicator as the one to return to.
void FileTableView::onSectionClicked() {
    QHeaderView* header = horizontalHeader();
    if (sortRefused) {
        // Putting the indicator back asks for a sort once more, which the flag refuses.
        if (prevSortSection == -1) {
            header->setSortIndicatorShown(false);
            header->setSortIndicator(-1, prevSortOrder);
        } else {
            header->setSortIndicator(prevSortSection, prevSortOrder);
        }
        sortRefused = false;
        return;
    }
    // An accepted sort always shows its indicator, even if rememberSortIndicator found it hidden.
    header->setSortIndicatorShown(true);
    prevSortSection = header->sortIndicatorSection();
    prevSortOrder = header->sortIndicatorOrder();
}

// Ranges are read in selection order and each row is added once, so ranges 2 to 4 and 3 to 6 give
// 2, 3, 4, 5, 6.
QList<int> FileTableView::selectedRows() const {
    QList<int> rows;
    if (!selectionModel() || !model())
        return rows;
    // By ranges, not by index: selecting a million rows must not build five million indexes.
    const QItemSelection selection = selectionModel()->selection();
    // A single range cannot repeat a row, so the seen table is only built when there are two or
    // more ranges.
    std::vector<bool> seen(selection.size() > 1 ? static_cast<std::size_t>(model()->rowCount()) : 0);
    for (const QItemSelectionRange& range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            if (!seen.empty()) {
                // While duplicates are being tracked, rows at or past the model's row count are
                // skipped.
                if (row >= static_cast<int>(seen.size()) || seen[static_cast<std::size_t>(row)])
                    continue;
                seen[static_cast<std::size_t>(row)] = true;
            }
            rows.append(row);
        }
    }
    return rows;
}

// Rows whose path is empty are left out, so the result can be shorter than selectedRows.
QStringList FileTableView::selectedFiles() const {
    QStringList files;
    FileTableModel* m = fileModel();
    if (!m)
        return files;
    for (int row : selectedRows()) {
        const QString path = m->fullPath(row);
        if (!path.isEmpty())
            files.append(path);
    }
    return files;
}

void FileTableView::removeSelectedRows() {
    removeRows(selectedRows());
}

// Paths must match exactly. Rows that are not selected are never removed here, even if their path
// is in the list.
void FileTableView::removeSelectedFiles(const QStringList& files) {
    const QSet<QString> gone(files.cbegin(), files.cend());
    FileTableModel* m = fileModel();
    if (!m)
        return;
    QList<int> rows;
    for (int row : selectedRows()) {
        if (gone.contains(m->fullPath(row)))
            rows.append(row);
    }
    removeRows(rows);
}

// Callers may pass rows out of range, unsorted or repeated; only clean, ascending rows reach the
// model and the signal.
void FileTableView::removeRows(const QList<int>& list) {
    FileTableModel* m = fileModel();
    if (!m)
        return;
    QList<int> rows;
    for (int row : list) {
        // Rows outside the model are dropped here. With 8 rows, the list 5, 2, 5, 9 becomes 2, 5
        // after sorting and removing repeats.
        if (row >= 0 && row < m->rowCount())
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty())
        return;
    // Read before the model changes, because the removal can invalidate the current index.
    const bool hadCurrent = currentIndex().isValid();
    const int column = std::max(0, currentIndex().column());
    m->removeRowsAt(rows);
    emit fileRemoved(rows);
    // When no selected row is left, the row that took the place of the first row removed (the
    // next row, as in a file manager) becomes current and selected, so that the next command
    // (Delete again, Copy) acts on the row the page previews; Qt itself would move to the row
    // above. Selected rows that stayed (files the trash refused) keep the selection.
    if (!hadCurrent || !selectionModel() || selectionModel()->hasSelection() || m->rowCount() == 0)
        return;
    // If the removed rows were at the end, the last remaining row is used: removing rows 7 and 8
    // from 9 rows leaves 7 rows, and the new current row is min(7, 6) = 6.
    const QModelIndex next = m->index(std::min(rows.first(), m->rowCount() - 1), column);
    selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The announced name is the current cell's Qt::UserRole data as text, read before the base class
// updates the view.
void FileTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (current.isValid())
        emit fileSelected(model()->data(current, Qt::UserRole).toString());
    QTableView::currentChanged(current, previous);
}

// The || means a key event that ContextMenuKeys::answer accepts never reaches the base class.
bool FileTableView::event(QEvent* event) {
    return ContextMenuKeys::answer(event, [this] { showContextMenuAtCurrentRow(); }) ||
           QTableView::event(event);
}

// Return is always accepted here and never reaches the base class. While a cell is being edited it
// does nothing; otherwise it opens only the first selected file.
void FileTableView::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return) {
        QTableView::keyPressEvent(event);
        return;
    }
    event->accept();
    if (state() == QAbstractItemView::EditingState)
        return;
    const QStringList files = selectedFiles();
    if (!files.isEmpty())
        ResultFileOpener::open(this, files.first());
}

// The menu opens after the base class has finished the release, and it works on the selection as
// it is then.
void FileTableView::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton)
        showContextMenu(event->globalPos());
}

// The row under the keyboard menu must be in the selection, or the menu would act on other rows.
// If it is already selected, a multi-row selection stays as it is.
void FileTableView::showContextMenuAtCurrentRow() {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !selectionModel())
        return;
    if (!selectionModel()->isRowSelected(current.row(), current.parent()))
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(current);
    // The menu appears at the centre of the current cell, with the cell's viewport position mapped
    // to global coordinates.
    showContextMenu(viewport()->mapToGlobal(visualRect(current).center()));
}

void FileTableView::showContextMenu(const QPoint& globalPosition) {
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return;
    QVector<bool> deleted;
    showShellContextMenu(this, globalPosition.x(), globalPosition.y(), files, deleted);
    QStringList gone;
    // The deleted flags match files by index; if there are fewer flags than files, the files
    // without a flag count as not deleted.
    for (int i = 0; i < files.size() && i < deleted.size(); ++i) {
        if (deleted.at(i))
            gone.append(files.at(i));
    }
    if (!gone.isEmpty())
        removeSelectedFiles(gone);
}

// Each selected row gives one index, from column 0, so the model's MIME data holds each file once
// however many columns are selected.
void FileTableView::startDrag(Qt::DropActions supportedActions) {
    if (!model())
        return;
    QModelIndexList indexes;
    for (int row : selectedRows())
        indexes.append(model()->index(row, 0));
    if (indexes.isEmpty())
        return;
    QMimeData* data = model()->mimeData(indexes);
    if (!data)
        return;
    // The drag belongs to the view, and Copy is the action offered when a drop target has no
    // preference.
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(supportedActions, Qt::CopyAction);
}

// Only the edit key is redirected. Other triggers, or a model without a Name column, edit the
// given cell.
bool FileTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    FileTableModel* m = fileModel();
    if (m && index.isValid() && trigger == QAbstractItemView::EditKeyPressed) {
        const int nameColumn = m->columnOfKind(int(ColumnType::Name));
        if (nameColumn >= 0 && index.column() != nameColumn)
            return QTableView::edit(m->index(index.row(), nameColumn), trigger, event);
    }
    return QTableView::edit(index, trigger, event);
}

void FileTableView::keyboardSearch(const QString& /*search*/) {}
