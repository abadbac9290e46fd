#include "workspace/results/FileTableItemDelegate.h"

#include "workspace/results/CellTextColor.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>
#include <algorithm>

void FileTableItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    painter->save();

    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(opt.font);
    QTextOption textOption = document.defaultTextOption();
    textOption.setWrapMode(QTextOption::NoWrap);
    document.setDefaultTextOption(textOption);
    // "pre" keeps runs of blanks in names as they are.
    document.setHtml(QLatin1String("<span style=\"white-space:pre\">") + opt.text + QLatin1String("</span>"));
    opt.text.clear();

    // Background, selection, focus and icon, as the style draws any cell.
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    // The text starts 5 pixels right of the icon (where the style put it) and is cut at the cell's
    // right edge.
    const QRect cell = opt.rect;
    int left = cell.left() + style->pixelMetric(QStyle::PM_FocusFrameHMargin, &opt, opt.widget) + 1;
    if (!opt.icon.isNull())
        left = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &opt, opt.widget).right() + 1 + 5;
    const int width = cell.right() + 1 - left;
    if (width > 0) {
        const int height = static_cast<int>(document.size().height());
        painter->translate(left, cell.top() + std::max(0, (cell.height() - height) / 2));
        const QRect clip(0, 0, width, cell.height());
        painter->setClipRect(clip, Qt::IntersectClip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        context.palette.setColor(QPalette::Text, cellTextColor(opt));
        document.documentLayout()->draw(painter, context);
    }
    painter->restore();
}

void FileTableItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    QStyledItemDelegate::setEditorData(editor, index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line)
        return;
    const int length = baseNameLength(line->text(), QFileInfo(index.data(Qt::UserRole).toString()).isDir());
    // The view selects the whole text once the editor is set up: the base name is selected after.
    QTimer::singleShot(0, line, [line, length] { line->setSelection(0, length); });
}

int FileTableItemDelegate::baseNameLength(const QString& name, bool isDir) {
    if (isDir)
        return name.size();
    int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return name.size();
    const int tar = name.lastIndexOf(QLatin1String(".tar."), -1, Qt::CaseInsensitive);
    if (tar > 0 && tar + 4 == dot)
        dot = tar;
    return dot;
}
