/*
 * Answers the view from nothing but a row count and a FileTableColumns list, asking the
 * IDataSource for each cell's text, icon, edit text and path by row. The row count changes only in
 * addRows, insertRowsAt, removeAllRows and removeRowsAt, each wrapping the change of `rows` in
 * Qt's begin/end announcements. Sorts go through `reorder`, which brackets the source's own
 * reordering with layout signals; inside it the source may call movePersistentRows to carry the
 * selection along. Renames and row drops are handed to the source, and drags yield local-file
 * URLs.
 */
#include "workspace/results/FileTableModel.h"

#include "engine/search/ColumnType.h"
#include "platform/ByteNameCodec.h"
#include "workspace/results/FileTableView.h"
#include "workspace/results/IDataSource.h"

#include <QMimeData>
#include <QSet>
#include <QUrl>
#include <algorithm>

FileTableModel::FileTableModel(QObject* parent, IDataSource* source, const QList<int>& kinds)
    : QAbstractTableModel(parent), source(source) {
    if (!kinds.isEmpty())
        columns.setColumns(kinds);
}

int FileTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows;
}

int FileTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns.count();
}

bool FileTableModel::isCell(const QModelIndex& index) const {
    // Checking the owner model and the bounds rejects indexes of another model and ones left over
    // after a removal, so the source is never asked for a row at or beyond `rows`.
    return index.isValid() && index.model() == this && index.row() < rows && index.column() < columns.count();
}

QVariant FileTableModel::data(const QModelIndex& index, int role) const {
    if (!isCell(index))
        return QVariant();
    const int kind = columns.columnType(index.column());
    switch (role) {
    case Qt::DisplayRole: // a byte of a name that is no UTF-8 shows as U+FFFD, one unit for one
        return platform::ByteNameCodec::displayText(source->text(index.row(), index.column()));
    case Qt::DecorationRole:
        return kind == int(ColumnType::Name) ? source->icon(index.row()) : QVariant();
    case Qt::EditRole:
        return source->editText(index.row());
    case Qt::TextAlignmentRole:
        if (kind == int(ColumnType::Size) || kind == int(ColumnType::Matches))
            return int(Qt::AlignRight);
        return QVariant();
    case Qt::UserRole:
        return source->fullPath(index.row());
    default:
        return QVariant();
    }
}

bool FileTableModel::setData(const QModelIndex& index, const QVariant& value, int /*role*/) {
    if (!isCell(index))
        return false;
    source->rename(index.row(), index.column(), value.toString());
    // Emitted whether or not the source accepted the name, so the view repaints the cell with
    // whatever the source now reports.
    emit dataChanged(index, index);
    return true;
}

QVariant FileTableModel::headerData(int section, Qt::Orientation /*orientation*/, int role) const {
    if (role != Qt::DisplayRole)
        return QVariant();
    return columns.titleAt(section);
}

QStringList FileTableModel::mimeTypes() const {
    return {QStringLiteral("text/uri-list")};
}

QMimeData* FileTableModel::mimeData(const QModelIndexList& indexes) const {
    QList<QUrl> urls;
    QSet<int> seen;
    for (const QModelIndex& index : indexes) {
        // A row selected in several columns arrives as several indexes; `seen` keeps one URL per
        // row.
        if (!isCell(index) || seen.contains(index.row()))
            continue;
        seen.insert(index.row());
        const QString path = source->fullPath(index.row());
        if (!path.isEmpty())
            urls.append(QUrl::fromEncoded(platform::ByteNameCodec::fileUrl(path)));
    }
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

Qt::ItemFlags FileTableModel::flags(const QModelIndex& index) const {
    if (!isCell(index))
        return QAbstractTableModel::flags(index);
    Qt::ItemFlags result = QAbstractTableModel::flags(index) | Qt::ItemIsDragEnabled;
    if (columns.columnType(index.column()) == int(ColumnType::Name))
        result |= Qt::ItemIsEditable;
    return result;
}

void FileTableModel::sort(int column, Qt::SortOrder order) {
    if (auto* view = qobject_cast<FileTableView*>(QObject::parent())) {
        if (!view->confirmSort())
            return;
    }
    sortRows(column, order);
}

void FileTableModel::sortRows(int column, Qt::SortOrder order) {
    const int kind = columns.columnType(column);
    // A column outside the shown list maps to -1, and then nothing is sorted or announced.
    if (kind < 0)
        return;
    reorder([&] { source->sort(kind, order); });
}

void FileTableModel::reorder(const std::function<void()>& change) {
    // VerticalSortHint tells views that only rows moved; the row and column counts have to stay
    // the same inside `change`.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    change();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void FileTableModel::movePersistentRows(const std::function<int(int)>& newRowOf) {
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from) {
        const int row = newRowOf(index.row());
        // A target outside 0 to rows - 1, such as -1, gives an invalid index, which drops that
        // entry from the selection.
        to.append(row >= 0 && row < rows ? createIndex(row, index.column()) : QModelIndex());
    }
    changePersistentIndexList(from, to);
}

