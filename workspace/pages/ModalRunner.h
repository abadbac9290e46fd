#pragma once

#include <QPoint>
#include <QString>
#include <functional>

class QAction;
class QDialog;
class QMenu;
class QWidget;

// Runs the modal steps of the search inputs: the list dialogs, the operator menu of the select
// buttons and the folder picker. Each step can be replaced by an answer of the caller's own (the
// tests answer them without a modal event loop); an empty function restores Qt's own. GUI thread
// only; the replacements are process-wide.
class ModalRunner {
public:
    using DialogRunner = std::function<int(QDialog* dialog)>;
    using MenuRunner = std::function<QAction*(QMenu* menu, const QPoint& globalPos)>;
    using FolderPicker = std::function<QString(QWidget* parent, const QString& startFolder)>;

    // QDialog::exec: QDialog::Accepted or QDialog::Rejected.
    static int runDialog(QDialog* dialog);
    // QMenu::exec at `globalPos`: the chosen action, null when nothing was chosen.
    static QAction* runMenu(QMenu* menu, const QPoint& globalPos);
    // QFileDialog::getExistingDirectory starting at `startFolder`: the folder, empty when cancelled.
    static QString pickFolder(QWidget* parent, const QString& startFolder);

    static void setDialogRunner(DialogRunner runner);
    static void setMenuRunner(MenuRunner runner);
    static void setFolderPicker(FolderPicker picker);
};
