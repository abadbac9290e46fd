#pragma once

#include <QString>
#include <QVariant>
#include <Qt>

// What the result model asks of the result table controller: a model row is the row of the page's
// results store under its current category filter, and every cell is fetched from here on
// demand. Answers must be cheap enough for painting (no waiting on a search) and must tolerate a
// row or column that no longer exists (empty answers).
class IDataSource {
public:
    // The cell text by the column's position (HTML for the Name column).
    virtual QString text(int row, int column) = 0;
    // Renames the row's file to `newName` (a plain name, no folder); a failure changes nothing.
    virtual void rename(int row, int column, const QString& newName) = 0;
    // The row's icon as a QIcon, invalid when there is none.
    virtual QVariant icon(int row) = 0;
    virtual QString fullPath(int row) = 0;
    // The text an editor of the Name cell starts with.
    virtual QString editText(int row) = 0;
    // Sorts the rows by a column kind (ColumnType). A source may finish a long sort later, off the
    // GUI thread; it then announces the new order through the model itself.
    virtual void sort(int kind, Qt::SortOrder order) = 0;
    // The rows first to last are leaving the table: the model has announced their removal and
    // calls this before it completes it, so that every row number names the same item in the
    // model and here at each of its signals.
    virtual void dropRows(int first, int last) = 0;

protected:
    // Not deleted through this interface: its owner deletes the implementation as its own type.
    ~IDataSource() = default;
};
