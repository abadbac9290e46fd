/*
 * A one-column list model for the search histories, plus four process-wide instances of it. add
 * removes an earlier case-insensitive match with row signals, then inserts at row 0, so attached
 * views update row by row. clear and setEntries use a model reset instead. addCurrentText pushes a
 * combo box's text through add and then reselects it.
 */
#include "workspace/pages/SearchFieldModel.h"

#include "settings/Settings.h"

#include <QComboBox>

// Flat list: only the invisible root has rows.
int SearchFieldModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : list.size();
}

int SearchFieldModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1;
}

QVariant SearchFieldModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= list.size() || index.column() != 0)
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    // Display and edit roles both give the stored text, so a combo box shows an entry exactly as
    // it was typed.
    return list.at(index.row());
}

void SearchFieldModel::add(const QString& text) {
    if (text.isEmpty())
        return;
    // Removes at most the first match; for example, with "Foo", "bar", adding "BAR" gives "BAR",
    // "Foo".
    for (int row = 0; row < list.size(); ++row) {
        if (QString::compare(list.at(row), text, Qt::CaseInsensitive) == 0) {
            beginRemoveRows(QModelIndex(), row, row);
            list.removeAt(row);
            endRemoveRows();
            break;
        }
    }
    beginInsertRows(QModelIndex(), 0, 0);
    list.prepend(text);
    endInsertRows();
}

void SearchFieldModel::clear() {
    beginResetModel();
    list.clear();
    endResetModel();
}

void SearchFieldModel::setEntries(const QStringList& entries) {
    beginResetModel();
    list = entries;
    endResetModel();
}

void SearchFieldModel::addCurrentText(QComboBox* comboBox) {
    auto* model = qobject_cast<SearchFieldModel*>(comboBox->model());
    const QString text = comboBox->currentText();
    if (model == nullptr || text.isEmpty())
        return;
    model->add(text);
    comboBox->setCurrentIndex(0); // the entry just added, spelt as typed
    comboBox->setEditText(text);
}

namespace {

// Each history is created on first use and lives until the process ends.
SearchFieldModel* history(Settings::History which) {
    // A zero-initialised table indexed by the enum value, sized for values up to
    // InstantFileNameHistory.
    static SearchFieldModel* models[Settings::InstantFileNameHistory + 1] = {};
    SearchFieldModel*& model = models[which];
    if (model == nullptr)
        model = new SearchFieldModel();
    return model;
}

} // namespace

SearchFieldModel* fileNameHistoryModel() {
    return history(Settings::FileNameHistory);
}

SearchFieldModel* pathHistoryModel() {
    return history(Settings::PathHistory);
}

SearchFieldModel* contentHistoryModel() {
    return history(Settings::ContentHistory);
}

SearchFieldModel* instantFileNameHistoryModel() {
    return history(Settings::InstantFileNameHistory);
}
