#pragma once

#include <QList>
#include <QObject>
#include <QString>

// The ordered list of column kinds (ColumnType values) a result table shows, with their translated
// titles. Holds no widths: the view keeps those. Kinds are not checked here; the controller hands
// over only known kinds without repeats.
class FileTableColumns : public QObject {
    Q_OBJECT
public:
    FileTableColumns();

    int indexOf(int kind) const { return columns.indexOf(kind); }
    bool contains(int kind) const { return columns.contains(kind); }
    // "Name", "Path", ... for the kinds 0 to 7; empty for any other value.
    static QString title(int kind);
    void setColumns(const QList<int>& kinds) { columns = kinds; }
    // Appends a kind that is not shown, removes one that is; anything else changes nothing.
    void setVisible(int kind, bool visible);
    static int typeCount() { return 8; }
    // The kind at a position; -1 outside 0 to count() - 1.
    int columnType(int index) const { return columns.value(index, -1); }
    int count() const { return columns.size(); }
    QString titleAt(int index) const;
    const QList<int>& kinds() const { return columns; }

    // Name, Path, Size, Modified, Type.
    static QList<int> defaultColumns();

private:
    QList<int> columns;
};
