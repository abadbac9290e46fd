#include "MainWindowFixture.h"

#include "app/options/DatabaseFolder.h"
#include "engine/search/FileSearcher.h"
#include "workspace/pages/InstantToolBar.h"
#include "workspace/pages/RichComboBox.h"

#include "tests/helpers/WaitUntil.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

const char* const kTwoTabs = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<tabs current_tab=\"1\" version=\"1.0\">\n"
                             "    <tab><fileNameComboBox value=\"first\"/></tab>\n"
                             "    <tab><fileNameComboBox value=\"second\"/></tab>\n"
                             "</tabs>\n";

} // namespace

using MainWindowLifecycle = MainWindowFixture;

// A first start on an empty settings file: English, in the background with the tray icon, one
// empty page, the index off, the fixed title.
TEST_F(MainWindowLifecycle, FirstStartWithEmptySettings) {
    open();
    EXPECT_EQ(settings()->value(Language).toString(), QStringLiteral("en"));
    EXPECT_TRUE(window->findChild<QSystemTrayIcon*>()->isVisible());
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
    ASSERT_EQ(tabs()->count(), 1);
    EXPECT_EQ(tabs()->tabText(0), QStringLiteral("New search"));
    EXPECT_EQ(page(0)->tabId(), 1);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("indexStateLabel"))->text(),
              QStringLiteral("Index: disabled"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillonbeck v1.41"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->temporaryFolder().isEmpty());
}

// Every way of ending the program leaves the event loop with code 0 (nothing is thrown through
// it), takes the window off the screen at once, before the engine is stopped, and the shut-down
// writes the window's state and the saved tabs.
TEST_F(MainWindowLifecycle, QuitPathsEndTheLoopWithZeroAndSave) {
    struct Case {
        const char* name;
        bool runInBackground;
        std::function<void(MainWindow*)> quit;
    };
    const Case cases[] = {
        {"Exit command", true,
         [](MainWindow* w) { w->findChild<QAction*>(QStringLiteral("actionExit"))->trigger(); }},
        {"close without Run in background", false, [](MainWindow* w) { w->close(); }},
        {"SIGTERM (session end)", true, [](MainWindow*) { ::raise(SIGTERM); }},
        {"SIGHUP", true, [](MainWindow*) { ::raise(SIGHUP); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(dataFile(QStringLiteral("tabs.xml")));
        settings()->remove(QStringLiteral("MainWindow"));
        settings()->setValue(RunInBackground, c.runInBackground);
        open();
        window->findChild<QComboBox*>(QStringLiteral("fileNameComboBox"))
            ->setCurrentText(QStringLiteral("report"));
        bool hiddenAtOnce = false;
        const int code = runLoop([&] {
            c.quit(window.get());
            // The signal's byte reaches the loop through the self-pipe.
            EXPECT_TRUE(waitUntil([&] { return window->exitRequested(); }));
            hiddenAtOnce = !window->isVisible();
        });
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(window->exitRequested());
        EXPECT_TRUE(hiddenAtOnce);
        closeAndReopenSettings();
        EXPECT_TRUE(settings()->contains(MainWindowPos));
        EXPECT_TRUE(
            readAll(dataFile(QStringLiteral("tabs.xml"))).contains("<fileNameComboBox value=\"report\"/>"));
    }
}

// With "Run in background" closing only hides the window to the tray (the hint once per settings
// file); on a desktop without a tray it minimises the window instead. The program goes on.
TEST_F(MainWindowLifecycle, CloseInTheBackgroundKeepsRunning) {
    open();
    window->setGeometry(QRect(30, 20, 700, 590));
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->exitRequested());
    EXPECT_TRUE(settings()->value(RunInBackgroundHintShown).toBool());
    EXPECT_EQ(settings()->value(MainWindowPos).toPoint(), QPoint(30, 20)) << "the placement is saved";
    window->findChild<QAction*>(QStringLiteral("actionRestore"))->trigger();
    EXPECT_TRUE(window->isVisible());
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->exitRequested());

    window.reset();
    environment.tray = false;
    open();
    EXPECT_FALSE(window->findChild<QSystemTrayIcon*>()->isVisible());
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isMinimized());
    EXPECT_FALSE(window->exitRequested());
}

