/*
 * Builds and runs the context menu of result files. createShellContextMenu fills a QMenu whose
 * actions carry their command id as data. showShellContextMenu shows that menu through
 * DesktopShell::execMenu, reads the chosen id and passes it to handleOwnCommand, which sends each
 * id to a ShellUtils helper, the properties dialog or the view's own rename. Deletion flags travel
 * back from deleteFiles through handleOwnCommand into the caller's `deleted` vector.
 */
#include "workspace/shell/ShellContextMenu.h"

#include "platform/shell/DesktopShell.h"
#include "workspace/results/ResultFileOpener.h"
#include "workspace/shell/FilePropertiesDialog.h"
#include "workspace/shell/ShellUtils.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

using platform::DesktopShell;

namespace {

// The id stored as the action's data is what showShellContextMenu reads back to pick the command,
// so each entry must be added through here.
void addCommand(QMenu* menu, int command, const QString& iconName, const QString& text) {
    QAction* action = menu->addAction(QIcon::fromTheme(iconName), text);
    action->setData(command);
}

// Opens the folder of each file, once per folder: what "Open file location" does without a
// file manager that can select the files. A folder that nothing opens is said on `owner` (or
// alone, when the owner has gone while the file manager was asked).
void openFolders(const QStringList& files, const QPointer<QWidget>& owner) {
    // Keeps the order in which folders first appear and drops repeats: files in /a, /b and /a open
    // /a, then /b, each once.
    QStringList folders;
    for (const QString& file : files) {
        const QString folder = QFileInfo(file).path();
        if (!folders.contains(folder))
            folders << folder;
    }
    for (const QString& folder : folders) {
        // The message names the file itself when the list has one file, else the folder that
        // failed.
        if (!shellOpen(owner, folder))
            DesktopShell::instance()->warn(
                owner, QString(),
                QObject::tr("No file manager could show %1, and its folder could not be opened either.")
                    .arg(files.size() == 1 ? files.first() : folder));
    }
}

} // namespace

QMenu* createShellContextMenu(QWidget* owner, const QStringList& files) {
    // Null tells showShellContextMenu there is nothing to show.
    if (files.isEmpty())
        return nullptr;
    auto* menu = new QMenu(owner);
    if (files.size() == 1) {
        addCommand(menu, OpenFileLocationCommand, QStringLiteral("folder-open"),
                   QObject::tr("Open file location"));
        addCommand(menu, CopyFullNameCommand, QString(), QObject::tr("Copy full name"));
        menu->addSeparator();
        addCommand(menu, OpenCommand, QStringLiteral("document-open"), QObject::tr("&Open"));
        // The entry just added, "&Open", becomes the menu's default action.
        menu->setDefaultAction(menu->actions().constLast());
    }
    addCommand(menu, CutCommand, QStringLiteral("edit-cut"), QObject::tr("Cu&t"));
    addCommand(menu, CopyCommand, QStringLiteral("edit-copy"), QObject::tr("&Copy"));
    addCommand(menu, DeleteCommand, QStringLiteral("user-trash"), QObject::tr("&Delete"));
    if (files.size() == 1) {
        addCommand(menu, RenameCommand, QStringLiteral("edit-rename"), QObject::tr("&Rename"));
        // Shown as a hint: F2 itself is the view's key.
        menu->actions().constLast()->setShortcut(QKeySequence(Qt::Key_F2));
        // With a widget context the shortcut only fires while the menu itself has focus, so it
        // never takes F2 away from the view.
        menu->actions().constLast()->setShortcutContext(Qt::WidgetShortcut);
    }
    menu->addSeparator();
    addCommand(menu, PropertiesCommand, QStringLiteral("document-properties"), QObject::tr("&Properties"));
    return menu;
}

void showShellContextMenu(QWidget* owner, int x, int y, const QStringList& files, QVector<bool>& deleted) {
    // Set before any early return, so every path leaves exactly one false flag per file unless a
    // command replaces them.
    deleted = QVector<bool>(files.size(), false);
    // A QPointer, because the menu is a child of `owner` and can be deleted with it while execMenu
    // runs.
    QPointer<QMenu> menu = createShellContextMenu(owner, files);
    if (!menu)
        return;
    QAction* chosen = DesktopShell::instance()->execMenu(menu, QPoint(x, y));
    // The owner, and the menu with it, may have gone while the menu was open.
    if (!menu)
        return;
    // A menu closed without a choice gives 0; every command id starts at 30001, so 0 runs nothing.
    const int command = chosen ? chosen->data().toInt() : 0;
    // The id is read first: `chosen` is one of the menu's actions and is deleted along with it.
    delete menu;
    if (command != 0)
        deleted = handleOwnCommand(files, owner, command);
}

QVector<bool> handleOwnCommand(const QStringList& files, QWidget* owner, int id) {
    // Only DeleteCommand replaces these flags; every other command returns all false.
    QVector<bool> removed(files.size(), false);
    if (files.isEmpty())
        return removed;
    switch (id) {
    case OpenFileLocationCommand: {
        const QPointer<QWidget> guarded(owner);
        // The fallback holds the list by value and the owner as a QPointer, so if the owner is
        // deleted before the fallback runs, openFolders sees null instead of a dangling pointer.
        DesktopShell::instance()->showItems(files, [files, guarded] { openFolders(files, guarded); });
        break;
    }
    case CopyFullNameCommand:
        copyText(owner, namesText(files));
        break;
    case OpenCommand:
        // Each file is opened on its own; a failure beeps and the loop goes on to the next file.
        for (const QString& file : files) {
            // As the result table opens a file: an elevated instance hands it to its companion.
            if (!ResultFileOpener::open(owner, file))
                QApplication::beep();
        }
        break;
    case CutCommand:
        cutFiles(files);
        break;
    case CopyCommand:
        copyFiles(files);
        break;
    case DeleteCommand:
        removed = deleteFiles(owner, files, /*silent=*/false);
        break;
    case PropertiesCommand:
        showFilesProperties(files);
        break;
    case RenameCommand:
        // qobject_cast yields null when the owner is not an item view, and renameCurrentRow then
        // does nothing.
        renameCurrentRow(qobject_cast<QAbstractItemView*>(owner));
        break;
    default:
        break;
    }
    return removed;
}

void showFilesProperties(const QStringList& files) {
    if (files.isEmpty())
        return;
    DesktopShell::instance()->showItemProperties(files, [files] {
        // No parent, so the dialog is independent of the menu's owner and of any other dialog
        // opened before.
        auto* dialog = new FilePropertiesDialog(files);
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });
}

void renameCurrentRow(QAbstractItemView* view) {
    if (!view || !view->currentIndex().isValid())
        return;
    // The view gets focus first, as it would for a real key press; the synthetic F2 then goes
    // through the view's own key handling, which decides whether and what to edit.
    view->setFocus(Qt::OtherFocusReason);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &press);
}
