#pragma once

#include <QStringList>
#include <QVector>

class QAbstractItemView;
class QMenu;
class QWidget;

// The context menu of selected result files, a menu of the workspace's own:
// - one file: "Open file location", "Copy full name", a separator, "&Open", "Cu&t", "&Copy",
//   "&Delete", "&Rename", a separator, "&Properties";
// - several files: "Cu&t", "&Copy", "&Delete", a separator, "&Properties".
// Building the menu is apart from showing it, and each command can be run by its id, so that
// tests reach every command without a modal menu. Texts are translated in the context "QObject".
// "Open file location" asks the file manager over D-Bus to show the file selected in its folder;
// without one the folder is opened, and when nothing opens the user is told. "&Properties" asks
// the file manager too and, without one, shows the workspace's own properties dialog. GUI thread
// only; nothing throws.

// The command id of each entry, kept as the entry's data.
enum ShellMenuCommand {
    OpenFileLocationCommand = 30001,
    CopyFullNameCommand = 30002,
    OpenCommand = 30003,
    CutCommand = 30004,
    CopyCommand = 30005,
    DeleteCommand = 30006,
    PropertiesCommand = 30007,
    RenameCommand = 30008,
};

// Shows the menu for `files` at the global position (x, y) on `owner` and carries out the chosen
// command. `deleted` is set to one flag per file of `files`, in order: true for each file the
// command removed from its place (only "&Delete" does, after asking). No files: nothing.
void showShellContextMenu(QWidget* owner, int x, int y, const QStringList& files, QVector<bool>& deleted);

// The menu for `files` with `owner` as parent (the caller owns it); null for no files.
QMenu* createShellContextMenu(QWidget* owner, const QStringList& files);

// Carries out one command of the menu on `files`; returns one flag per file, true when the
// command removed it from its place. "&Rename" edits the current row of `owner`, the result view.
// An unknown id does nothing.
QVector<bool> handleOwnCommand(const QStringList& files, QWidget* owner, int id);

// The properties of the files: the file manager's, else the workspace's own dialog.
void showFilesProperties(const QStringList& files);

// Starts editing the name of the view's current row exactly as F2 in the view does (the view
// chooses the cell and what of the name is selected). Nothing without a current row.
void renameCurrentRow(QAbstractItemView* view);
