// The keyboard on the real main window: QTest key events go through the window's shortcuts and
// focus chain as a user's keys do.

#include "MainWindowFixture.h"

#include "workspace/pages/InstantToolBar.h"
#include "workspace/pages/RichComboBox.h"
#include "workspace/pages/SearchFieldModel.h"
#include "workspace/pages/SearchWindow.h"
#include "workspace/results/FileTable.h"
#include "workspace/results/FileTableModel.h"
#include "workspace/results/FileTableView.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <algorithm>
#include <functional>

namespace {

class MainWindowKeys : public MainWindowFixture {
protected:
    // The window on show and active, so that its shortcuts and focus chain answer keys.
    void openActive(const QStringList& arguments = {QStringLiteral("quillonbeck")}) {
        open(arguments);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // The key pressed where the keyboard focus is, as the user presses it.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::focusWidget();
        else if (target->focusWidget())
            target = target->focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    FileTableView* table(int index) const { return page(index)->findChild<FileTableView*>("foundTable"); }
    // A page of the current tab that shows `files` found below the fixture's "tree".
    void searchTree(const QString& name, const QString& text = QString()) {
        search(page(tabs()->currentIndex()), path("tree"), name, text);
        ASSERT_TRUE(waitFinished(page(tabs()->currentIndex())));
    }
};

} // namespace

// Regression: Esc (the window's Minimize shortcut) minimised the window when it was pressed to
// close an open history drop-down or folder completion list, or to end the editing of a name.
// Those take their Esc first; Esc anywhere else minimises the window (a running search goes on,
// as the page's status shows when the window comes back).
TEST_F(MainWindowKeys, EscClosesAnOpenPopupOrEditorBeforeItMinimisesTheWindow) {
    writeFile(QStringLiteral("tree/report.txt"));
    openActive();
    fileNameHistoryModel()->add(QStringLiteral("earlier"));
    auto* name = window->findChild<RichComboBox*>(QStringLiteral("fileNameComboBox"));
    name->setFocus();
    name->showPopup();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the drop-down closed";
    EXPECT_FALSE(window->isMinimized());
    window->activateWindow(); // the window system's part once a popup has gone
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    // The name of a result being edited.
    searchTree(QStringLiteral("report"));
    table(0)->setFocus();
    table(0)->selectRow(0);
    action("actionRename")->trigger();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("report.txt"));
    press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), table(0)) << "the editing ended";
    EXPECT_FALSE(window->isMinimized());

    press(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isMinimized(); }, 5000));
}

// Regression: Tab never reached the result table, the filter bar or the tabs, and no key put the
// focus in the search field or the table. Tab goes on from the tab bar to the filter bar's boxes
// and then to the table; Ctrl+F goes to the instant search field, Ctrl+L to the table.
TEST_F(MainWindowKeys, TabReachesTheTabsTheFilterBarAndTheTableAndShortcutsGoToTheFields) {
    openActive();
    auto* bar = window->findChild<InstantToolBar*>();
    press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), bar->nameField());

    QList<QWidget*> reached;
    for (int i = 0; i < 80 && !reached.contains(table(0)); ++i) {
        press(Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    const QList<QCheckBox*> boxes = page(0)->findChildren<QCheckBox*>();
    ASSERT_FALSE(boxes.isEmpty());
    const int tabBar = reached.indexOf(tabs()->findChild<QTabBar*>());
    const int firstBox = reached.indexOf(boxes.first());
    const int tableAt = reached.indexOf(table(0));
    EXPECT_GE(tabBar, 0) << "the tabs";
    EXPECT_GT(firstBox, tabBar) << "the filter bar";
    EXPECT_GT(tableAt, firstBox) << "the table";
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(boxes.contains(qobject_cast<QCheckBox*>(QApplication::focusWidget())))
        << "back to the filter bar";

    press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), table(0));
    press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), bar->nameField());
    // A hidden instant bar comes back for it.
    bar->hide();
    press(Qt::Key_L, Qt::ControlModifier);
    press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), bar->nameField());
}

// Regression: once File, Edit, View or Tools had been opened with a single tab, Ctrl+Tab and
// Ctrl+Shift+Tab stayed dead (the menu had disabled them) until a menu opened again.
TEST_F(MainWindowKeys, CtrlTabStepsThroughTheTabsAfterAMenuWasOpenedWithOneTab) {
    openActive();
    openMenu("menuView");
    action("actionNewSearch")->trigger();
    action("actionNewSearch")->trigger();
    ASSERT_EQ(tabs()->count(), 3);
    ASSERT_EQ(tabs()->currentIndex(), 2);
    // From the search field: the tab widget's own Ctrl+Tab (for the focus on a page) does not
    // reach there, the window's commands must.
    press(Qt::Key_F, Qt::ControlModifier);
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs()->currentIndex(), 0);
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tabs()->currentIndex(), 2);
}

