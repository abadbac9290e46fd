#pragma once

#include <QColor>
#include <QStyleOptionViewItem>

// The colour of a result cell's text as the style draws its other cells: the highlighted text
// colour on a selected row, the text colour elsewhere, each from the palette group of the view's
// state (an unfocused view's selection stays readable where the style keeps it dark).
inline QColor cellTextColor(const QStyleOptionViewItem& option) {
    const QPalette::ColorGroup group = !option.state.testFlag(QStyle::State_Enabled) ? QPalette::Disabled
                                       : option.state.testFlag(QStyle::State_Active) ? QPalette::Active
                                                                                     : QPalette::Inactive;
    return option.palette.color(
        group, option.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);
}
