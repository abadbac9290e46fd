#pragma once

#include "workspace/pages/ListDialog.h"

#include <memory>

namespace Ui {
class SelectFileNamesDialog;
}

// Edits the include and exclude expressions of a name or contents field, one per line. Mode 0 is
// for file names, mode 1 for contents text; other modes keep the form's own captions.
class SelectFileNamesDialog : public ListDialog {
    Q_OBJECT
public:
    enum Mode { FileNames = 0, ContentsText = 1 };

    explicit SelectFileNamesDialog(int mode, QWidget* parent = nullptr);
    ~SelectFileNamesDialog() override;

private:
    std::unique_ptr<Ui::SelectFileNamesDialog> ui;
};
