#pragma once

#include "engine/search/FileSearchResults.h"
#include "settings/Settings.h"
#include "workspace/results/FileIcons.h"
#include "workspace/results/IDataSource.h"

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

class FactsProgress;
class FactsReader;
class FileSearchRequest;
class FileTableItemDelegate;
class FileTableModel;
class FileTableView;
class FilterBar;
class NameHighlighter;
class PathItemDelegate;
class QMenu;
class QWidget;
struct RowRecord;
class RowCache;

// The controller of one search page's result table. The page creates it over its form's
// `foundTable` and the frame that holds the filter bar, hands it each new request and results
// store, and drives it: `appendNewRows` while a search runs, `resort` when it ends, `clear` before
// the next one. It owns the model, the row cache, the icon cache and the filter bar, and answers
// the model's questions (IDataSource) from the results store and the row cache.
//
// Rows: the table shows the store's rows as they were at the last refresh. Under the "all" filter
// the engine appends folders behind the folders (moving every file row of the store); the table
// keeps its own rows where they are until the next refresh, which inserts the new folder rows in
// their place, so that a row always names the same item for painting, renaming, removing and
// opening. A row's facts (size, times), its marked name and its icon are read once, when it is
// first drawn, and kept in the row cache until the rows change meaning (sort, filter, rename,
// removal, inserted folders). A sort moves the selection and the current row along with their
// items, so the match preview and the edit commands keep their files. Nothing here waits on a
// search: the store's lock is held by the engine only for single appends, and the name marks
// need no query evaluation.
//
// Nor on the disk: a sort by size or a time, and a category that takes files with an execute
// bit, need a fact of every file. Those are read on threads of a FactsReader while the window
// goes on answering; a bar along the bottom of the table shows the progress and offers Cancel
// (which puts the sort indicator or the category box back). The rows keep their order and
// category until the facts are in; rows changed meanwhile have them read again.
//
// GUI thread only. Created without a Qt parent; the page deletes it before the view.
class FileTable : public QObject, public IDataSource {
    Q_OBJECT
public:
    FileTable(FileTableView* view, QWidget* filterBarContainer);
    ~FileTable() override;

    // The page's current request and results store (not owned; either may be null). A new store
    // empties the table; `appendNewRows` then shows its rows.
    void setRequest(FileSearchRequest* request);
    void setResults(FileSearchResults* results);
    void clear();
    // Shows the rows the engine appended since the last call.
    void appendNewRows();
    // Sorts by the shown sort indicator, without asking.
    void resort();
    void setFilterBarVisible(bool visible);
    bool isFilterBarVisible() const { return filterBarVisible; }
    int currentFilter() const;
    bool isMatchesColumnVisible() const;
    bool isEmpty() const;
    bool hasSelection() const;
    QStringList selectedFiles() const;
    void removeSelectedRows();
    // Removes the selected rows of these files only (those a deletion reported gone).
    void removeSelectedFiles(const QStringList& files);
    void retranslate();
    void saveColumns();
    // (kind, width) of each column, left to right as shown.
    QList<Settings::FileColumn> columnStates() const;
    FileTableView* tableView() const { return view; }
    FileTableModel* tableModel() const { return model; }
    // File facts are being read for a sort or a category.
    bool isReadingDetails() const;
    // Stops reading them; the rows stay as they are (the Cancel button).
    void cancelReading();
    // Bytes the table holds for its rows: the results store's and the row cache's.
    long long bytesHeld() const;

    // Cell text by the kind of the column: the name as HTML with the query's hits in bold, the
    // folder relative to the one include folder, the size, times, type and hit count.
    QString text(int row, int column) override;
    // Renames the row's file or folder on disk and in the store; refuses names that are not plain
    // names and existing targets, with a message on the view. A refusal or failure changes nothing.
    void rename(int row, int column, const QString& newName) override;
    QVariant icon(int row) override;
    QString fullPath(int row) override;
    QString editText(int row) override;
    void sort(int kind, Qt::SortOrder order) override;
    void dropRows(int first, int last) override;

