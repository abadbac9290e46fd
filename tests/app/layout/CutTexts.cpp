/*
 * Finds texts that a laid-out widget tree cannot show in full and returns one readable line per
 * cut text. find walks the root and its visible, non-empty descendants and sends each one to the
 * checker for its kind. Each checker works out the width or height the text needs the way the
 * widget or its style would. It compares that with the space the widget was given and appends a
 * describe line when the text needs more. All checkers share only the QStringList they append to.
 */
#include "CutTexts.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>

namespace cuttexts {

namespace {

// The text as drawn: "&&" shows one ampersand, a single "&" marks the mnemonic and is not drawn.
QString shown(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        // A lone "&" at the very end has no following character, so it is kept and drawn.
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        // For "&&" the first ampersand is skipped and the second appended, so "A&&B" becomes "A&B"
        // and "&Open" becomes "Open".
        out.append(text.at(i));
    }
    return out;
}

// The widest line of a text, in the widget's font.
int textWidth(const QWidget* widget, const QString& text) {
    int widest = 0;
    // Each line is measured separately and the widest one wins, because a multi-line text needs
    // only its longest line's width.
    for (const QString& line : shown(text).split(QLatin1Char('\n')))
        widest = qMax(widest, widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

QString describe(const QWidget* widget, const QString& text, int needs, int has) {
    return QStringLiteral("%1 %2: \"%3\" needs %4 px, has %5")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text)
        .arg(needs)
        .arg(has);
}

void checkLabel(const QLabel* label, QStringList& cut) {
    if (label->text().isEmpty())
        return;
    if (label->wordWrap()) {
        // A wrapping label fits any width by growing taller, so it is checked against its height
        // at its current width instead of its width.
        const int needs = label->heightForWidth(label->width());
        if (needs > label->height())
            cut << describe(label, label->text(), needs, label->height()) + QStringLiteral(" (height)");
        return;
    }
    const int needs = label->sizeHint().width();
    if (needs > label->width())
        cut << describe(label, label->text(), needs, label->width());
}

void checkButton(const QAbstractButton* button, QStringList& cut) {
    const QString text = button->text();
    if (text.isEmpty())
        return;
    int needs = 0;
    // Check boxes and radio buttons draw their indicator next to the text, and their size hint
    // already includes it, so the hint width is the whole need.
    if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
        needs = button->sizeHint().width();
    } else if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
        // An icon-only tool button shows no text, so there is nothing to cut.
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        needs = tool->sizeHint().width();
    } else if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        // The label is drawn inside the button's contents rectangle, as the style lays it out.
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = text;
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        if (push->menu())
            option.features |= QStyleOptionButton::HasMenu;
        // The contents rectangle leaves out the style's bevel and margins, so the text and icon
        // are compared against it rather than the button's full width.
        const int has = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
        needs = textWidth(push, text);
        if (!push->icon().isNull())
            needs += push->iconSize().width() + 4;
        if (push->menu())
            needs += push->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, push);
        if (needs > has)
            cut << describe(button, text, needs, has);
        return;
    } else {
        // Other button kinds are not measured.
        return;
    }
    if (needs > button->width())
        cut << describe(button, text, needs, button->width());
}

void checkCombo(const QComboBox* combo, QStringList& cut) {
    // An editable combo shows its text in a line edit that scrolls, so no item counts as cut.
    if (combo->isEditable())
        return;
    // The width the combo box needs to show an item whole, computed as it computes its own size.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.frame = combo->hasFrame();
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        QSize contents(combo->fontMetrics().boundingRect(text).width(), combo->fontMetrics().height());
        if (!combo->itemIcon(i).isNull())
            contents.rwidth() += combo->iconSize().width() + 4;
        const int needs =
            combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, combo).width();
        if (needs > combo->width())
            cut << describe(combo, text, needs, combo->width());
    }
}

