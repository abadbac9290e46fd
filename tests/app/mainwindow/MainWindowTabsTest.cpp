#include "MainWindowFixture.h"

#include "engine/search/FileSearcher.h"
#include "workspace/pages/InstantToolBar.h"
#include "workspace/pages/RichComboBox.h"
#include "workspace/pages/SearchWindow.h"
#include "workspace/results/FileTable.h"
#include "workspace/results/FileTableModel.h"
#include "workspace/results/FileTableView.h"
#include "workspace/results/MatchesTextView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using MainWindowTabs = MainWindowFixture;

namespace {

QString statusLabel(const MainWindow* window) {
    return window->findChild<QLabel*>(QStringLiteral("pageStatusLabel"))->text();
}

QString matchesText(TabPage* page) {
    return page->findChild<MatchesTextView*>(QStringLiteral("matchesTextEdit"))->toPlainText();
}

} // namespace

// Two pages search at once through the real engine (walking a folder): each end reaches only the
// page whose request it is, which shows its own rows, and each match preview its own page.
TEST_F(MainWindowTabs, EachEndReachesThePageOfItsRequest) {
    writeFile(QStringLiteral("tree/alpha.txt"), "one\nthe alpha line\n");
    writeFile(QStringLiteral("tree/beta.txt"), "the beta line\n");
    writeFile(QStringLiteral("tree/both.txt"), "nothing here\n");
    open();
    TabPage* first = page(0);
    TabPage* second = window->addTab();
    first->setTimerIntervals(50, 50);
    second->setTimerIntervals(50, 50);
    search(first, path("tree"), QString(), QStringLiteral("alpha"));
    search(second, path("tree"), QString(), QStringLiteral("beta"));
    ASSERT_TRUE(waitFinished(first));
    ASSERT_TRUE(waitFinished(second));
    EXPECT_EQ(first->fileTable()->tableModel()->rowCount(), 1);
    EXPECT_EQ(second->fileTable()->tableModel()->rowCount(), 1);
    EXPECT_EQ(first->fileTable()->fullPath(0), path("tree/alpha.txt"));
    EXPECT_EQ(second->fileTable()->fullPath(0), path("tree/beta.txt"));

    ASSERT_TRUE(
        QTest::qWaitFor([&] { return matchesText(first).contains(QStringLiteral("alpha line")); }, 20000));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return matchesText(second).contains(QStringLiteral("beta line")); }, 20000));
    EXPECT_FALSE(matchesText(first).contains(QStringLiteral("beta")));
}

// Ends that no page holds are dropped: the end of a search that its page has replaced, the end of
// a search whose page was closed, a preview end of no page.
TEST_F(MainWindowTabs, EndsThatNoPageHoldsAreDropped) {
    writeFile(QStringLiteral("tree/a.txt"));
    open();
    TabPage* first = page(0);
    TabPage* second = window->addTab();
    const std::shared_ptr<FileSearcher> engine = window->fileSearcher();

    search(first, path("tree"), QStringLiteral("a"));
    const FileSearchRequest::Id replaced = first->requestId();
    search(first, path("tree"), QStringLiteral("a"));
    ASSERT_NE(first->requestId(), replaced);
    search(second, path("tree"), QStringLiteral("a"));
    const FileSearchRequest::Id closed = second->requestId();
    tabs()->closeTab(1);

    // Delivered before the engine's own ends can arrive (no event is processed in between).
    emit engine->findFinished(replaced);
    emit engine->findFinished(closed);
    emit engine->findMatchesFinished(1000000);
    EXPECT_EQ(first->state(), TabPage::Searching);
    emit engine->findFinished(first->requestId());
    EXPECT_EQ(first->state(), TabPage::Finished);
    EXPECT_TRUE(waitFinished(first));
}

