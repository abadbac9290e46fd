#pragma once

#include <QDialog>
#include <QStringList>

class QDialogButtonBox;

// The common part of the list dialogs: an include list and an exclude list edited one entry per
// line in two plain-text edits (QTextEdit or QPlainTextEdit), OK and Cancel, no context help.
class ListDialog : public QDialog {
    Q_OBJECT
public:
    // The lines of each list; empty lines are kept as empty entries.
    QStringList includeList() const;
    QStringList excludeList() const;
    void setIncludeList(const QStringList& list);
    void setExcludeList(const QStringList& list);

protected:
    explicit ListDialog(QWidget* parent);
    // Called once the form is built; the edits need a "plainText" property.
    void setUpLists(QWidget* includeEdit, QWidget* excludeEdit, QDialogButtonBox* buttonBox);

private:
    QWidget* includeEdit = nullptr;
    QWidget* excludeEdit = nullptr;
};
