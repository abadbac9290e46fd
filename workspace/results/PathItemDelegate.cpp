/*
 * Paints a path cell in two passes. The style first draws the item's background, icon and
 * selection with the text cleared. The text is then drawn, elided in the middle, into the text
 * rectangle the style reports.
 */
#include "workspace/results/PathItemDelegate.h"

#include "workspace/results/CellTextColor.h"

#include <QApplication>
#include <QPainter>

void PathItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // Cleared so that the style's pass draws no full-length text under the elided one.
    opt.text.clear();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    painter->save();
    painter->setPen(cellTextColor(opt));
    painter->setFont(opt.font);
    // The style's text rectangle keeps the same margins as the other cells.
    opt.text = text;
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                      opt.fontMetrics.elidedText(text, Qt::ElideMiddle, textRect.width()));
    painter->restore();
}
