/*
 * Checks the workspace's shell context menu against a RecordingDesktopShell. It covers which
 * entries the menu holds for one or several files, what each command asks of the desktop through
 * handleOwnCommand, the whole path from showShellContextMenu to the per-file answer, and Rename on
 * a table view. Each case builds its recording shell and sets its answers (file manager present,
 * confirm answer, open success) before calling the code under test. It then reads the shell's
 * recorded calls, clipboard data and arguments back. Real files come from a ShellHome fixture, so
 * paths exist in a temporary home.
 */
#include "workspace/shell/ShellContextMenu.h"
#include "platform/shell/RecordingDesktopShell.h"
#include "workspace/results/ResultFileOpener.h"
#include "workspace/shell/DataObject.h"
#include "workspace/shell/FilePropertiesDialog.h"

#include "ShellFixture.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>
#include <memory>

using platform::RecordingDesktopShell;

namespace {

// Flattens a menu into its action texts, with "-" for each separator, so a whole menu compares as
// one list; mnemonic ampersands stay in the texts.
QStringList entryTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Finds the properties dialogs among the top-level widgets; the test deletes each dialog it finds,
// so the next case starts with none.
QList<FilePropertiesDialog*> propertiesDialogs() {
    QList<FilePropertiesDialog*> dialogs;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<FilePropertiesDialog*>(widget))
            dialogs << dialog;
    }
    return dialogs;
}

} // namespace

TEST(ShellContextMenu, OneFileAndSeveralFilesGetTheirEntries) {
    const QStringList one{QStringLiteral("/data/a.txt")};
    const QStringList several{QStringLiteral("/data/a.txt"), QStringLiteral("/data/b.txt")};
    // The menu comes back as an owning pointer: unique_ptr deletes it, and reset below deletes the
    // one-file menu before taking the next.
    std::unique_ptr<QMenu> menu(createShellContextMenu(nullptr, one));
    ASSERT_NE(menu, nullptr);
    // One file gives ten entries: the location and full-name entries, a separator, the file
    // commands including Open and Rename, a second separator, then Properties.
    EXPECT_EQ(entryTexts(menu.get()),
              (QStringList{"Open file location", "Copy full name", "-", "&Open", "Cu&t", "&Copy", "&Delete",
                           "&Rename", "-", "&Properties"}));
    EXPECT_EQ(menu->defaultAction()->text(), QStringLiteral("&Open"));

    menu.reset(createShellContextMenu(nullptr, several));
    ASSERT_NE(menu, nullptr);
    // With two files the entries that only make sense for one file (location, full name, Open,
    // Rename) are dropped.
    EXPECT_EQ(entryTexts(menu.get()), (QStringList{"Cu&t", "&Copy", "&Delete", "-", "&Properties"}));

    // An empty list gives no menu at all, not an empty one.
    EXPECT_EQ(createShellContextMenu(nullptr, {}), nullptr);
}