    // "1023 B", "1 KB", "1,205,632 KB".
    static QString sizeText(qint64 size);
    // The Size column is made wide enough for every size below 1 TiB ("1,073,741,823 KB").
    static constexpr qint64 LargestSizeFitted = (Q_INT64_C(1) << 40) - 1;
    // The folder as the Path cell shows it: relative to the request's one include folder when it
    // lies below it, else whole.
    static QString relativeFolder(const QString& dirPath, const QStringList& includePaths);
    // Why `newName` cannot name an entry: empty when it can.
    static QString invalidNameReason(const QString& newName);

    // The header's column menu, one checkable entry per kind (the caller owns it).
    QMenu* createColumnsMenu();
    // Shows a hidden kind as the last column or hides a shown one; the last shown column stays.
    void toggleColumn(int kind);

signals:
    void fileSelected(const QString& fileName);
    void fileRemoved(const QList<int>& indices);

public slots:
    void applyFilter(int id);
    // Removes the rows from the table and the results store together.
    void removeRows(const QList<int>& rows);
    void onColumnsChanged() { columnsChanged = true; }
    void onSectionResized(int column);
    void openFile(const QModelIndex& index);
    void showColumnsMenu(const QPoint& pos);

private:
    void createFilterBar();
    // The width the column gets when none is stored (also when it is shown anew): its kind's,
    // widened to `fittingWidth`.
    int defaultWidth(int column) const;
    // The least width that shows the whole title and the widest value of a Size or date column in
    // the view's font and the current language (a size up to `LargestSizeFitted`); 0 for other
    // kinds, whose values may be cut.
    int fittingWidth(int column) const;
    // Widens the columns narrower than `fittingWidth`, as after a change of language.
    void fitColumns();
    // Each column's delegate and resize mode, after the shown columns changed.
    void updateColumnSetup();
    // The rows the table shows are those the store had at the last refresh (`shown`).
    void resetRows();
    const RowRecord* record(int row);
    bool isDirRow(int row) const;
    void sortShown(int column, Qt::SortOrder order);
    // Puts the order worked out in place; false when the rows changed meanwhile.
    bool placeSorted(FileSearchResults::Facts& facts);
    // The selection and the current row follow their items through a sort of the store.
    void followSort(const FileSearchResults::Facts& facts);
    // Rows of the store under its (new) filter, sorted as the header shows.
    void showFilteredRows();
    void startSortJob(int kind, Qt::SortOrder order);
    // Given facts of an earlier reading for the same filter, only the files added are read.
    void startFilterJob(int id, const QList<FileSearchResults::Category>& categories,
                        FileSearchResults::Facts facts = FileSearchResults::Facts());
    void onFactsRead();
    void stopJob();
    // Puts the sort indicator back on the order the rows have.
    void restoreSortIndicator();

    enum class Job { None, Sort, Filter };
    struct SortState {
        int kind = -1; // -1: not sorted
        Qt::SortOrder order = Qt::AscendingOrder;
    };

    QPointer<FileTableView> view;
    FileSearchRequest* request = nullptr;
    FileSearchResults* results = nullptr;
    std::unique_ptr<NameHighlighter> highlighter;
    QPointer<FileTableModel> model;
    std::unique_ptr<RowCache> rowCache;
    FileIcons iconCache;
    QPointer<QWidget> filterBarContainer;
    std::unique_ptr<FilterBar> filterBar;
    bool filterBarVisible;
    bool columnsChanged = false;
    FileSearchResults::Counts shown; // folder and file rows of the store the table shows
    FileTableItemDelegate* nameDelegate;
    PathItemDelegate* pathDelegate;
    std::unique_ptr<FactsReader> factsReader;
    FactsProgress* factsProgress;
    Job job = Job::None;
    int jobFilter = 0;                                // the filter a Filter job reads for
    QList<FileSearchResults::Category> jobCategories; // with its categories
    SortState sortedBy;                               // the order the rows have
};
