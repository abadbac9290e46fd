#pragma once

#include "workspace/pages/ModalRunner.h"
#include "workspace/pages/SearchFieldModel.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// Shared by the tests of the search inputs: the process-wide histories emptied, and the modal
// steps (dialogs, operator menu, folder picker) answered by the test instead of a user.
namespace pagesfixture {

inline void clearHistories() {
    for (SearchFieldModel* model :
         {fileNameHistoryModel(), pathHistoryModel(), contentHistoryModel(), instantFileNameHistoryModel()})
        model->setEntries({});
}

// The named descendant of `parent`; fails the test when there is none.
template <class T>
T* child(const QWidget* parent, const char* name) {
    T* widget = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Answers every modal step while it lives; each answer is optional. Dialogs: the function gets
// the dialog and returns QDialog::Accepted or Rejected; when it is not set, a dialog counts as
// rejected. Menus: the text of the entry to pick, empty to pick nothing.
class ModalAnswers {
public:
    std::function<int(QDialog*)> dialog;
    QString menuPick;
    QStringList menuEntries; // filled with the entries of the last menu shown
    std::function<QString(const QString& startFolder)> folder;
    int dialogsShown = 0;
    int menusShown = 0;

    ModalAnswers() {
        ModalRunner::setDialogRunner([this](QDialog* d) {
            ++dialogsShown;
            return dialog ? dialog(d) : int(QDialog::Rejected);
        });
        ModalRunner::setMenuRunner([this](QMenu* menu, const QPoint&) -> QAction* {
            ++menusShown;
            menuEntries.clear();
            QAction* picked = nullptr;
            for (QAction* action : menu->actions()) {
                menuEntries << action->text();
                if (action->text() == menuPick)
                    picked = action;
            }
            return picked;
        });
        ModalRunner::setFolderPicker(
            [this](QWidget*, const QString& start) { return folder ? folder(start) : QString(); });
    }
    ~ModalAnswers() {
        ModalRunner::setDialogRunner({});
        ModalRunner::setMenuRunner({});
        ModalRunner::setFolderPicker({});
    }
    ModalAnswers(const ModalAnswers&) = delete;
    ModalAnswers& operator=(const ModalAnswers&) = delete;
};

} // namespace pagesfixture
