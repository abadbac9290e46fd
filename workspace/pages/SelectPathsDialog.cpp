/*
 * Builds the folder list dialog: fixed header texts, the two text edits wired through
 * ListDialog::setUpLists, and one browse slot shared by both browse buttons. The slot tells the
 * buttons apart by the pointer that each connection's lambda passes to it.
 */
#include "workspace/pages/SelectPathsDialog.h"

#include "settings/Settings.h"
#include "workspace/pages/ModalRunner.h"

#include "ui_SelectPathsDialog.h"

SelectPathsDialog::SelectPathsDialog(QWidget* parent)
    : ListDialog(parent), ui(std::make_unique<Ui::SelectPathsDialog>()) {
    ui->setupUi(this);
    ui->header->setTexts(tr("Select folders"),
                         tr("Here you can specify in what folders to search.\n"
                            "\u2022 Enter each folder path on a separate line.\n"
                            "\u2022 File satisfies the criteria if it is present in one of include folders "
                            "and isn't present in any exclude folder."));
    setUpLists(ui->includeTextEdit, ui->excludeTextEdit, ui->buttonBox);
    // Each lambda captures its own button, so the slot knows which list to append to.
    for (QPushButton* button : {ui->browseIncludeButton, ui->browseExcludeButton})
        connect(button, &QPushButton::clicked, this, [this, button] { onBrowseButtonClicked(button); });
}

SelectPathsDialog::~SelectPathsDialog() = default;

void SelectPathsDialog::onBrowseButtonClicked(QPushButton* sender) {
    Settings* settings = Settings::instance();
    const QString folder = ModalRunner::pickFolder(this, settings->value(DefaultDialogDir).toString());
    if (folder.isEmpty())
        return; // cancelled
    QPlainTextEdit* edit = sender == ui->browseIncludeButton ? ui->includeTextEdit : ui->excludeTextEdit;
    edit->appendPlainText(folder);
    // The setting is written only after a folder was picked, so the next picker opens in the
    // folder chosen last.
    settings->setValue(DefaultDialogDir, folder);
}