// Each command of the menu, as the desktop sees it.
TEST(ShellContextMenu, EachCommandReachesTheDesktop) {
    const ShellHome home;
    const QString file = home.write(QStringLiteral("home/docs/a b.txt"));
    const QString other = home.write(QStringLiteral("home/docs/c.txt"));
    const QString folder = home.path(QStringLiteral("home/docs"));
    const QString fileUrl = QUrl::fromLocalFile(file).toString();

    // command is an int so that an id no entry uses (42) can be tried; removed is the per-file
    // vector handleOwnCommand must return.
    struct Case {
        const char* name;
        int command;
        QStringList files;
        bool fileManager;
        bool answer;
        QStringList operations; // what the desktop was asked, in order
        QVector<bool> removed;
    };
    const Case cases[] = {
        {"location, file manager", OpenFileLocationCommand, {file}, true, true, {"showItems"}, {false}},
        {"location, no file manager",
         OpenFileLocationCommand,
         {file},
         false,
         true,
         {"showItems", "openUrl"},
         {false}},
        // Regression: when nothing opened, nothing was said either.
        {"location, nothing opens",
         OpenFileLocationCommand,
         {file},
         false,
         false,
         {"showItems", "openUrl", "warn"},
         {false}},
        {"full name", CopyFullNameCommand, {file}, true, true, {"setClipboardData"}, {false}},
        {"open", OpenCommand, {file}, true, true, {"openUrl"}, {false}},
        {"cut", CutCommand, {file, other}, true, true, {"setClipboardData"}, {false, false}},
        {"copy", CopyCommand, {file, other}, true, true, {"setClipboardData"}, {false, false}},
        {"delete, yes",
         DeleteCommand,
         {file, other},
         true,
         true,
         {"confirm", "moveToTrash", "moveToTrash"},
         {true, true}},
        {"delete, no", DeleteCommand, {file, other}, true, false, {"confirm"}, {false, false}},
        {"properties, file manager",
         PropertiesCommand,
         {file, other},
         true,
         true,
         {"showItemProperties"},
         {false, false}},
        {"properties, own dialog",
         PropertiesCommand,
         {file, other},
         false,
         true,
         {"showItemProperties"},
         {false, false}},
        {"unknown id", 42, {file}, true, true, {}, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDesktopShell shell;
        // Without a file manager, the location command falls back from showItems to opening the
        // folder URL, and Properties shows the program's own dialog.
        shell.fileManagerPresent = c.fileManager;
        // One flag feeds two answers: the Delete confirmation and whether opening succeeds. For
        // example, "location, nothing opens" gives false to both and so expects showItems,
        // openUrl, then warn.
        shell.confirmAnswer = c.answer;
        shell.openSucceeds = c.answer;
        // Only Delete with a yes answer marks files as removed, one true per file; every other
        // command returns all false.
        EXPECT_EQ(handleOwnCommand(c.files, nullptr, c.command), c.removed);
        QStringList operations;
        for (const RecordingDesktopShell::Call& call : shell.calls)
            operations << call.operation;
        EXPECT_EQ(operations, c.operations);

        // After the sequence of operations, each command's arguments are checked on the calls it
        // made.
        switch (c.command) {
        case OpenFileLocationCommand:
            EXPECT_EQ(shell.calls.first().arguments, c.files);
            if (!c.fileManager) {
                // The fallback opens the containing folder (home/docs) as a file URL, not the file
                // itself.
                EXPECT_EQ(shell.calls.at(1).arguments, QStringList{QUrl::fromLocalFile(folder).toString()});
            }
            if (!c.answer) {
                // The warning's text is the last argument of the last call, and it must name the
                // file that could not be shown.
                EXPECT_TRUE(shell.calls.last().arguments.last().contains(file))
                    << qPrintable(shell.calls.last().arguments.last());
            }
            break;
        case CopyFullNameCommand:
            // Copy full name puts the plain path on the clipboard, not a URL.
            EXPECT_EQ(shell.clipboard->text(), file);
            break;
        case OpenCommand:
            EXPECT_EQ(shell.calls.first().arguments, QStringList{fileUrl});
            break;
        case CutCommand:
        case CopyCommand:
            // Cut and Copy differ only in the first line of the GNOME format; both carry two URLs
            // and leave both files where they are.
            EXPECT_TRUE(shell.clipboard->data(ClipboardFormats::gnomeCopiedFiles)
                            .startsWith(c.command == CutCommand ? "cut\n" : "copy\n"));
            EXPECT_EQ(shell.clipboard->urls().size(), 2);
            EXPECT_TRUE(QFileInfo::exists(file) && QFileInfo::exists(other));
            break;
        case DeleteCommand:
            if (c.answer) {
                // The two moveToTrash calls follow confirm in list order, so joining their first
                // arguments checks order and content in one comparison.
                EXPECT_EQ(shell.calls.at(1).arguments.first() + shell.calls.at(2).arguments.first(),
                          file + other);
            }
            break;
        case PropertiesCommand: {
            const QList<FilePropertiesDialog*> dialogs = propertiesDialogs();
            // showItemProperties is recorded either way, but a dialog appears only without a file
            // manager: one dialog for both files, visible.
            EXPECT_EQ(dialogs.size(), c.fileManager ? 0 : 1);
            for (FilePropertiesDialog* dialog : dialogs) {
                EXPECT_TRUE(dialog->isVisible());
                // Deleting the dialog here keeps it out of the next case's count.
                delete dialog;
            }
            break;
        }
        default:
            break;
        }
    }
}

// "Open" opens as the result table does: an elevated instance hands the file to its companion,
// which opens it in the user's context, and the shell is not asked at all (it would start the
// user's program as root).
TEST(ShellContextMenu, OpenGoesToTheCompanionWhenThereIsOne) {
    const ShellHome home;
    const QString file = home.write(QStringLiteral("home/a.txt"));
    QStringList handedOver;
    // The hand-over is a static hook, so it is cleared right after the call; otherwise later tests
    // would reach this lambda after its captured list is gone.
    ResultFileOpener::setCompanionHandOver([&](const QString& path, QWidget*) {
        handedOver << path;
        return true;
    });
    RecordingDesktopShell shell;
    handleOwnCommand({file}, nullptr, OpenCommand);
    ResultFileOpener::setCompanionHandOver({});
    EXPECT_EQ(handedOver, QStringList{file});
    // With a companion taking the file, the desktop is not asked to open anything.
    EXPECT_TRUE(shell.callsOf(QStringLiteral("openUrl")).isEmpty());
}

// The whole road from the right click: the menu shown, the choice, the files that went.
TEST(ShellContextMenu, ShowingTheMenuRunsTheChoiceAndReportsDeletedFiles) {
    const ShellHome home;
    const QStringList files{home.write(QStringLiteral("home/a.txt")),
                            home.write(QStringLiteral("home/b.txt")),
                            home.write(QStringLiteral("home/c.txt"))};
    struct Case {
        const char* name;
        QString choice; // empty: the menu is closed without a choice
        QVector<bool> deleted;
        int trashCalls;
    };
    // The middle file is refused by the trash in every case, so Delete reports {true, false, true}
    // while still asking for three moveToTrash calls.
    const Case cases[] = {
        {"closed", QString(), {false, false, false}, 0},
        {"copy", QStringLiteral("&Copy"), {false, false, false}, 0},
        {"delete", QStringLiteral("&Delete"), {true, false, true}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDesktopShell shell;
        shell.trashRefuses.insert(files.at(1));
        // chooseAction picks the menu entry by its text; an empty text closes the menu without a
        // choice.
        shell.chooseAction = RecordingDesktopShell::choose(c.choice);
        QWidget owner;
        // The stale value shows that the output is replaced: it ends up with one entry per file
        // after a menu, or empty when there are no files.
        QVector<bool> deleted{true}; // stale content is replaced
        showShellContextMenu(&owner, 10, 20, files, deleted);
        EXPECT_EQ(deleted, c.deleted);
        ASSERT_FALSE(shell.calls.isEmpty());
        // The menu runs through the desktop shell, so execMenu is the first call recorded.
        EXPECT_EQ(shell.calls.first().operation, QStringLiteral("execMenu"));
        EXPECT_EQ(shell.callsOf(QStringLiteral("moveToTrash")).size(), c.trashCalls);
        // After the choice the menu must be destroyed, not left as a child of its owner.
        EXPECT_TRUE(owner.findChildren<QMenu*>().isEmpty()) << "the menu is not left behind";
    }

    RecordingDesktopShell shell;
    QVector<bool> deleted{true};
    // With no files nothing is shown and nothing is asked, yet the output vector is still cleared.
    showShellContextMenu(nullptr, 0, 0, {}, deleted);
    EXPECT_TRUE(deleted.isEmpty());
    EXPECT_TRUE(shell.calls.isEmpty());
}

// "&Rename" edits the name of the result view's current row, the way F2 does.
TEST(ShellContextMenu, RenameEditsTheCurrentRowOfTheView) {
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("a.txt")));
    model.appendRow(new QStandardItem(QStringLiteral("b.txt")));
    QTableView view;
    view.setModel(&model);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    RecordingDesktopShell shell;
    // With no current index Rename has nothing to edit: the file path alone does not pick a row.
    view.selectionModel()->clearCurrentIndex();
    handleOwnCommand({QStringLiteral("/data/b.txt")}, &view, RenameCommand);
    EXPECT_EQ(view.indexWidget(model.index(0, 0)), nullptr) << "no current row, nothing to edit";
    view.setCurrentIndex(model.index(1, 0));
    handleOwnCommand({QStringLiteral("/data/b.txt")}, &view, RenameCommand);
    // The editor opens on the current row as the view's index widget, holding the item's text.
    auto* editor = qobject_cast<QLineEdit*>(view.indexWidget(model.index(1, 0)));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("b.txt"));
    // Rename stays inside the view; the desktop is not involved.
    EXPECT_TRUE(shell.calls.isEmpty());
}
