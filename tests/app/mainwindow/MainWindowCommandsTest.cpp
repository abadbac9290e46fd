#include "MainWindowFixture.h"

#include "app/about/AboutDialog.h"
#include "app/options/OptionsDialog.h"
#include "engine/search/FileSearcher.h"
#include "workspace/results/FileTable.h"
#include "workspace/results/FileTableModel.h"
#include "workspace/results/FileTableView.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QToolBar>

using MainWindowCommands = MainWindowFixture;

namespace {

const char* const kSelectionCommands[] = {"actionCut",      "actionCopy",         "actionDelete",
                                          "actionCopyName", "actionCopyFullName", "actionCopyPath"};

} // namespace

// The Edit menu is enabled by the current page's table when it opens; once it closes the
// commands and their shortcuts work again (a command without a selection does nothing), so that
// Ctrl+C on rows selected after a look at the menu still copies them. View shows what is shown.
TEST_F(MainWindowCommands, MenusFollowThePageAndTheFrame) {
    writeFile(QStringLiteral("tree/a.txt"));
    writeFile(QStringLiteral("tree/b.txt"));
    open();
    QMenu* edit = menu("menuEdit");

    QMetaObject::invokeMethod(edit, "aboutToShow");
    for (const char* name : kSelectionCommands)
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    EXPECT_FALSE(action("actionSelectAll")->isEnabled()) << "no rows";
    EXPECT_FALSE(action("actionNextTab")->isEnabled()) << "one tab";
    QMetaObject::invokeMethod(edit, "aboutToHide");
    for (const char* name : kSelectionCommands)
        EXPECT_TRUE(action(name)->isEnabled()) << name;

    search(page(0), path("tree"), QStringLiteral(".txt"));
    ASSERT_TRUE(waitFinished(page(0)));
    openMenu("menuEdit");
    QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(page(0)->hasSelection());
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    const auto copies = shell.callsOf(QStringLiteral("setClipboardData"));
    ASSERT_EQ(copies.size(), 1) << "Ctrl+C after the menu was opened without a selection";

    QMetaObject::invokeMethod(edit, "aboutToShow");
    for (const char* name : kSelectionCommands)
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    EXPECT_TRUE(action("actionSelectAll")->isEnabled());
    QMetaObject::invokeMethod(edit, "aboutToHide");

    // View: the toggles show and hide, and the menu shows their state.
    auto* toolBar = window->findChild<QToolBar*>(QStringLiteral("toolBar"));
    auto* dock = window->findChild<QDockWidget*>();
    action("actionToolbar")->trigger();
    action("actionSearchParameters")->trigger();
    EXPECT_TRUE(toolBar->isHidden());
    EXPECT_TRUE(dock->isHidden());
    openMenu("menuView");
    EXPECT_FALSE(action("actionToolbar")->isChecked());
    EXPECT_FALSE(action("actionSearchParameters")->isChecked());
    EXPECT_TRUE(action("actionInstantSearch")->isChecked());
    EXPECT_TRUE(action("actionFilterBar")->isChecked());
    action("actionFilterBar")->trigger(); // unchecks it
    EXPECT_FALSE(page(0)->isFilterBarVisible());
    EXPECT_FALSE(settings()->value(ShowFilterBar).toBool());

    // Esc minimises the window.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isMinimized());
}

