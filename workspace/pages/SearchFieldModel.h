#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class QComboBox;

// One search history: a one-column list, most recent entry in row 0, in which a text typed again
// (compared without regard to case) moves to the top instead of appearing twice. The list itself
// is not capped; the settings keep the 20 most recent entries when the histories are saved.
// GUI thread only.
class SearchFieldModel : public QAbstractTableModel {
    Q_OBJECT
public:
    SearchFieldModel() = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Puts `text`, as typed, at the top; an empty text is ignored.
    void add(const QString& text);
    // Empties the list inside a model reset.
    void clear();

    QStringList entries() const { return list; }
    // Replaces the whole list inside a model reset, so views already showing the model stay right.
    void setEntries(const QStringList& entries);

    // Adds the current text of `comboBox` to the history the combo box shows (its model) and keeps
    // that text in the field. Removing the entry's old row would otherwise make the combo box show
    // the entry that moved into that row.
    static void addCurrentText(QComboBox* comboBox);

private:
    QStringList list;
};

// The four process-wide histories, created on first use and kept until the process ends.
SearchFieldModel* fileNameHistoryModel();
SearchFieldModel* pathHistoryModel();
SearchFieldModel* contentHistoryModel();
SearchFieldModel* instantFileNameHistoryModel();
