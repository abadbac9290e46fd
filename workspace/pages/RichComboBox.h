#pragma once

#include "workspace/pages/FormatList.h"

#include <QComboBox>

class RichLineEdit;

// An editable combo box whose line edit draws the operators "and", "or" and "not" in a format of
// the owner's choice (Boolean mode of the query fields). Without a format it shows plain text.
class RichComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit RichComboBox(QWidget* parent = nullptr);

    // The first format added is the one drawn; callers keep at most one (clear, then add).
    void addFormat(const QStringList& words, const QTextCharFormat& format);
    void clearFormats();
    const FormatList& formatList() const { return formats; }
    RichLineEdit* richLineEdit() const;

private:
    FormatList formats;
};