// Export: a save dialog for "*.csv" starting in the last folder, adding ".csv" to a bare name
// and asking before it replaces a file; the folder is remembered after a written file only, and
// a file that cannot be written is reported.
TEST_F(MainWindowCommands, ExportAsksForACsvFileAndRemembersItsFolder) {
    writeFile(QStringLiteral("tree/a.txt"));
    QDir().mkpath(path("out"));
    open();
    search(page(0), path("tree"), QStringLiteral("a"));
    ASSERT_TRUE(waitFinished(page(0)));

    QString choice = path("out/list");
    QString startFolder;
    bool asksBeforeReplacing = false;
    answerDialog = [&](QDialog* dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
            startFolder = files->directory().absolutePath();
            asksBeforeReplacing = !files->testOption(QFileDialog::DontConfirmOverwrite);
            EXPECT_EQ(files->nameFilters(), QStringList{QStringLiteral("Comma separated (*.csv)")});
            EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
            files->selectFile(choice);
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    };
    action("actionExportResults")->trigger();
    EXPECT_TRUE(asksBeforeReplacing);
    ASSERT_TRUE(QFileInfo::exists(path("out/list.csv")));
    EXPECT_TRUE(QFile(path("out/list.csv")).open(QIODevice::ReadOnly));
    EXPECT_EQ(settings()->value(DefaultDialogDir).toString(), path("out"));

    action("actionExportResults")->trigger();
    EXPECT_EQ(startFolder, path("out"));

    choice = path("missing/folder/list.csv");
    dialogs.clear();
    action("actionExportResults")->trigger();
    EXPECT_EQ(dialogs, (QStringList{QStringLiteral("QFileDialog"), QStringLiteral("QMessageBox")}));
    EXPECT_EQ(settings()->value(DefaultDialogDir).toString(), path("out")) << "kept after a failure";

    dialogs.clear();
    answerDialog = nullptr; // cancelled
    action("actionExportResults")->trigger();
    EXPECT_EQ(dialogs, QStringList{QStringLiteral("QFileDialog")});
}

// Options and About run modally with the window as parent; turning "Run in background" off in
// the options takes the tray icon away and lets the program quit with its window, on again
// brings both back.
TEST_F(MainWindowCommands, OptionsSwitchTheBackgroundModeAndAboutOpens) {
    open();
    auto* tray = window->findChild<QSystemTrayIcon*>();
    ASSERT_TRUE(tray->isVisible());
    bool background = false;
    answerDialog = [&](QDialog* dialog) {
        if (auto* options = qobject_cast<OptionsDialog*>(dialog)) {
            EXPECT_EQ(options->parentWidget(), window.get());
            options->findChild<QCheckBox*>(QStringLiteral("backgroundCheckBox"))->setChecked(background);
            options->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            return options->result();
        }
        if (auto* about = qobject_cast<AboutDialog*>(dialog)) {
            EXPECT_EQ(about->parentWidget(), window.get());
        }
        return int(QDialog::Rejected);
    };
    action("actionOptions")->trigger();
    EXPECT_FALSE(settings()->value(RunInBackground).toBool());
    EXPECT_FALSE(tray->isVisible());
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());

    background = true;
    action("actionOptions")->trigger();
    EXPECT_TRUE(tray->isVisible());
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());

    dialogs.clear();
    action("actionAbout")->trigger();
    EXPECT_EQ(dialogs, QStringList{QStringLiteral("AboutDialog")});
}

// In an elevated process the options dialog shows the engine's indexing settings, and after OK
// the engine gets new ones only when something changed: the index label then goes through
// "updating" back to "ready", and the engine's record is stored.
TEST_F(MainWindowCommands, OptionsHandChangedIndexingSettingsToTheEngine) {
    environment.elevated = true;
    settings()->setValue(AutoAddFixed, false); // no drive of this machine joins the index
    settings()->setValue(AutoAddRemovable, false);
    open();
    const std::shared_ptr<FileSearcher> engine = window->fileSearcher();
    ASSERT_TRUE(engine->options() & FileSearcher::UseIndex);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !engine->isIndexing(); }, 30000));
    QSignalSpy started(engine.get(), &FileSearcher::updateStarted);
    auto* label = window->findChild<QLabel*>(QStringLiteral("indexStateLabel"));

    bool removable = false;
    answerDialog = [&](QDialog* dialog) {
        auto* options = qobject_cast<OptionsDialog*>(dialog);
        if (!options)
            return int(QDialog::Rejected);
        options->findChild<QCheckBox*>(QStringLiteral("removableCheckBox"))->setChecked(removable);
        options->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return options->result();
    };
    const QString before = label->text();
    action("actionOptions")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(started.size(), 0) << "nothing changed";
    EXPECT_EQ(label->text(), before);

    removable = true;
    action("actionOptions")->trigger();
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(label->text(), QStringLiteral("Index: updating..."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return label->text() == QStringLiteral("Index: ready"); }, 30000));
    EXPECT_TRUE(engine->indexingSettings().autoAddRemovable);
    EXPECT_TRUE(settings()->value(AutoAddRemovable).toBool());
}