void checkGroupBox(const QGroupBox* box, QStringList& cut) {
    if (box->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    // The checkbox subcontrol is added only for checkable boxes because it shifts the label
    // rectangle to the right.
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    if (label.right() > box->rect().right())
        cut << describe(box, box->title(), label.right() + 1, box->width());
}

void checkHeader(const QHeaderView* header, QStringList& cut) {
    if (header->orientation() != Qt::Horizontal || !header->model())
        return;
    // Columns wider together than the view hide the last ones' titles behind a scroll bar.
    const QAbstractScrollArea* view = qobject_cast<const QAbstractScrollArea*>(header->parentWidget());
    if (view && header->length() > view->viewport()->width())
        cut << describe(header, QStringLiteral("(all columns)"), header->length(), view->viewport()->width());
    const QStyle* style = header->style();
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical))
            continue;
        const QString text = header->model()->headerData(logical, Qt::Horizontal).toString();
        if (text.isEmpty())
            continue;
        QStyleOptionHeader option;
        option.initFrom(header);
        // Each section is measured in a rectangle of its own size at the origin, because only its
        // width matters for the label.
        option.rect = QRect(0, 0, header->sectionSize(logical), header->height());
        option.text = text;
        option.section = logical;
        option.orientation = Qt::Horizontal;
        // A sort indicator takes space from the label, so the option must carry it for
        // SE_HeaderLabel to return the narrower rectangle actually drawn.
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == logical)
            option.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder
                                       ? QStyleOptionHeader::SortDown
                                       : QStyleOptionHeader::SortUp;
        const int has = style->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
        const int needs = header->fontMetrics().horizontalAdvance(text);
        if (needs > has)
            cut << describe(header, text, needs, has);
    }
}

void checkTabBar(const QTabBar* bar, QStringList& cut) {
    const QStyle* style = bar->style();
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const QString text = bar->tabText(i);
        if (text.isEmpty())
            continue;
        // PM_TabBarTabHSpace is the horizontal padding the style adds to a tab beyond its text.
        int needs = textWidth(bar, text) + style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        if (!bar->tabIcon(i).isNull())
            needs += bar->iconSize().width() + 4;
        for (QTabBar::ButtonPosition side : {QTabBar::LeftSide, QTabBar::RightSide}) {
            if (const QWidget* button = bar->tabButton(i, side))
                needs += button->isVisibleTo(bar) ? button->width() + 4 : 0;
        }
        if (needs > bar->tabRect(i).width())
            cut << describe(bar, text, needs, bar->tabRect(i).width());
    }
}

void checkList(const QListView* view, QStringList& cut) {
    const QAbstractItemModel* model = view->model();
    // Icon mode lays items out in a grid with wrapped text, so only list mode is checked here.
    if (!model || view->viewMode() != QListView::ListMode)
        return;
    // The focus frame margin plus one pixel is counted on both sides of each item's text.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        if (view->isRowHidden(row))
            continue;
        const QModelIndex index = model->index(row, view->modelColumn(), view->rootIndex());
        const QString text = index.data().toString();
        int needs = view->fontMetrics().horizontalAdvance(text) + margins;
        if (!index.data(Qt::DecorationRole).isNull())
            needs += view->iconSize().isValid() ? view->iconSize().width() + 4 : 20;
        if (needs > view->viewport()->width())
            cut << describe(view, text, needs, view->viewport()->width());
    }
}

} // namespace

QStringList find(QWidget* root) {
    QStringList cut;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren leaves out the widget it is called on, so the root is added to be checked too.
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        // Widgets hidden within the root or with no area at all show nothing, so none of their
        // texts can be cut.
        if (!widget->isVisibleTo(root) || widget->width() <= 0 || widget->height() <= 0)
            continue;
        // Each widget goes to exactly one checker, the first type in this chain that it matches.
        if (const auto* label = qobject_cast<QLabel*>(widget))
            checkLabel(label, cut);
        else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            checkButton(button, cut);
        else if (const auto* combo = qobject_cast<QComboBox*>(widget))
            checkCombo(combo, cut);
        else if (const auto* box = qobject_cast<QGroupBox*>(widget))
            checkGroupBox(box, cut);
        else if (const auto* header = qobject_cast<QHeaderView*>(widget))
            checkHeader(header, cut);
        else if (const auto* bar = qobject_cast<QTabBar*>(widget))
            checkTabBar(bar, cut);
        else if (const auto* list = qobject_cast<QListView*>(widget))
            checkList(list, cut);
    }
    return cut;
}

} // namespace cuttexts
