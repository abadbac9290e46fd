#include "workspace/results/FileTable.h"
#include "workspace/results/DateText.h"

#include "engine/common/FileUtils.h"
#include "engine/search/ColumnType.h"
#include "engine/search/FileSearchRequest.h"
#include "platform/FileRename.h"
#include "platform/shell/DesktopShell.h"
#include "workspace/results/FactsProgress.h"
#include "workspace/results/FactsReader.h"
#include "workspace/results/FileTableItemDelegate.h"
#include "workspace/results/FileTableModel.h"
#include "workspace/results/FileTableView.h"
#include "workspace/results/FileTypeText.h"
#include "workspace/results/FilterBar.h"
#include "workspace/results/NameHighlighter.h"
#include "workspace/results/PathItemDelegate.h"
#include "workspace/results/ResultFileOpener.h"
#include "workspace/results/RowCache.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QSet>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <cerrno>

namespace {

// Enough for every visible row of a full-height table on a tall screen, so that painting never
// evicts rows it is about to draw again.
constexpr int RowCacheLimit = 256;

// Up to this many rows a sort by a column held in memory, or a category by extension, is done at
// once: a few milliseconds.
constexpr int QuietRows = 20000;

} // namespace

FileTable::FileTable(FileTableView* view, QWidget* filterBarContainer)
    : view(view), filterBarContainer(filterBarContainer),
      filterBarVisible(Settings::instance()->value(ShowFilterBar).toBool()) {
    rowCache = std::make_unique<RowCache>(true, RowCacheLimit);
    factsReader = std::make_unique<FactsReader>();
    connect(factsReader.get(), &FactsReader::finished, this, &FileTable::onFactsRead);

    // The stored layout: only known kinds, each once, with its width; anything else in the file
    // is left out rather than shown as an empty column.
    Settings* settings = Settings::instance();
    const QList<int> storedKinds = settings->fileColumnTypes();
    const QList<int> storedWidths = settings->fileColumnWidths();
    QList<int> kinds;
    QList<int> storedWidthOfKind;
    for (int i = 0; i < storedKinds.size(); ++i) {
        const int kind = storedKinds.at(i);
        if (kind < 0 || kind >= FileTableModel::kindCount() || kinds.contains(kind))
            continue;
        kinds.append(kind);
        storedWidthOfKind.append(storedWidths.value(i));
    }

    model = new FileTableModel(view, this, kinds);
    view->setModel(model);
    QList<int> widths;
    for (int column = 0; column < model->columnCount(); ++column) {
        // A stored width is widened where the column would cut its title or values: it may come
        // from another language or from a narrower default.
        const int stored = storedWidthOfKind.value(column);
        widths.append(stored > 0 ? std::max(stored, fittingWidth(column)) : defaultWidth(column));
    }
    view->setColumnWidths(widths);
    view->show();

    nameDelegate = new FileTableItemDelegate(view);
    pathDelegate = new PathItemDelegate(view);
    updateColumnSetup();

    QHeaderView* rowHeader = view->verticalHeader();
    rowHeader->setDefaultSectionSize(rowHeader->minimumSectionSize());
    view->setDragEnabled(true);

    QHeaderView* header = view->horizontalHeader();
    header->setSortIndicator(model->columnOfKind(settings->value(SortColumn).toInt()), Qt::AscendingOrder);
    header->setSortIndicatorShown(true);
    view->rememberSortIndicator();
    header->setSectionsMovable(true);
    header->setContextMenuPolicy(Qt::CustomContextMenu);

    factsProgress = new FactsProgress(view, factsReader.get());
    connect(factsProgress, &FactsProgress::cancelClicked, this, &FileTable::cancelReading);

    createFilterBar();

    connect(header, &QHeaderView::customContextMenuRequested, this, &FileTable::showColumnsMenu);
    connect(header, &QHeaderView::sectionResized, this, &FileTable::onSectionResized);
    connect(header, &QHeaderView::sectionMoved, this, &FileTable::onColumnsChanged);
    connect(view, &QAbstractItemView::doubleClicked, this, &FileTable::openFile);
    connect(view, &FileTableView::fileSelected, this, &FileTable::fileSelected);
    // The store lost the rows with the model (dropRows); the page only hears of it.
    connect(view, &FileTableView::fileRemoved, this, &FileTable::fileRemoved);
}

