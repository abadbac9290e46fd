/*
 * Keeps the ordered list of shown column kinds, starting from the defaults, and maps kinds and
 * positions to translated titles. Positions outside the list and kinds no case names give an empty
 * title, so the header never shows a stale label.
 */
#include "workspace/results/FileTableColumns.h"

#include "engine/search/ColumnType.h"

FileTableColumns::FileTableColumns() : columns(defaultColumns()) {}

QList<int> FileTableColumns::defaultColumns() {
    return {int(ColumnType::Name), int(ColumnType::Path), int(ColumnType::Size), int(ColumnType::Modified),
            int(ColumnType::Type)};
}

QString FileTableColumns::title(int kind) {
    switch (ColumnType(kind)) {
    case ColumnType::Name:
        return tr("Name");
    case ColumnType::Path:
        return tr("Path");
    case ColumnType::Size:
        return tr("Size");
    case ColumnType::Created:
        return tr("Created");
    case ColumnType::Modified:
        return tr("Modified");
    case ColumnType::LastAccessed:
        return tr("Last Accessed");
    case ColumnType::Type:
        return tr("Type");
    case ColumnType::Matches:
        return tr("Matches");
    }
    // An int that matches no ColumnType case falls out of the switch to here; kind 8, for example,
    // gets an empty title.
    return QString();
}

void FileTableColumns::setVisible(int kind, bool visible) {
    // Appending only when the kind is absent keeps each kind at most once, so `indexOf` has a
    // single position to find.
    const bool shown = columns.contains(kind);
    if (visible && !shown)
        columns.append(kind);
    else if (!visible && shown)
        columns.removeAll(kind);
}

QString FileTableColumns::titleAt(int index) const {
    return index >= 0 && index < columns.size() ? title(columns.at(index)) : QString();
}