// Rename stands in the Edit menu (and in the context menu of one file), enabled with a selected
// row, and edits that row's name. Regression: Ctrl+End did nothing in the File view, which the
// keyboard could not move in at all.
TEST_F(MainWindowKeys, RenameFromTheEditMenuAndCtrlEndInTheFileView) {
    QByteArray lines;
    for (int i = 0; i < 400; ++i)
        lines += "line " + QByteArray::number(i) + (i == 3 ? " needle\n" : "\n");
    writeFile(QStringLiteral("tree/long.txt"), lines);
    openActive();
    searchTree(QString(), QStringLiteral("needle"));
    TabPage* shown = page(0);
    ASSERT_EQ(shown->fileTable()->tableModel()->rowCount(), 1);

    auto* fileView = shown->findChild<QPlainTextEdit*>(QStringLiteral("fileTextEdit"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileView->blockCount() >= 400; }, 20000));
    shown->findChild<QTabWidget*>(QStringLiteral("contentTabWidget"))->setCurrentIndex(1);
    fileView->setFocus();
    fileView->moveCursor(QTextCursor::Start);
    press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(fileView->textCursor().atEnd());
    EXPECT_EQ(fileView->verticalScrollBar()->value(), fileView->verticalScrollBar()->maximum());
    press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_TRUE(fileView->textCursor().atStart());

    table(0)->setFocus();
    table(0)->selectRow(0);
    openMenu("menuEdit");
    ASSERT_TRUE(action("actionRename")->isEnabled());
    action("actionRename")->trigger();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("long.txt"));
    editor->setText(QStringLiteral("renamed.txt"));
    press(Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path("tree/renamed.txt")); }, 5000));
}

// Regression: forward Tab never left the result area: after the Matches view it went back to the
// tab bar for ever (the tab widget, the tab bar's focus proxy, stands at the head of the focus
// chain), so the instant field and the form were reached only by Shift+Tab or Ctrl+F. Tab cycles
// the whole window, with one page and with the second of two, and Shift+Tab goes the same way
// back.
TEST_F(MainWindowKeys, TabCyclesTheWholeWindow) {
    openActive();
    auto* bar = window->findChild<InstantToolBar*>();
    auto* findButton = window->findChild<QWidget*>(QStringLiteral("findButton"));
    QTabBar* tabBar = tabs()->tabBar();
    for (int pages = 1; pages <= 2; ++pages) {
        SCOPED_TRACE(pages);
        if (pages == 2)
            action("actionNewSearch")->trigger();
        TabPage* shown = page(pages - 1);
        auto* matches = shown->findChild<QWidget*>(QStringLiteral("matchesTextEdit"));
        press(Qt::Key_F, Qt::ControlModifier);
        ASSERT_EQ(QApplication::focusWidget(), bar->nameField());

        QList<QWidget*> reached;
        for (int i = 0; i < 60 && (reached.isEmpty() || reached.last() != bar->nameField()); ++i) {
            press(Qt::Key_Tab);
            reached << QApplication::focusWidget();
        }
        ASSERT_EQ(reached.last(), bar->nameField()) << "Tab came back to the instant field";
        const QList<QWidget*> stops = {findButton, tabBar, table(pages - 1), matches};
        int previous = -1;
        for (QWidget* stop : stops) {
            const int at = reached.indexOf(stop);
            EXPECT_GT(at, previous) << stop->metaObject()->className();
            previous = at;
        }
        EXPECT_EQ(reached.at(reached.size() - 2), matches) << "from the Matches view to the instant field";
        for (QWidget* w : reached)
            EXPECT_TRUE(w == bar->nameField() || bar->isAncestorOf(w) ||
                        window->findChild<SearchWindow*>()->isAncestorOf(w) || w == tabBar ||
                        shown->isAncestorOf(w))
                << w->metaObject()->className() << " " << w->objectName().toStdString();

        press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), matches) << "Shift+Tab from the instant field";
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), bar->nameField());
    }
}

