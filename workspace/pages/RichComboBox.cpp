#include "workspace/pages/RichComboBox.h"

#include "workspace/pages/RichLineEdit.h"

RichComboBox::RichComboBox(QWidget* parent) : QComboBox(parent) {
    auto* edit = new RichLineEdit(&formats, this);
    setLineEdit(edit); // makes the combo box editable and owns the line edit
    // An entry picked from the list is shown from its first character, with the caret there (the
    // combo box leaves it at the end, which would scroll the start out of view again).
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), edit, [edit] {
        edit->setCursorPosition(0);
        edit->resetLeftMost();
    });
}

RichLineEdit* RichComboBox::richLineEdit() const {
    return static_cast<RichLineEdit*>(lineEdit());
}

void RichComboBox::addFormat(const QStringList& words, const QTextCharFormat& format) {
    formats.append(qMakePair(words, format));
    richLineEdit()->updateInternal();
}

void RichComboBox::clearFormats() {
    formats.clear();
    richLineEdit()->updateInternal();
}
