/*
 * Implements the two modes of a select button, where the button's text is the only record of the
 * mode: setBooleanMode writes either the list text or an arrow icon with empty text, and
 * isBooleanMode compares the text against listText. In Boolean mode offerOperators runs a menu and
 * hands the lowercased word to insertOperator, which pads it with blanks only where the caret
 * lacks them.
 */
#include "workspace/pages/SelectButtons.h"

#include "workspace/pages/RichComboBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>

namespace SelectButtons {

QString listText() {
    return QStringLiteral("...");
}

bool isBooleanMode(const QAbstractButton* button) {
    return button->text() != listText();
}

void setBooleanMode(const QFont& font, QAbstractButton* button, RichComboBox* comboBox, bool on) {
    // Formats are cleared in both modes, so turning the mode on twice never stacks the bold format
    // on an earlier one.
    comboBox->clearFormats();
    if (!on) {
        button->setIcon(QIcon());
        button->setText(listText());
        return;
    }
    button->setIcon(QIcon(QStringLiteral(":/Images/LeftArrow.png")));
    button->setText(QString());
    QFont bold = font;
    bold.setWeight(QFont::Bold);
    QTextCharFormat format;
    format.setFont(bold);
    comboBox->addFormat({QStringLiteral("and"), QStringLiteral("or"), QStringLiteral("not")}, format);
}

void offerOperators(QAbstractButton* button, QComboBox* field) {
    QMenu menu(button);
    // The operators are the query language's own words: not translated.
    for (const char* entry : {"And", "Or", "Not"})
        menu.addAction(QString::fromLatin1(entry));
    const QAction* picked = ModalRunner::runMenu(&menu, button->mapToGlobal(button->rect().bottomLeft()));
    if (picked == nullptr)
        return;
    // The menu shows capitalised words; lowercasing gives the field the query's spelling, e.g.
    // "And" becomes "and".
    insertOperator(field->lineEdit(), picked->text().toLower());
    field->setFocus();
}

void insertOperator(QLineEdit* edit, const QString& word) {
    const QString text = edit->text();
    const int caret = edit->cursorPosition();
    // Example: text "ab" with the caret at 1 has no blank before or after it, so " and " is
    // inserted and the text becomes "a and b".
    const bool blankBefore = caret == 0 || text.at(caret - 1).isSpace();
    const bool blankAfter = caret < text.size() && text.at(caret).isSpace();
    QString insertion;
    if (!blankBefore)
        insertion += QLatin1Char(' ');
    insertion += word;
    if (!blankAfter)
        insertion += QLatin1Char(' ');
    edit->deselect(); // the words go in at the caret, replacing nothing
    edit->insert(insertion);
}

} // namespace SelectButtons