// Regression: no key opened the context menu of a result, so Open file location and Properties
// needed a mouse. Shift+F10 and the Menu key (and the platform's request from the keyboard) open
// the table's menu for the current row, selecting it first when it is not selected, as a right
// click does, and the Matches view's menu at its text cursor; each menu once, at that row.
TEST_F(MainWindowKeys, MenuKeyAndShiftF10OpenTheContextMenuAtTheCurrentRow) {
    for (const char* name : {"tree/a.txt", "tree/b.txt"})
        writeFile(QLatin1String(name), "needle one\nneedle two\nneedle three\n");
    openActive();
    searchTree(QString(), QStringLiteral("needle"));
    FileTableView* view = table(0);
    ASSERT_EQ(view->model()->rowCount(), 2);
    const QString second = page(0)->fileTable()->fullPath(1);
    auto* matches = page(0)->findChild<QPlainTextEdit*>(QStringLiteral("matchesTextEdit"));

    struct Key {
        const char* label;
        std::function<void()> press;
    };
    const Key keys[] = {
        {"Shift+F10", [] { press(Qt::Key_F10, Qt::ShiftModifier); }},
        {"Menu", [] { press(Qt::Key_Menu); }},
        {"the platform's request",
         [] {
             QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0));
             QApplication::sendEvent(QApplication::focusWidget(), &request);
         }},
    };
    for (const Key& key : keys) {
        SCOPED_TRACE(key.label);
        // The table, its current row 1 outside the selection (row 0).
        view->setFocus();
        view->selectRow(0);
        view->selectionModel()->setCurrentIndex(view->model()->index(1, 1), QItemSelectionModel::NoUpdate);
        shell.calls.clear();
        shell.menuPositions.clear();
        shell.chooseAction = platform::RecordingDesktopShell::choose(QStringLiteral("Copy full name"));
        key.press();
        ASSERT_EQ(shell.callsOf(QStringLiteral("execMenu")).size(), 1);
        EXPECT_EQ(shell.callsOf(QStringLiteral("execMenu")).at(0).arguments.value(0),
                  QStringLiteral("Open file location"));
        EXPECT_EQ(view->indexAt(view->viewport()->mapFromGlobal(shell.menuPositions.at(0))).row(), 1);
        EXPECT_EQ(view->selectedFiles(), QStringList{second});
        ASSERT_NE(shell.clipboard, nullptr);
        EXPECT_TRUE(shell.clipboard->text().startsWith(second)) << shell.clipboard->text().toStdString();

        // The Matches view, a word of its last line selected.
        ASSERT_TRUE(QTest::qWaitFor([&] { return matches->blockCount() >= 3; }, 20000));
        matches->setFocus();
        QTextCursor cursor(matches->document()->findBlockByNumber(2));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        matches->setTextCursor(cursor);
        shell.calls.clear();
        shell.menuPositions.clear();
        shell.chooseAction = nullptr;
        key.press();
        ASSERT_EQ(shell.callsOf(QStringLiteral("execMenu")).size(), 1);
        EXPECT_EQ(shell.callsOf(QStringLiteral("execMenu")).at(0).arguments.value(0),
                  QStringLiteral("Full line"));
        const QPoint at = matches->viewport()->mapFromGlobal(shell.menuPositions.at(0));
        EXPECT_EQ(matches->cursorForPosition(at).blockNumber(), 2);
    }
}

// Regression: Tab went another way in a tab made after the search form's dock had been floated
// and docked again (the form came after the tab bar) than in a tab that had been there before
// (the form came after the Matches view). Tab goes one way in every tab, whatever its history:
// the instant bar, the form, the tab bar, the page; checked for a tab with results and a new tab
// after the dock went and came back, and for a tab restored at the next start.
TEST_F(MainWindowKeys, OneTabOrderForEveryTabWhateverItsHistory) {
    writeFile(QStringLiteral("tree/a.txt"), "needle\n");
    // The part of the window a Tab stop is in, in the order Tab must visit them.
    const auto partOf = [this](QWidget* w) {
        if (window->findChild<InstantToolBar*>()->isAncestorOf(w))
            return 0;
        if (window->findChild<SearchWindow*>()->isAncestorOf(w))
            return 1;
        if (w == tabs()->tabBar())
            return 2;
        return tabs()->currentWidget()->isAncestorOf(w) ? 3 : -1;
    };
    const auto cycleOf = [&](const char* label) {
        SCOPED_TRACE(label);
        auto* field = window->findChild<InstantToolBar*>()->nameField();
        press(Qt::Key_F, Qt::ControlModifier);
        ASSERT_EQ(QApplication::focusWidget(), field);
        QList<int> parts;
        QList<QWidget*> stops;
        for (int i = 0; i < 60 && (stops.isEmpty() || stops.last() != field); ++i) {
            press(Qt::Key_Tab);
            stops << QApplication::focusWidget();
            parts << partOf(stops.last());
        }
        ASSERT_EQ(stops.last(), field) << "back to the instant field";
        parts.removeLast();
        EXPECT_TRUE(std::is_sorted(parts.cbegin(), parts.cend()) && parts.first() == 0 && parts.last() == 3)
            << label << ": " << ::testing::PrintToString(parts);
        EXPECT_TRUE(parts.contains(1) && parts.contains(2)) << ::testing::PrintToString(parts);
        // Shift+Tab goes back the same way.
        for (int i = stops.size() - 2; i >= 0; --i) {
            press(Qt::Key_Tab, Qt::ShiftModifier);
            ASSERT_EQ(QApplication::focusWidget(), stops.at(i)) << i;
        }
    };

    openActive();
    searchTree(QString(), QStringLiteral("needle"));
    cycleOf("a tab with results");
    auto* dock = window->findChild<QDockWidget*>(QStringLiteral("searchParametersDock"));
    dock->setFloating(true);
    dock->setFloating(false);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    cycleOf("the tab with results after the dock was floated and docked again");
    action("actionNewSearch")->trigger();
    cycleOf("a new tab after that");

    closeAndReopenSettings();
    openActive();
    searchTree(QString(), QStringLiteral("needle"));
    cycleOf("a restored tab with results");
}
