/*
 * Reads and writes the dialog's two lists through each edit's "plainText" property, so either edit
 * class works without a cast. A list is the edit's text split at line breaks, and setting a list
 * joins it the same way; setUpLists must run before any of these calls, since the edits start
 * null.
 */
#include "workspace/pages/ListDialog.h"

#include <QDialogButtonBox>
#include <QVariant>

namespace {

QStringList lines(const QWidget* edit) {
    // The split keeps empty parts: an empty edit gives one empty entry, and "a\n\nb" gives "a", ""
    // and "b".
    return edit->property("plainText").toString().split(QLatin1Char('\n'));
}

void setLines(QWidget* edit, const QStringList& list) {
    edit->setProperty("plainText", list.join(QLatin1Char('\n')));
}

} // namespace

ListDialog::ListDialog(QWidget* parent) : QDialog(parent) {}

void ListDialog::setUpLists(QWidget* include, QWidget* exclude, QDialogButtonBox* buttonBox) {
    includeEdit = include;
    excludeEdit = exclude;
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // OK and Cancel close the dialog with accept and reject, which exec returns as Accepted or
    // Rejected.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QStringList ListDialog::includeList() const {
    return lines(includeEdit);
}

QStringList ListDialog::excludeList() const {
    return lines(excludeEdit);
}

void ListDialog::setIncludeList(const QStringList& list) {
    setLines(includeEdit, list);
}

void ListDialog::setExcludeList(const QStringList& list) {
    setLines(excludeEdit, list);
}