FileTable::~FileTable() {
    // The reading threads point into the store, which the page frees after this table.
    factsReader.reset();
    filterBar.reset();
    // The model asks this object for every cell: it must not outlive it.
    if (view && model && view->model() == model)
        view->setModel(nullptr);
    delete model.data();
}

int FileTable::defaultWidth(int column) const {
    const int kind = model->kindOfColumn(column);
    return std::max(
        {FileTableView::defaultColumnWidth(kind), view->titleWidth(column), fittingWidth(column)});
}

int FileTable::fittingWidth(int column) const {
    const int kind = model->kindOfColumn(column);
    QString widest;
    if (kind == int(ColumnType::Size))
        widest = sizeText(LargestSizeFitted);
    else if (kind == int(ColumnType::Created) || kind == int(ColumnType::Modified) ||
             kind == int(ColumnType::LastAccessed))
        widest = DateText::text(QDateTime(QDate(2000, 12, 28), QTime(23, 58)));
    else
        return 0;
    // The view's font and the language's digits, separators and unit, which may be wider than
    // those the default was chosen for; the delegate keeps a margin on both sides of the text.
    const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    return std::max(view->titleWidth(column), view->fontMetrics().horizontalAdvance(widest) + margin + 4);
}

void FileTable::fitColumns() {
    for (int column = 0; column < model->columnCount(); ++column) {
        const int fitting = fittingWidth(column);
        if (view->columnWidth(column) < fitting)
            view->setColumnWidth(column, fitting);
    }
}

void FileTable::createFilterBar() {
    if (!filterBarContainer)
        return;
    filterBar.reset();
    filterBar = std::make_unique<FilterBar>(filterBarContainer);
    filterBar->populate();
    filterBarContainer->setVisible(filterBarVisible);
    connect(filterBar.get(), &FilterBar::filterClicked, this, &FileTable::applyFilter);
}

void FileTable::updateColumnSetup() {
    QHeaderView* header = view->horizontalHeader();
    for (int column = 0; column < FileTableModel::kindCount(); ++column) {
        const int kind = model->kindOfColumn(column);
        QAbstractItemDelegate* delegate = nullptr;
        if (kind == int(ColumnType::Name))
            delegate = nameDelegate;
        else if (kind == int(ColumnType::Path))
            delegate = pathDelegate;
        view->setItemDelegateForColumn(column, delegate);
        // The folder takes the room the other columns leave, so that a wide window shows long paths
        // and a narrow one still shows every title; without it the last column does.
        if (column < header->count())
            header->setSectionResizeMode(column, kind == int(ColumnType::Path) ? QHeaderView::Stretch
                                                                               : QHeaderView::Interactive);
    }
    header->setStretchLastSection(!model->isColumnShown(int(ColumnType::Path)));
}

void FileTable::onSectionResized(int column) {
    // A width the header gives a stretching column is not the user's to keep.
    const QHeaderView* header = view->horizontalHeader();
    if (header->sectionResizeMode(column) == QHeaderView::Stretch)
        return;
    if (header->stretchLastSection() && header->visualIndex(column) == header->count() - 1)
        return;
    columnsChanged = true;
}

void FileTable::setRequest(FileSearchRequest* newRequest) {
    request = newRequest;
    highlighter.reset(request ? new NameHighlighter(request->includeName, request->matchOptions(true))
                              : nullptr);
    rowCache->clear();
}

void FileTable::setResults(FileSearchResults* newResults) {
    if (newResults == results)
        return;
    // Before the old store can go: the reading threads point into it.
    stopJob();
    results = newResults;
    clear();
}

void FileTable::clear() {
    stopJob();
    sortedBy = SortState();
    model->removeAllRows();
    shown = FileSearchResults::Counts();
    rowCache->clear();
}

void FileTable::resetRows() {
    model->removeAllRows();
    rowCache->clear();
    shown = results ? results->counts() : FileSearchResults::Counts();
    model->addRows(shown.dirs + shown.files);
}

