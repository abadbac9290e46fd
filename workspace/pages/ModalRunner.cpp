/*
 * Keeps one replacement function per modal step in a function-local static and calls it when it is
 * set, otherwise the Qt call itself. The setters overwrite those statics, so a replacement stays
 * in force until it is set again.
 */
#include "workspace/pages/ModalRunner.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>

namespace {

// The static is built on first use and holds an empty function until a runner is set.
ModalRunner::DialogRunner& dialogRunner() {
    static ModalRunner::DialogRunner runner;
    return runner;
}

ModalRunner::MenuRunner& menuRunner() {
    static ModalRunner::MenuRunner runner;
    return runner;
}

ModalRunner::FolderPicker& folderPicker() {
    static ModalRunner::FolderPicker picker;
    return picker;
}

} // namespace

int ModalRunner::runDialog(QDialog* dialog) {
    // An empty std::function tests false, so without a runner the dialog runs its own modal loop.
    return dialogRunner() ? dialogRunner()(dialog) : dialog->exec();
}

QAction* ModalRunner::runMenu(QMenu* menu, const QPoint& globalPos) {
    return menuRunner() ? menuRunner()(menu, globalPos) : menu->exec(globalPos);
}

QString ModalRunner::pickFolder(QWidget* parent, const QString& startFolder) {
    if (folderPicker())
        return folderPicker()(parent, startFolder);
    // The default picker shows folders only, with a title from the "SelectPathsDialog"
    // translations.
    return QFileDialog::getExistingDirectory(
        parent, QCoreApplication::translate("SelectPathsDialog", "Select folder"), startFolder,
        QFileDialog::ShowDirsOnly);
}

void ModalRunner::setDialogRunner(DialogRunner runner) {
    // Moving in an empty function puts the Qt call back in force.
    dialogRunner() = std::move(runner);
}

void ModalRunner::setMenuRunner(MenuRunner runner) {
    menuRunner() = std::move(runner);
}

void ModalRunner::setFolderPicker(FolderPicker picker) {
    folderPicker() = std::move(picker);
}
