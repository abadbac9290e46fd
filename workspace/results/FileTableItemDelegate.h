#pragma once

#include <QStyledItemDelegate>

// Draws the Name cell of the result table: the file's icon, then the name given as HTML (the
// parts the query hit in bold), on one line, cut at the cell's right edge.
class FileTableItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