// New, Duplicate, Clear, stepping through the tabs, titles and the status text of the page on show.
TEST_F(MainWindowTabs, TabCommandsTitlesAndStatus) {
    writeFile(QStringLiteral("tree/report.txt"));
    open();
    auto* name = window->findChild<RichComboBox*>(QStringLiteral("fileNameComboBox"));
    name->setCurrentText(QStringLiteral("report"));
    QCoreApplication::processEvents(); // the page on show hears the form through queued connections
    EXPECT_EQ(tabs()->tabText(0), QStringLiteral("New search")) << "typing does not retitle the tab";

    // Duplicate keeps the form and the filter bar's state; New empties the form.
    page(0)->setFilterBarVisible(false);
    action("actionDuplicateSearch")->trigger();
    ASSERT_EQ(tabs()->count(), 2);
    EXPECT_EQ(tabs()->currentIndex(), 1);
    EXPECT_EQ(name->currentText(), QStringLiteral("report"));
    EXPECT_FALSE(page(1)->isFilterBarVisible());
    action("actionNewSearch")->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(tabs()->count(), 3);
    EXPECT_TRUE(name->currentText().isEmpty());
    EXPECT_EQ(tabs()->tabText(2), QStringLiteral("New search"));
    EXPECT_EQ(page(2)->tabId(), 3);

    // Previous on the first tab goes to the last, Next on the last to the first.
    struct Step {
        const char* action;
        int from;
        int to;
    };
    const Step steps[] = {{"actionPreviousTab", 0, 2},
                          {"actionNextTab", 2, 0},
                          {"actionNextTab", 0, 1},
                          {"actionPreviousTab", 1, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.action);
        tabs()->setCurrentIndex(s.from);
        action(s.action)->trigger();
        EXPECT_EQ(tabs()->currentIndex(), s.to);
    }

    // The status label shows the page on show only.
    tabs()->setCurrentIndex(0);
    search(page(1), path("tree"), QStringLiteral("report"));
    ASSERT_TRUE(waitFinished(page(1)));
    EXPECT_TRUE(statusLabel(window.get()).isEmpty()) << qPrintable(statusLabel(window.get()));
    tabs()->setCurrentIndex(1);
    EXPECT_TRUE(statusLabel(window.get()).startsWith(QStringLiteral("Found: 1 objects")))
        << qPrintable(statusLabel(window.get()));

    // The tab is titled by its search; the instant bar's text titles it once it is searched.
    EXPECT_EQ(tabs()->tabText(1), QStringLiteral("report"));
    auto* bar = window->findChild<InstantToolBar*>();
    bar->nameField()->setCurrentText(QStringLiteral("instant"));
    EXPECT_EQ(tabs()->tabText(1), QStringLiteral("report"));
    QTest::keyClick(bar, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(tabs()->tabText(1), QStringLiteral("instant"));
    ASSERT_TRUE(waitFinished(page(1)));

    // A page opened on a folder by another start is titled by the folder.
    window->newSearchInPath(path("tree"));
    EXPECT_EQ(tabs()->tabText(3), QStringLiteral("tree"));
    tabs()->closeTab(3);

    // Closing the last tab clears it instead.
    tabs()->closeTab(2);
    tabs()->closeTab(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(tabs()->count(), 1);
    name->setCurrentText(QStringLiteral("left"));
    action("actionClosePage")->trigger();
    EXPECT_EQ(tabs()->count(), 1);
    EXPECT_TRUE(name->currentText().isEmpty());

    // With one tab, both steps leave it current.
    action("actionNextTab")->trigger();
    action("actionPreviousTab")->trigger();
    EXPECT_EQ(tabs()->currentIndex(), 0);
}

// Regression: without the index (here the window is not elevated) the instant bar and every
// search without a folder answered "Found: 0 objects". The engine walks the user's home folder
// for them, and the status says so.
TEST_F(MainWindowTabs, WithoutTheIndexTheInstantBarSearchesTheHomeFolder) {
    writeFile(QStringLiteral("home/notes/todo.txt"));
    writeFile(QStringLiteral("tree/todo.txt")); // outside the home folder
    open();
    auto* bar = window->findChild<InstantToolBar*>();
    bar->nameField()->setCurrentText(QStringLiteral("todo"));
    QTest::keyClick(bar, Qt::Key_Return);
    ASSERT_TRUE(waitFinished(page(0)));
    ASSERT_EQ(page(0)->fileTable()->tableModel()->rowCount(), 1);
    EXPECT_EQ(page(0)->fileTable()->fullPath(0), path("home/notes/todo.txt"));
    EXPECT_TRUE(statusLabel(window.get()).contains(QStringLiteral("home folder")))
        << qPrintable(statusLabel(window.get()));
}

// Regression: after a restart the tab of an instant search ("*") came back holding the content
// query the form had held before, unrelated to its search. Regression: that was mended by writing
// the instant search into the form, which wiped the folder and the content word the user had typed
// there. The form stays as the user left it; the tab keeps its instant search, saves it, and after
// a restart comes back with both: the form as typed and the instant search in the bar.
TEST_F(MainWindowTabs, AnInstantSearchLeavesTheFormAloneAndItsTabComesBackWithBoth) {
    writeFile(QStringLiteral("tree/notes.txt"), "The release deadline moved.\n");
    open();
    auto* form = window->findChild<SearchWindow*>();
    form->findChild<QCheckBox*>(QStringLiteral("contentsCheckBox"))->click();
    form->findChild<QComboBox*>(QStringLiteral("contentsComboBox"))
        ->setCurrentText(QStringLiteral("deadline"));
    form->setPath(path("tree"));
    form->findChild<QComboBox*>(QStringLiteral("fileNameComboBox"))->setCurrentText(QStringLiteral("notes"));
    const auto formAsTyped = [&] {
        auto* shown = window->findChild<SearchWindow*>();
        FileSearchRequest request;
        EXPECT_TRUE(shown->fillRequest(&request));
        EXPECT_EQ(request.includeName, QStringLiteral("notes"));
        EXPECT_EQ(request.includeText, QStringLiteral("deadline"));
        EXPECT_EQ(request.includePath, QStringList{path("tree")});
    };

    auto* bar = window->findChild<InstantToolBar*>();
    bar->nameField()->setCurrentText(QStringLiteral("*"));
    bar->modeField()->setCurrentIndex(1);
    bar->caseSensitiveField()->setChecked(true);
    QTest::keyClick(bar, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tabs()->tabText(0) == QStringLiteral("*"); }, 5000));
    ASSERT_TRUE(waitFinished(page(0)));
    formAsTyped();
    bar->nameField()->setCurrentText(QStringLiteral("typed later"));

    closeAndReopenSettings();
    open();
    ASSERT_EQ(tabs()->count(), 1);
    EXPECT_EQ(tabs()->tabText(0), QStringLiteral("*"));
    formAsTyped();
    bar = window->findChild<InstantToolBar*>();
    EXPECT_EQ(bar->nameField()->currentText(), QStringLiteral("*"));
    EXPECT_EQ(bar->modeField()->currentIndex(), 1);
    EXPECT_TRUE(bar->caseSensitiveField()->isChecked());
}