void FileTable::appendNewRows() {
    if (!results)
        return;
    const FileSearchResults::Counts now = results->counts();
    if (now.dirs < shown.dirs || now.files < shown.files) {
        // Only this table removes rows; a store changed behind its back is shown afresh.
        resetRows();
        return;
    }
    if (now.dirs > shown.dirs) {
        // New folders belong behind the folders shown so far, before the files.
        model->insertRowsAt(shown.dirs, now.dirs - shown.dirs, [this, now] {
            shown.dirs = now.dirs;
            rowCache->clear();
        });
    }
    if (now.files > shown.files) {
        model->addRows(now.files - shown.files);
        shown.files = now.files;
    }
}

void FileTable::sortShown(int column, Qt::SortOrder order) {
    if (column >= 0)
        model->sortRows(column, order);
}

void FileTable::resort() {
    const QHeaderView* header = view->horizontalHeader();
    if (header->isSortIndicatorShown())
        sortShown(header->sortIndicatorSection(), header->sortIndicatorOrder());
}

void FileTable::applyFilter(int id) {
    if (!results)
        return;
    stopJob();
    const QList<FileSearchResults::Category> categories = Settings::instance()->fileCategories();
    // A category is picked on a worker when its files are many or their execute bits count.
    if (id >= 2 && (results->totalCount() > QuietRows ||
                    (FileSearchResults::takesExecutables(id, categories) && results->totalCount() > 0))) {
        startFilterJob(id, categories);
        return;
    }
    results->setTypeFilter(id, categories);
    showFilteredRows();
}

void FileTable::showFilteredRows() {
    model->removeAllRows();
    rowCache->clear();
    sortedBy = SortState();
    shown = results->counts();
    model->addRows(shown.dirs + shown.files);
    resort();
}

void FileTable::setFilterBarVisible(bool visible) {
    filterBarVisible = visible;
    if (filterBar)
        filterBar->checkAll();
    applyFilter(0);
    if (filterBarContainer)
        filterBarContainer->setVisible(visible);
}

int FileTable::currentFilter() const {
    return filterBar ? filterBar->currentFilter() : 0;
}

bool FileTable::isMatchesColumnVisible() const {
    return model->isColumnShown(int(ColumnType::Matches));
}

bool FileTable::isEmpty() const {
    return model->rowCount() == 0;
}

bool FileTable::hasSelection() const {
    return view->selectionModel() && view->selectionModel()->hasSelection();
}

QStringList FileTable::selectedFiles() const {
    return view->selectedFiles();
}

void FileTable::removeSelectedRows() {
    view->removeSelectedRows();
}

void FileTable::removeSelectedFiles(const QStringList& files) {
    view->removeSelectedFiles(files);
}

void FileTable::retranslate() {
    if (filterBar)
        filterBar->retranslate();
    // The rows held are read again in the new language: their Type text (the MIME database's
    // description, "program") is kept with them.
    rowCache->clear();
    model->retranslate();
    // The titles, units and separators of the new language.
    fitColumns();
}

QList<Settings::FileColumn> FileTable::columnStates() const {
    QList<Settings::FileColumn> states;
    const QHeaderView* header = view->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        states.append({model->kindOfColumn(logical), header->sectionSize(logical)});
    }
    return states;
}

void FileTable::saveColumns() {
    if (!columnsChanged)
        return;
    Settings::instance()->setFileColumns(columnStates());
    columnsChanged = false;
}

void FileTable::removeRows(const QList<int>& rows) {
    model->removeRowsAt(rows);
}

void FileTable::dropRows(int first, int last) {
    if (!results)
        return;
    QList<int> rows;
    for (int row = first; row <= last; ++row)
        rows.append(row);
    results->removeShown(rows, shown.dirs);
    const int lastDir = std::min(last, shown.dirs - 1);
    const int dirsRemoved = std::max(0, lastDir - first + 1);
    shown.dirs -= dirsRemoved;
    shown.files -= (last - first + 1) - dirsRemoved;
    rowCache->clear();
}

bool FileTable::isDirRow(int row) const {
    // Folder rows come first under the "all" and "folders" filters; other filters show none.
    return row >= 0 && row < shown.dirs;
}

