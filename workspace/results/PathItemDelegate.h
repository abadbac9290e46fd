#pragma once

#include <QStyledItemDelegate>

// Draws the Path cell of the result table: a folder path too long for the cell loses its middle,
// so that both its start and its last folders stay readable.
class PathItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