// Regression: a folder handed over by another start ("quillonbeck -path FOLDER", the folder menu
// entry) opened a tab whose form still held the front tab's name and content query, so Search
// found nothing in a folder of five files, or ran a content search nobody asked for. The tab
// starts from an empty form with only the folder, as New search does; the front tab keeps its own.
TEST_F(MainWindowTabs, AFolderHandedOverIsSearchedAloneAndTheFrontTabKeepsItsForm) {
    for (const char* name : {"a.txt", "b.txt", "c.md", "d.odt", "e"})
        writeFile(QStringLiteral("meetings/") + QLatin1String(name), "minutes\n");
    open();
    auto* form = window->findChild<SearchWindow*>();
    auto* name = form->findChild<QComboBox*>(QStringLiteral("fileNameComboBox"));
    auto* contents = form->findChild<QCheckBox*>(QStringLiteral("contentsCheckBox"));
    auto* contentsText = form->findChild<QComboBox*>(QStringLiteral("contentsComboBox"));
    name->setCurrentText(QStringLiteral("report"));
    contents->click();
    contentsText->setCurrentText(QStringLiteral("deadline"));

    window->newSearchInPath(path("meetings"));
    ASSERT_EQ(tabs()->count(), 2);
    EXPECT_EQ(tabs()->currentIndex(), 1);
    FileSearchRequest shown;
    ASSERT_TRUE(form->fillRequest(&shown));
    EXPECT_TRUE(shown.includeName.isEmpty()) << shown.includeName.toStdString();
    EXPECT_TRUE(shown.includeText.isEmpty()) << shown.includeText.toStdString();
    EXPECT_EQ(shown.includePath, QStringList{path("meetings")});
    QTest::mouseClick(form->findButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page(1)->state() != TabPage::Idle; }, 5000));
    ASSERT_TRUE(waitFinished(page(1)));
    EXPECT_EQ(page(1)->fileTable()->tableModel()->rowCount(), 5);
    EXPECT_TRUE(statusLabel(window.get()).startsWith(QStringLiteral("Found: 5 objects")))
        << qPrintable(statusLabel(window.get()));

    tabs()->setCurrentIndex(0);
    EXPECT_EQ(name->currentText(), QStringLiteral("report"));
    EXPECT_TRUE(contents->isChecked());
    EXPECT_EQ(contentsText->currentText(), QStringLiteral("deadline"));
}
