#pragma once

#include "workspace/pages/ListDialog.h"

#include <memory>

class QPushButton;

namespace Ui {
class SelectPathsDialog;
}

// Edits the include and exclude folders of the folder field, one per line. Each "Browse..." button
// appends a folder picked in the folder picker (ModalRunner::pickFolder) to its list; the picker
// starts in the DefaultDialogDir setting, which then remembers the folder picked.
class SelectPathsDialog : public ListDialog {
    Q_OBJECT
public:
    explicit SelectPathsDialog(QWidget* parent = nullptr);
    ~SelectPathsDialog() override;

private slots:
    void onBrowseButtonClicked(QPushButton* sender);

private:
    std::unique_ptr<Ui::SelectPathsDialog> ui;
};