const RowRecord* FileTable::record(int row) {
    if (!results || row < 0 || row >= model->rowCount())
        return nullptr;
    if (const RowRecord* cached = rowCache->find(row))
        return cached;
    RowRecord entry;
    int matchCount = 0;
    entry.fullPath = results->shownFullPath(row, shown.dirs, &matchCount);
    if (entry.fullPath.isEmpty())
        return nullptr;
    entry.details = FileDetails(entry.fullPath, matchCount);
    entry.details.isDir = entry.details.isDir || isDirRow(row);
    entry.nameHtml =
        highlighter ? highlighter->html(entry.details.fileName) : entry.details.fileName.toHtmlEscaped();
    entry.typeText = FileTypeText::of(entry.details.fileName, entry.details.isDir, entry.details.executable);
    entry.icon = iconCache.iconForPath(entry.fullPath, isDirRow(row));
    rowCache->add(row, entry);
    return rowCache->find(row);
}

QString FileTable::text(int row, int column) {
    const RowRecord* entry = record(row);
    if (!entry)
        return QString();
    const FileDetails& details = entry->details;
    switch (ColumnType(model->kindOfColumn(column))) {
    case ColumnType::Name:
        return entry->nameHtml;
    case ColumnType::Path:
        return relativeFolder(details.dirPath, request ? request->includePath : QStringList());
    case ColumnType::Size:
        return details.isDir ? QString() : sizeText(details.size);
    case ColumnType::Created:
        return DateText::text(details.created);
    case ColumnType::Modified:
        return DateText::text(details.lastModified);
    case ColumnType::LastAccessed:
        return DateText::text(details.lastRead);
    case ColumnType::Type:
        return entry->typeText;
    case ColumnType::Matches:
        return details.matchCount != 0 ? QLocale().toString(details.matchCount) : QString();
    }
    return QString();
}

QVariant FileTable::icon(int row) {
    const RowRecord* entry = record(row);
    if (!entry || entry->icon.isNull())
        return QVariant();
    return entry->icon;
}

QString FileTable::fullPath(int row) {
    if (!results || row < 0 || row >= model->rowCount())
        return QString();
    if (const RowRecord* cached = rowCache->find(row))
        return cached->fullPath;
    // No file facts needed: a selection of many rows reads no file.
    return results->shownFullPath(row, shown.dirs);
}

QString FileTable::editText(int row) {
    return FileUtils::fileName(fullPath(row));
}

QString FileTable::invalidNameReason(const QString& newName) {
    if (newName.isEmpty() || newName == QLatin1String(".") || newName == QLatin1String(".."))
        return tr("A name cannot be empty, \".\" or \"..\".");
    if (newName.contains(QLatin1Char('/')) || newName.contains(QChar(0)))
        return tr("A name cannot contain \"/\" or a NUL character.");
    return QString();
}

void FileTable::rename(int row, int /*column*/, const QString& newName) {
    const QString path = fullPath(row);
    if (path.isEmpty() || newName == FileUtils::fileName(path))
        return;
    QString reason = invalidNameReason(newName);
    if (reason.isEmpty()) {
        const QString target = FileUtils::directoryName(path) + QLatin1Char('/') + newName;
        const int error = FileRename::renameNoReplace(path, target);
        if (error == EEXIST)
            reason = tr("\"%1\" already exists.").arg(newName);
        else if (error != 0)
            reason = FileRename::errorText(error);
    }
    if (!reason.isEmpty()) {
        platform::DesktopShell::instance()->warn(
            view, tr("Rename"),
            tr("\"%1\" cannot be renamed to \"%2\".").arg(FileUtils::fileName(path), newName) +
                QLatin1Char('\n') + reason);
        return;
    }
    results->renameShown(row, shown.dirs, newName);
    rowCache->clear();
    // A folder's new name reaches the Path cells of the rows beneath it.
    if (isDirRow(row))
        view->viewport()->update();
}

