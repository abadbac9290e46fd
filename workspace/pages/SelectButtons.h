#pragma once

#include "engine/query/IncludeExcludeList.h"
#include "workspace/pages/ModalRunner.h"

#include <QComboBox>
#include <QDialog>
#include <QString>

class QAbstractButton;
class QFont;
class QLineEdit;
class RichComboBox;

// The small select buttons beside the query fields of the search form and the instant search bar.
// Out of Boolean mode a button reads "..." and opens a list dialog over its field's include and
// exclude entries; in Boolean mode it shows an arrow and offers the operators "and", "or" and "not"
// to insert at the field's caret. The button's text tells the two apart.
namespace SelectButtons {

// The text of a button out of Boolean mode.
QString listText();
bool isBooleanMode(const QAbstractButton* button);

// On: the arrow icon without text, and the field draws "and", "or", "not" in `font` made bold as
// its only format. Off: "..." without icon, and the field draws no format.
void setBooleanMode(const QFont& font, QAbstractButton* button, RichComboBox* comboBox, bool on);

// The operator menu at the button's bottom-left corner; the word picked goes in at the field's
// caret (insertOperator) and the field gets the focus. Picking nothing changes nothing.
void offerOperators(QAbstractButton* button, QComboBox* field);
// Inserts `word` at the caret of `edit`, with a blank before it unless the caret is at the start
// or after a blank, and a blank after it unless a blank follows the caret.
void insertOperator(QLineEdit* edit, const QString& word);

// Shows the field's text as include and exclude lists in `dialog` (SelectFileNamesDialog or
// SelectPathsDialog); when it is accepted, the field takes the joined lists and true is returned.
template <class Dialog>
bool editList(Dialog& dialog, QComboBox* field) {
    QStringList includes;
    QStringList excludes;
    splitIncludeExclude(field->currentText(), includes, excludes);
    dialog.setIncludeList(includes);
    dialog.setExcludeList(excludes);
    if (ModalRunner::runDialog(&dialog) != QDialog::Accepted)
        return false;
    field->setEditText(joinIncludeExclude(dialog.includeList(), dialog.excludeList()));
    return true;
}

} // namespace SelectButtons
