#pragma once

#include <QStyledItemDelegate>

// Draws the Name cell of the result table: the file's icon, then the name given as HTML (the
// parts the query hit in bold), on one line, cut at the cell's right edge. Its editor (F2) starts
// with the base name selected, so that typing keeps the extension.
class FileTableItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

    // The length of the part of a name a rename selects: all of a folder's name and of a name
    // whose only "." leads it (".bashrc"); else up to the last "." (up to ".tar" for a compressed
    // tar archive).
    static int baseNameLength(const QString& name, bool isDir);
};