void FileTable::sort(int kind, Qt::SortOrder order) {
    if (!results)
        return;
    // A slow column is not sorted again at the next start without being asked for.
    const bool slow = FileSearchResults::readsFileSystem(ColumnType(kind));
    const int stored = slow ? int(ColumnType::Name) : kind;
    // Written only when it changes: each write rewrites the settings file, on this thread.
    Settings* settings = Settings::instance();
    if (settings->value(SortColumn).toInt() != stored)
        settings->setValue(SortColumn, stored);
    // The rows of a category being picked are sorted as the header shows once they are in.
    if (job == Job::Filter)
        return;
    // A large table is ordered on a worker too: a million names take longer than a frame.
    if (slow || model->rowCount() > QuietRows) {
        startSortJob(kind, order);
        return;
    }
    stopJob();
    FileSearchResults::Facts facts;
    do {
        results->takeSortItems(ColumnType(kind), order == Qt::DescendingOrder, &facts);
        facts.arrange();
    } while (!placeSorted(facts));
}

// Within the model's announcement of the new order (sortRows or reorder).
bool FileTable::placeSorted(FileSearchResults::Facts& facts) {
    if (!results->applyOrder(facts))
        return false;
    rowCache->clear();
    followSort(facts);
    sortedBy = {int(facts.column), facts.descending ? Qt::DescendingOrder : Qt::AscendingOrder};
    return true;
}

void FileTable::followSort(const FileSearchResults::Facts& facts) {
    // The selection and the current row follow their items: the match preview shows the selected
    // file, not whichever file the sort put on its row. Only the rows shown so far count: items
    // appended since the last refresh are not rows yet, and items appended while the order was
    // worked out kept their places.
    const std::size_t fileCount = facts.items.size() - facts.dirCount;
    const quint32* dirFrom = facts.positions.data();
    const quint32* fileFrom = facts.positions.data() + facts.dirCount;
    // Made at the first row asked for: a table without a current row or selection needs none.
    std::vector<int> dirPosition;
    std::vector<int> filePosition;
    bool made = false;
    const auto newPositions = [](const quint32* from, std::size_t count, std::vector<int>& positions) {
        positions.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            positions[from[i]] = static_cast<int>(i);
    };
    const FileSearchResults::Counts rows = shown;
    const bool dirsSorted = facts.filter < 2;
    const bool filesSorted = facts.filter != 1;
    model->movePersistentRows([&](int row) {
        if (!made) {
            newPositions(dirFrom, facts.dirCount, dirPosition);
            newPositions(fileFrom, fileCount, filePosition);
            made = true;
        }
        const bool dir = row < rows.dirs;
        const int item = dir ? row : row - rows.dirs;
        if (item < 0 || !(dir ? dirsSorted : filesSorted))
            return row;
        const std::vector<int>& positions = dir ? dirPosition : filePosition;
        const int moved = item < static_cast<int>(positions.size()) ? positions[std::size_t(item)] : item;
        if (dir)
            return moved < rows.dirs ? moved : -1;
        return moved < rows.files ? rows.dirs + moved : -1;
    });
}

void FileTable::startSortJob(int kind, Qt::SortOrder order) {
    stopJob();
    job = Job::Sort;
    FileSearchResults* store = results;
    const bool descending = order == Qt::DescendingOrder;
    factsReader->start(FileSearchResults::Facts(),
                       [store, kind, descending](FileSearchResults::Facts* facts) {
                           store->takeSortItems(ColumnType(kind), descending, facts);
                       });
    const QString title = FileTableModel::kindTitle(kind);
    factsProgress->begin(FileSearchResults::readsFileSystem(ColumnType(kind))
                             ? tr("Sorting by %1: reading the details of every file...").arg(title)
                             : tr("Sorting by %1...").arg(title));
}

void FileTable::startFilterJob(int id, const QList<FileSearchResults::Category>& categories,
                               FileSearchResults::Facts facts) {
    job = Job::Filter;
    jobFilter = id;
    jobCategories = categories;
    FileSearchResults* store = results;
    factsReader->start(std::move(facts), [store, id, categories](FileSearchResults::Facts* facts) {
        store->takeFilterItems(id, categories, facts);
    });
    factsProgress->begin(FileSearchResults::takesExecutables(id, categories)
                             ? tr("Looking for files with an execute bit...")
                             : tr("Picking the files of the category..."));
}