// The result rows of a page point into the engine's string pools: whatever the order of the
// close, every page (also one whose tab was closed and whose deletion is still pending) is
// destroyed while the engine still lives, and the engine goes with the window.
TEST_F(MainWindowLifecycle, PagesAreDestroyedBeforeTheEngine) {
    open();
    window->addTab();
    window->addTab();
    std::weak_ptr<FileSearcher> engine = window->fileSearcher();
    int destroyedWithEngine = 0;
    int destroyed = 0;
    for (int i = 0; i < tabs()->count(); ++i) {
        QObject::connect(page(i), &QObject::destroyed, [&] {
            ++destroyed;
            destroyedWithEngine += engine.expired() ? 0 : 1;
        });
    }
    tabs()->closeTab(1); // its deletion waits for the event loop, which does not run again
    window.reset();
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(destroyedWithEngine, 3);
    EXPECT_TRUE(engine.expired());
}

// The first arguments decide the first pages: the saved tabs come back, and "-path <folder>" in
// first place adds a page on that folder after them (regression: it replaced them, and tabs.xml
// lost them at exit). "-minimize" anywhere keeps the window in the background, in the tray or,
// without a tray, minimised.
TEST_F(MainWindowLifecycle, ArgumentsChooseTheFirstPagesAndTheBackground) {
    auto writeTabs = [this] {
        QFile file(dataFile(QStringLiteral("tabs.xml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kTwoTabs);
    };
    const QString folder = path("tree");
    QDir().mkpath(folder);
    writeTabs();
    open({QStringLiteral("quillonbeck"), QStringLiteral("-path"), folder});
    ASSERT_EQ(tabs()->count(), 3);
    EXPECT_EQ(tabs()->tabText(0), QStringLiteral("first"));
    EXPECT_EQ(tabs()->tabText(1), QStringLiteral("second"));
    EXPECT_EQ(tabs()->tabText(2), QStringLiteral("tree"));
    EXPECT_EQ(tabs()->currentIndex(), 2);
    auto* directory = window->findChild<QComboBox*>(QStringLiteral("directoryComboBox"));
    EXPECT_EQ(directory->currentText(), folder);
    // The page on the folder searches that folder alone, not with the restored tab's name.
    auto* name = window->findChild<QComboBox*>(QStringLiteral("fileNameComboBox"));
    EXPECT_TRUE(name->currentText().isEmpty()) << name->currentText().toStdString();
    window->newSearchInPath(path("other"));
    ASSERT_EQ(tabs()->count(), 4);
    EXPECT_EQ(tabs()->currentIndex(), 3);
    EXPECT_EQ(directory->currentText(), path("other"));
    window.reset();

    // Without saved tabs the page on the folder is the only one.
    QFile::remove(dataFile(QStringLiteral("tabs.xml")));
    open({QStringLiteral("quillonbeck"), QStringLiteral("-path"), folder});
    EXPECT_EQ(tabs()->count(), 1);
    window.reset();

    writeTabs();
    settings()->setValue(RunInBackground, false);
    open({QStringLiteral("quillonbeck"), QStringLiteral("-minimize"), QStringLiteral("-path"), folder});
    ASSERT_EQ(tabs()->count(), 2);
    EXPECT_EQ(tabs()->tabText(0), QStringLiteral("first"));
    EXPECT_EQ(tabs()->currentIndex(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->findChild<QSystemTrayIcon*>()->isVisible());
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
    window.reset();

    environment.tray = false;
    open({QStringLiteral("quillonbeck"), QStringLiteral("-minimize")});
    EXPECT_TRUE(window->isMinimized());
}

// The folder documents are converted into is refused when someone else could swap its content
// (here a link planted in its place): the engine then gets a private folder of this run, never an
// empty name, and the user is told.
TEST_F(MainWindowLifecycle, RefusedTemporaryFolderIsReplacedAndReported) {
    const QString planted = path("tmp/Quillonbeck-") + QString::number(::geteuid());
    QDir().mkpath(path("elsewhere"));
    ASSERT_TRUE(QFile::link(path("elsewhere"), planted));
    open();
    const QString used = window->temporaryFolder();
    ASSERT_FALSE(used.isEmpty());
    EXPECT_NE(used, planted);
    EXPECT_TRUE(used.startsWith(path("tmp/")));
    struct stat st;
    ASSERT_EQ(::lstat(QFile::encodeName(used).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    QMessageBox* box = nullptr;
    EXPECT_TRUE(waitUntil([&] { return (box = window->findChild<QMessageBox*>()) != nullptr; }));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains(QStringLiteral("symbolic link"))) << qPrintable(box->text());

    window.reset();
    EXPECT_FALSE(QFileInfo::exists(used)) << "the folder of the run goes with it";
}

// Regression: "Clear search history" emptied the lists, but settings.ini kept the old ones until
// the program ended (a crash brought them back), and the instant bar lost the text typed in it.
TEST_F(MainWindowLifecycle, ClearedHistoriesReachTheSettingsFileAtOnce) {
    for (Settings::History which : {Settings::FileNameHistory, Settings::PathHistory,
                                    Settings::ContentHistory, Settings::InstantFileNameHistory})
        settings()->setHistory(which, {QStringLiteral("secret")});
    open();
    auto* instant = window->findChild<InstantToolBar*>()->nameField();
    instant->setCurrentText(QStringLiteral("typed"));
    OptionsEnvironment::current().message = [](QWidget*, QMessageBox::Icon, const QString&,
                                               QMessageBox::StandardButtons) { return QMessageBox::Yes; };
    answerDialog = [](QDialog* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("clearHistoryButton"))->click();
        return int(QDialog::Rejected); // the histories are gone all the same
    };
    action("actionOptions")->trigger();
    ASSERT_EQ(dialogs, QStringList{QStringLiteral("OptionsDialog")});
    EXPECT_EQ(instant->currentText(), QStringLiteral("typed"));
    const QByteArray file = readAll(dataFile(QStringLiteral("settings.ini")));
    EXPECT_FALSE(file.contains("secret")) << file.constData();
}

// The database files of drives not seen for long are removed once the index has started; an
// un-indexed run leaves the folder alone.
TEST_F(MainWindowLifecycle, OldDriveDatabasesAreRemovedWhenTheIndexStarts) {
    settings()->setValue(DBPath, path("db"));
    settings()->setValue(AutoAddFixed, false);
    settings()->setValue(AutoAddRemovable, false);
    const QByteArray database("\0\0\0\x06\0001\0.\0000rest", 14);
    const QString old = writeFile(QStringLiteral("db/DB/1a2b"), database);
    const QString recent = writeFile(QStringLiteral("db/DB/77"), database);
    QFile handle(old);
    ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
    ASSERT_TRUE(handle.setFileTime(QDateTime::currentDateTime().addDays(-DatabaseFolder::StaleDays - 1),
                                   QFileDevice::FileModificationTime));
    handle.close();

    open(); // not elevated: the engine, without an index, was ready before the window was
    EXPECT_TRUE(QFile::exists(old));
    window.reset();

    environment.elevated = true;
    open();
    QSignalSpy started(window->fileSearcher().get(), &FileSearcher::initFinished);
    ASSERT_TRUE(started.wait(kPatienceMs));
    EXPECT_FALSE(QFile::exists(old));
    EXPECT_TRUE(QFile::exists(recent));
}