void FileTableModel::addRows(int n) {
    insertRowsAt(rows, n);
}

void FileTableModel::insertRowsAt(int first, int n, const std::function<void()>& apply) {
    // With rows = 10, `first` may be 0 to 10; 10 appends, as addRows does, while n = 0 or first =
    // 11 changes nothing.
    if (n <= 0 || first < 0 || first > rows)
        return;
    beginInsertRows(QModelIndex(), first, first + n - 1);
    if (apply)
        apply();
    // `rows` grows only after `apply`, so while it runs rowCount still gives the old count.
    rows += n;
    endInsertRows();
}

void FileTableModel::removeAllRows() {
    if (rows == 0)
        return;
    beginRemoveRows(QModelIndex(), 0, rows - 1);
    rows = 0;
    endRemoveRows();
}

void FileTableModel::removeRowsAt(const QList<int>& list) {
    QList<int> ordered = list;
    std::sort(ordered.begin(), ordered.end());
    // Sorting and removing repeats turns, say, {7, 3, 4, 7, 5} into {3, 4, 5, 7}.
    ordered.erase(std::unique(ordered.begin(), ordered.end()), ordered.end());
    // Last run first, one announcement per run of adjacent rows, so that the rows still to go keep
    // their numbers and a large selection costs a few announcements.
    int i = ordered.size() - 1;
    while (i >= 0) {
        const int last = ordered.at(i);
        int first = last;
        // Walks down while the rows stay adjacent: with {3, 4, 5, 7} the first pass takes 7 alone,
        // the second 3 to 5.
        while (i > 0 && ordered.at(i - 1) == first - 1)
            first = ordered.at(--i);
        --i;
        const int from = std::max(first, 0);
        // A run reaching past the table is clipped: with rows = 5, the run 3 to 8 removes 3 and 4,
        // and a run 6 to 8 is skipped.
        const int to = std::min(last, rows - 1);
        if (from > to)
            continue;
        beginRemoveRows(QModelIndex(), from, to);
        source->dropRows(from, to);
        rows -= to - from + 1;
        endRemoveRows();
    }
}

void FileTableModel::retranslate() {
    // With no columns there is no header range to announce and no last column for the cell range.
    if (columns.count() == 0)
        return;
    emit headerDataChanged(Qt::Horizontal, 0, columns.count() - 1);
    // Sizes, dates, counts and types are written in the language's words and digits.
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, columns.count() - 1), {Qt::DisplayRole});
}

void FileTableModel::showColumn(int kind) {
    if (columns.contains(kind))
        return;
    // A newly shown kind always becomes the last column, matching the append in setVisible.
    beginInsertColumns(QModelIndex(), columns.count(), columns.count());
    columns.setVisible(kind, true);
    endInsertColumns();
}

void FileTableModel::hideColumn(int kind) {
    const int column = columns.indexOf(kind);
    if (column < 0)
        return;
    // The removal is announced at the kind's current position; the columns after it shift one to
    // the left.
    beginRemoveColumns(QModelIndex(), column, column);
    columns.setVisible(kind, false);
    endRemoveColumns();
}

QString FileTableModel::fullPath(int row) const {
    // Rows outside the table give an empty path without asking the source.
    return row >= 0 && row < rows ? source->fullPath(row) : QString();
}