void FileTable::onFactsRead() {
    if (!results || job == Job::None)
        return;
    FileSearchResults::Facts facts = factsReader->take();
    if (job == Job::Sort) {
        bool placed = false;
        model->reorder([&] { placed = placeSorted(facts); });
        if (!placed) {
            // Rows were removed or the filter changed while the order was worked out: again.
            startSortJob(int(facts.column), facts.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
            return;
        }
    } else if (!results->setTypeFilter(jobFilter, jobCategories, facts)) {
        // Files came in meanwhile (only those are read next), or the rows changed.
        startFilterJob(jobFilter, jobCategories, std::move(facts));
        return;
    }
    const Job was = job;
    job = Job::None;
    factsProgress->end();
    if (was == Job::Filter)
        showFilteredRows();
}

void FileTable::stopJob() {
    factsReader->cancel();
    factsProgress->end();
    job = Job::None;
}

bool FileTable::isReadingDetails() const {
    return job != Job::None;
}

void FileTable::cancelReading() {
    const Job was = job;
    stopJob();
    if (was == Job::Sort)
        restoreSortIndicator();
    else if (was == Job::Filter && filterBar && results)
        filterBar->check(results->typeFilter());
}

void FileTable::restoreSortIndicator() {
    QHeaderView* header = view->horizontalHeader();
    {
        // Only the indicator: the rows keep the order they have.
        const QSignalBlocker blocker(header);
        const int column = sortedBy.kind >= 0 ? model->columnOfKind(sortedBy.kind) : -1;
        if (column < 0) {
            header->setSortIndicatorShown(false);
            header->setSortIndicator(-1, Qt::AscendingOrder);
        } else {
            header->setSortIndicator(column, sortedBy.order);
        }
    }
    header->viewport()->update();
    view->rememberSortIndicator();
}

long long FileTable::bytesHeld() const {
    return (results ? results->bytesHeld() : 0) + rowCache->bytesHeld();
}

QString FileTable::sizeText(qint64 size) {
    // In the language's digits and thousands separator (the window makes it the default locale).
    QLocale locale;
    const qint64 kilobytes = size / 1024;
    if (kilobytes > 0)
        return locale.toString(kilobytes) + QLatin1Char(' ') + QObject::tr("KB");
    // Below 1024 bytes: four digits at most, written whole ("1023 B").
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(size) + QLatin1Char(' ') + QObject::tr("B", "Bytes (short)");
}

QString FileTable::relativeFolder(const QString& dirPath, const QStringList& includePaths) {
    if (includePaths.size() != 1)
        return dirPath;
    const QString folder = QDir::cleanPath(includePaths.first());
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    if (dirPath.size() <= prefix.size() || !dirPath.startsWith(prefix))
        return dirPath;
    return dirPath.mid(prefix.size());
}

void FileTable::openFile(const QModelIndex& index) {
    if (index.isValid())
        ResultFileOpener::open(view, fullPath(index.row()));
}

QMenu* FileTable::createColumnsMenu() {
    auto* menu = new QMenu(view);
    for (int kind = 0; kind < FileTableModel::kindCount(); ++kind) {
        QAction* action = menu->addAction(FileTableModel::kindTitle(kind));
        action->setCheckable(true);
        action->setChecked(model->isColumnShown(kind));
        action->setData(kind);
        // The last column stays: a table without columns has no header to bring them back.
        action->setEnabled(!action->isChecked() || model->columnCount() > 1);
    }
    return menu;
}

void FileTable::showColumnsMenu(const QPoint& pos) {
    QPointer<QMenu> menu = createColumnsMenu();
    QAction* chosen =
        platform::DesktopShell::instance()->execMenu(menu, view->horizontalHeader()->mapToGlobal(pos));
    if (!menu)
        return;
    const int kind = chosen ? chosen->data().toInt() : -1;
    delete menu;
    if (kind >= 0)
        toggleColumn(kind);
}

void FileTable::toggleColumn(int kind) {
    if (kind < 0 || kind >= FileTableModel::kindCount())
        return;
    if (model->isColumnShown(kind)) {
        if (model->columnCount() <= 1)
            return;
        model->hideColumn(kind);
    } else {
        model->showColumn(kind);
        view->setColumnWidth(model->columnOfKind(kind), defaultWidth(model->columnOfKind(kind)));
    }
    updateColumnSetup();
    columnsChanged = true;
}
