#include "TabPageFixture.h"
#include "workspace/pages/RichComboBox.h"
#include "workspace/pages/SearchFieldModel.h"
#include "workspace/pages/SearchTitle.h"
#include "workspace/results/FileTable.h"
#include "workspace/results/FileTableModel.h"
#include "workspace/results/FileTableView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QTranslator>

using namespace tabpagefixture;
using pagesfixture::child;
using platform::RecordingDesktopShell;

namespace {

class TabPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        freshSettings();
        ASSERT_TRUE(dir.isValid());
        windows = std::make_unique<PageWindow>();
    }
    void TearDown() override {
        windows.reset();
        Settings::release();
    }

    RecordingEngine& engine() { return *windows->engine; }
    SearchWindow* form() { return windows->form; }
    template <class T>
    T* field(const char* name) {
        return child<T>(form(), name);
    }

    void typeName(const QString& text) { field<QComboBox>("fileNameComboBox")->setCurrentText(text); }
    void setContents(const QString& text) {
        field<QCheckBox>("contentsCheckBox")->setChecked(true);
        field<QComboBox>("contentsComboBox")->setCurrentText(text);
    }
    // The form's find button, delivered to the page on show as the window delivers it (queued).
    void clickFind() {
        form()->findButton()->click();
        QApplication::processEvents();
    }
    // The engine adds folders and files to the running search's store.
    void engineFinds(const QStringList& dirs, const QStringList& files) {
        FileSearchResults* results = engine().lastSearch().results;
        for (const QString& path : dirs)
            results->addDir(QFileInfo(path).fileName(), QFileInfo(path).path());
        for (const QString& path : files)
            results->addFile(QFileInfo(path).fileName(), QFileInfo(path).path(), 0);
    }
    // A shown page whose search found these files and ended, every row selected.
    TabPage* finishedPageWith(const QStringList& files) {
        TabPage* page = windows->addPage();
        windows->show();
        clickFind();
        engineFinds({}, files);
        page->setState(TabPage::Finished);
        page->selectAll();
        return page;
    }
    QString file(const QString& relative, const QByteArray& bytes = QByteArray()) {
        return writeFile(dir.filePath(relative), bytes);
    }
    FileTableView* table(TabPage* page) { return child<FileTableView>(page, "foundTable"); }
    QProgressBar* progressBar() { return field<QProgressBar>("progressBar"); }
    bool progressShown() { return progressBar()->isVisibleTo(form()); }

    QTemporaryDir dir;
    std::unique_ptr<PageWindow> windows;
};

} // namespace

TEST_F(TabPageTest, FindButtonStartsAndCancelsAndTheRequestIdOutlivesTheCancel) {
    TabPage* page = windows->addPage();
    windows->show();
    EXPECT_EQ(page->tabId(), 1);
    EXPECT_EQ(page->requestId(), -1);
    EXPECT_EQ(page->state(), TabPage::Idle);
    EXPECT_TRUE(page->statusText().isEmpty());

    page->setClock([] { return 1000; });
    QSignalSpy titles(page, &TabPage::tabTextChanged);
    QSignalSpy statuses(page, &TabPage::statusTextChanged);
    typeName(QStringLiteral("alpha"));
    clickFind();
    ASSERT_EQ(engine().searches.size(), 1u);
    const FileSearchRequest* request = engine().lastSearch().request;
    EXPECT_EQ(request->includeName, QStringLiteral("alpha"));
    EXPECT_EQ(page->requestId(), request->id);
    EXPECT_EQ(page->state(), TabPage::Searching);
    EXPECT_EQ(windows->findButtonText(), QStringLiteral("Cancel"));
    EXPECT_EQ(page->statusText(), QStringLiteral("Searching..."));
    EXPECT_EQ(page->title(), QStringLiteral("alpha"));
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_EQ(titles.last().at(0).toInt(), 1);
    EXPECT_EQ(titles.last().at(1).toString(), QStringLiteral("alpha"));
    EXPECT_FALSE(statuses.isEmpty());
    EXPECT_EQ(fileNameHistoryModel()->entries(), QStringList{QStringLiteral("alpha")});

    const FileSearchRequest::Id id = page->requestId();
    clickFind(); // while searching: cancel, which the status says
    EXPECT_EQ(engine().searches.size(), 1u);
    EXPECT_EQ(engine().canceled, std::vector<FileSearchRequest::Id>{id});
    EXPECT_EQ(page->state(), TabPage::Idle);
    EXPECT_EQ(windows->findButtonText(), QStringLiteral("Search"));
    EXPECT_EQ(anySeconds(page->statusText()), QStringLiteral("Cancelled: 0 objects found in Ns"));
    EXPECT_EQ(page->requestId(), id);
}

TEST_F(TabPageTest, ReturnAndTheInstantBarReplaceARunningSearch) {
    TabPage* page = windows->addPage();
    windows->show();
    typeName(QStringLiteral("one"));
    clickFind();
    const FileSearchRequest::Id first = page->requestId();

    QTest::keyClick(page, Qt::Key_Return);
    ASSERT_EQ(engine().searches.size(), 2u);
    EXPECT_EQ(engine().canceled, std::vector<FileSearchRequest::Id>{first});
    EXPECT_EQ(page->state(), TabPage::Searching);
    const FileSearchRequest::Id second = page->requestId();
    EXPECT_NE(second, first);

    // The keypad's Enter is not Return.
    QTest::keyClick(page, Qt::Key_Enter);
    EXPECT_EQ(engine().searches.size(), 2u);

    // The bar's request goes to the page on show, queued, and replaces the running search;
    // no history entry of the form is added for it.
    windows->bar->nameField()->setCurrentText(QStringLiteral("quick"));
    QTest::keyClick(windows->bar, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(engine().searches.size(), 3u);
    EXPECT_EQ(engine().canceled.back(), second);
    EXPECT_EQ(engine().lastSearch().request->includeName, QStringLiteral("quick"));
    EXPECT_EQ(page->title(), QStringLiteral("quick"));
    EXPECT_EQ(fileNameHistoryModel()->entries(), QStringList{QStringLiteral("one")});
}

TEST_F(TabPageTest, RefusedSizeStartsNothingAndKeepsTheRunningSearch) {
    TabPage* page = windows->addPage();
    windows->show();
    clickFind();
    const FileSearchRequest::Id running = page->requestId();
    field<QCheckBox>("sizeCheckBox")->setChecked(true);
    field<QLineEdit>("minSizeLineEdit")->setText(QStringLiteral("lots"));
    QTest::keyClick(page, Qt::Key_Return);
    EXPECT_EQ(engine().searches.size(), 1u);
    EXPECT_TRUE(engine().canceled.empty());
    EXPECT_EQ(page->requestId(), running);
    EXPECT_EQ(page->state(), TabPage::Searching);
}

// Regression: "Found" counted every object whatever the filter bar showed, kept its count after
// Delete, and its time left out the page's own work of showing and sorting the rows. The count is
// that of the rows shown, in the chosen category, and follows them; the time runs until they are
// shown, in whole seconds.
TEST_F(TabPageTest, FoundCountsTheRowsShownAndTimesTheWaitUntilTheyAreShown) {
    RecordingDesktopShell shell;
    TabPage* page = windows->addPage();
    windows->show();
    qint64 now = 1000;
    // The clock reads 2.9 seconds later only once the table shows the rows.
    page->setClock([&] { return page->fileTable()->tableModel()->rowCount() == 0 ? 1000 : now; });
    page->setTimerIntervals(60000, 20);
    clickFind();
    engineFinds({dir.filePath("d1"), dir.filePath("d2"), dir.filePath("d3")},
                {file("a.txt"), file("b.txt"), file("c.png"), file("d.png"), file("e.png")});
    // The filter bar on the third category (Picture): the table shows three files.
    const QList<QCheckBox*> boxes = child<QFrame>(page, "categoryFrame")->findChildren<QCheckBox*>();
    ASSERT_GT(boxes.size(), 4);
    boxes.at(4)->click();

    now = 3900;
    page->setState(TabPage::Finished);
    EXPECT_EQ(page->fileTable()->tableModel()->rowCount(), 3);
    EXPECT_EQ(page->statusText(), QStringLiteral("Found: 3 objects in 2s"));
    QSignalSpy statuses(page, &TabPage::statusTextChanged);
    boxes.at(0)->click(); // All
    EXPECT_EQ(page->statusText(), QStringLiteral("Found: 8 objects in 2s"));
    EXPECT_FALSE(statuses.isEmpty()) << "the status bar hears of the new count";

    // "Done" for the done interval, then "Search"; again when the page is shown again, however
    // much later, with the same text.
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_EQ(windows->findButtonText(), QStringLiteral("Done"));
        ASSERT_TRUE(eventually([&] { return windows->findButtonText() == QStringLiteral("Search"); }));
        now += 3600 * 1000;
        windows->addPage();
        windows->tabs->setCurrentWidget(page);
        EXPECT_EQ(page->statusText(), QStringLiteral("Found: 8 objects in 2s"));
    }

    // Deleted rows leave the count.
    table(page)->selectRow(7);
    page->deleteFiles();
    EXPECT_EQ(page->statusText(), QStringLiteral("Found: 7 objects in 2s"));
}

// Regression: English counts had no digit grouping ("Found: 929127 objects"), as tr() writes the
// count of a plural text. The status groups the count as the language writes numbers.
TEST_F(TabPageTest, StatusCountsAreGroupedAsTheLanguageWritesThem) {
    const QLocale before;
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    TabPage* page = windows->addPage();
    windows->show();
    qint64 now = 1000;
    page->setClock([&] { return now; });
    clickFind();
    QStringList files;
    for (int i = 0; i < 1234; ++i)
        files << dir.filePath(QStringLiteral("f%1.txt").arg(i));
    engineFinds({}, files);
    now = 3000;
    const struct {
        QLocale::Language language;
        const char* status;
    } cases[] = {
        {QLocale::English, "Found: 1,234 objects in 2s"},
        {QLocale::German, "Found: 1.234 objects in 2s"}, // the words are the English source here
    };
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(c.language));
        page->setState(TabPage::Finished);
        EXPECT_EQ(page->statusText(), QString::fromUtf8(c.status));
    }
}

// A query the engine cannot evaluate finishes with no rows: the page says why instead of
// "Found: 0 objects".
TEST_F(TabPageTest, RefusedQueryShowsTheEnginesReason) {
    TabPage* page = windows->addPage();
    windows->show();
    clickFind();
    engine().lastSearch().request->error = QStringLiteral("The query is too large to evaluate");
    page->setState(TabPage::Finished);
    EXPECT_EQ(page->statusText(), QStringLiteral("Search refused: The query is too large to evaluate"));
}

TEST_F(TabPageTest, ProgressShowsForFilteredSearchesFromTheFirstTickThatCounted) {
    TabPage* page = windows->addPage();
    windows->show();
    page->setTimerIntervals(5, 60000);

    // A name-only search never asks: not on the tick that shows its first row either.
    typeName(QStringLiteral("x"));
    clickFind();
    engineFinds({}, {file("x.txt")});
    ASSERT_TRUE(eventually([&] { return page->fileTable()->tableModel()->rowCount() == 1; }));
    EXPECT_EQ(engine().progressAsked, 0);
    EXPECT_FALSE(progressShown());

    setContents(QStringLiteral("needle"));
    engine().answerProgress = true;
    clickFind(); // cancels
    clickFind(); // starts the content search
    ASSERT_TRUE(eventually([&] { return engine().progressAsked > 1; }));
    EXPECT_FALSE(progressShown()); // nothing counted yet
    engine().processedAnswer = 5000;
    engine().totalAnswer = 20000;
    ASSERT_TRUE(eventually([&] { return progressShown(); }));
    EXPECT_EQ(progressBar()->maximum(), 20000);
    EXPECT_EQ(progressBar()->value(), 5000);

    page->setState(TabPage::Finished);
    EXPECT_FALSE(progressShown());
}

TEST_F(TabPageTest, ContentSearchSelectsRowZeroForItsPreviewAndNameSearchKeepsThePaneClosed) {
    TabPage* page = windows->addPage();
    windows->show();
    page->setTimerIntervals(5, 60000);
    const QString first = file("one.txt", "needle\n");

    typeName(QStringLiteral("*.txt"));
    clickFind();
    engineFinds({}, {first});
    ASSERT_TRUE(eventually([&] { return page->fileTable()->tableModel()->rowCount() == 1; })); // a tick ran
    page->setState(TabPage::Finished);
    EXPECT_TRUE(engine().previews.empty());
    EXPECT_FALSE(page->isMatchesPaneShown());
    EXPECT_FALSE(table(page)->currentIndex().isValid());

    setContents(QStringLiteral("needle"));
    clickFind();
    engineFinds({}, {first, file("two.txt", "needle\n")});
    ASSERT_TRUE(eventually([&] { return engine().previews.size() == 1u; }));
    EXPECT_EQ(engine().lastPreview().path, first);
    EXPECT_GE(engine().lastPreview().request->id, 1000);
    EXPECT_EQ(engine().lastPreview().request->includeText, QStringLiteral("needle"));
    EXPECT_EQ(page->matchesRequestId(), engine().lastPreview().request->id);
    EXPECT_TRUE(page->isMatchesPaneShown());
    EXPECT_EQ(table(page)->currentIndex().row(), 0);

    // A pane the user closed during the search stays closed, over later ticks too; the row stays
    // selected.
    page->showMatchesPane(false);
    const int ticks = engine().progressAsked;
    ASSERT_TRUE(eventually([&] { return engine().progressAsked > ticks; }));
    page->setState(TabPage::Finished);
    EXPECT_FALSE(page->isMatchesPaneShown());
    EXPECT_EQ(engine().previews.size(), 1u);
}

TEST_F(TabPageTest, SwitchingPagesGivesEachPageItsOwnFormValues) {
    TabPage* a = windows->addPage();
    windows->show();
    typeName(QStringLiteral("apples"));
    field<QCheckBox>("sizeCheckBox")->setChecked(true);
    field<QComboBox>("sizeComboBox")->setCurrentIndex(2);
    field<QCheckBox>("caseSensitiveNameCheckBox")->setChecked(true);
    setContents(QStringLiteral("worm"));

    TabPage* b = windows->addPage();
    // A new page keeps what the form held; it has searched nothing, so it has no title yet.
    EXPECT_EQ(form()->fileName(), QStringLiteral("apples"));
    EXPECT_TRUE(b->title().isEmpty());
    typeName(QStringLiteral("pears"));
    field<QCheckBox>("sizeCheckBox")->setChecked(false);
    field<QComboBox>("sizeComboBox")->setCurrentIndex(0);
    field<QCheckBox>("contentsCheckBox")->setChecked(false);

    windows->tabs->setCurrentWidget(a);
    EXPECT_EQ(form()->fileName(), QStringLiteral("apples"));
    EXPECT_TRUE(field<QCheckBox>("sizeCheckBox")->isChecked());
    EXPECT_EQ(field<QComboBox>("sizeComboBox")->currentIndex(), 2);
    EXPECT_TRUE(field<QCheckBox>("caseSensitiveNameCheckBox")->isChecked());
    EXPECT_TRUE(field<QCheckBox>("contentsCheckBox")->isChecked());
    EXPECT_EQ(field<QComboBox>("contentsComboBox")->currentText(), QStringLiteral("worm"));

    windows->tabs->setCurrentWidget(b);
    EXPECT_EQ(form()->fileName(), QStringLiteral("pears"));
    EXPECT_FALSE(field<QCheckBox>("sizeCheckBox")->isChecked());
    EXPECT_EQ(b->formState().value(QStringLiteral("sizeComboBox")), QStringLiteral("B"));

    // The find button reaches only the page on show.
    clickFind();
    ASSERT_EQ(engine().searches.size(), 1u);
    EXPECT_EQ(b->state(), TabPage::Searching);
    EXPECT_EQ(a->state(), TabPage::Idle);
}

// Fault: a page in the background set the shared find button and progress bar on its own state
// changes, so the page on show read "Search" while it was still searching.
TEST_F(TabPageTest, APageInTheBackgroundLeavesTheSharedFormAlone) {
    TabPage* background = windows->addPage();
    windows->show();
    background->setTimerIntervals(60000, 5);
    clickFind();
    TabPage* shown = windows->addPage();
    setContents(QStringLiteral("needle"));
    clickFind();
    form()->setProgress(10, 5);
    EXPECT_EQ(windows->findButtonText(), QStringLiteral("Cancel"));

    background->setState(TabPage::Finished);
    QTest::qWait(30);
    EXPECT_EQ(windows->findButtonText(), QStringLiteral("Cancel"));
    EXPECT_TRUE(progressShown());
    EXPECT_EQ(shown->state(), TabPage::Searching);

    // Shown again, the finished page shows its own state.
    windows->tabs->setCurrentWidget(background);
    EXPECT_EQ(windows->findButtonText(), QStringLiteral("Done"));
    EXPECT_FALSE(progressShown());
    windows->tabs->setCurrentWidget(shown);
    EXPECT_EQ(windows->findButtonText(), QStringLiteral("Cancel"));
}

TEST_F(TabPageTest, CopyCommandsPutTheSelectedFilesPartsOnTheClipboard) {
    RecordingDesktopShell shell;
    const QString a = file("sub/a.txt");
    const QString b = file("sub/b.txt");
    // Copied as text, a byte that is no UTF-8 is escaped: a "?" in its place is a shell wildcard.
    const QString c = file(QFile::decodeName("sub/c\xFF%.txt"));
    TabPage* page = finishedPageWith({a, b, c});
    EXPECT_TRUE(page->hasSelection());

    const QString folder = QFileInfo(a).path();
    struct Row {
        void (TabPage::*command)();
        QString text;
    };
    const Row rows[] = {
        {&TabPage::copyNames, QStringLiteral("a.txt\nb.txt\nc%FF%25.txt\n")},
        {&TabPage::copyFullNames, a + "\n" + b + "\n" + folder + "/c%FF%25.txt\n"},
        {&TabPage::copyPaths, folder + "\n" + folder + "\n" + folder + "\n"},
    };
    for (const Row& row : rows) {
        (page->*row.command)();
        ASSERT_NE(shell.clipboard, nullptr);
        EXPECT_EQ(shell.clipboard->text(), row.text);
    }

    page->copy(); // the table has the focus: the files themselves
    EXPECT_EQ(shell.clipboard->urls().size(), 3);
    page->cut();
    EXPECT_EQ(shell.clipboard->urls().size(), 3);
    EXPECT_TRUE(shell.clipboard->hasFormat(QStringLiteral("x-special/gnome-copied-files")));
}

TEST_F(TabPageTest, DeleteDropsTheRowsOfTheFilesThatWentOnly) {
    RecordingDesktopShell shell;
    const QString kept = file("kept.txt");
    TabPage* page = finishedPageWith({kept, file("gone.txt")});

    shell.confirmAnswer = false;
    page->deleteFiles();
    EXPECT_EQ(page->fileTable()->tableModel()->rowCount(), 2);

    shell.confirmAnswer = true;
    shell.trashRefuses.insert(kept);
    page->deleteFiles();
    ASSERT_EQ(page->fileTable()->tableModel()->rowCount(), 1);
    EXPECT_EQ(page->fileTable()->fullPath(0), kept);
}

TEST_F(TabPageTest, ClearCancelsEmptiesTheFormAndForgetsTheRows) {
    TabPage* page = windows->addPage();
    windows->show();
    typeName(QStringLiteral("zeta"));
    clickFind();
    engineFinds({}, {file("z.txt")});
    const FileSearchRequest::Id id = page->requestId();
    page->clear();
    EXPECT_EQ(engine().canceled, std::vector<FileSearchRequest::Id>{id});
    EXPECT_TRUE(form()->fileName().isEmpty());
    EXPECT_TRUE(page->isEmpty());

    // Neither the filter bar nor an export brings the old rows back.
    page->setFilterBarVisible(true);
    EXPECT_TRUE(page->isEmpty());
    const QString csv = dir.filePath("out.csv");
    ASSERT_TRUE(page->exportResults(csv));
    QFile out(csv);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), QByteArray("Name,Path,File Size,Created,Accessed,Modified\r\n"));
}

TEST_F(TabPageTest, CancelShowsTheRowsFoundUpToTheCancelAndSaysSo) {
    TabPage* page = windows->addPage();
    windows->show();
    qint64 now = 1000;
    page->setClock([&now] { return now; });
    clickFind();
    engineFinds({}, {file("late.txt"), file("later.txt")});
    EXPECT_TRUE(page->isEmpty()); // no refresh yet
    now = 5500;
    page->cancelSearch();
    EXPECT_EQ(page->fileTable()->tableModel()->rowCount(), 2);
    EXPECT_EQ(page->statusText(), QStringLiteral("Cancelled: 2 objects found in 4s"));
    // A new search starts from an empty status; clearing the page empties it too.
    clickFind();
    EXPECT_EQ(page->statusText(), QStringLiteral("Searching..."));
    page->cancelSearch();
    page->clear();
    EXPECT_TRUE(page->statusText().isEmpty());
}

TEST_F(TabPageTest, DestroyingThePageStopsItsSearchAndItsPreview) {
    TabPage* page = windows->addPage();
    windows->show();
    page->setTimerIntervals(5, 60000);
    setContents(QStringLiteral("needle"));
    clickFind();
    engineFinds({}, {file("n.txt", "needle")});
    ASSERT_TRUE(eventually([&] { return engine().previews.size() == 1u; })); // the first tick selected row 0
    const FileSearchRequest::Id preview = page->matchesRequestId();
    const FileSearchRequest::Id search = page->requestId();
    delete page;
    EXPECT_EQ(engine().canceled, std::vector<FileSearchRequest::Id>{search});
    EXPECT_EQ(engine().canceledPreviews, std::vector<FileSearchRequest::Id>{preview});
}

// Regression: a content-only search was titled "New search", typing in a field renamed the tab
// before any search, and a page opened on a folder took the name query of the page before. The
// title names the search shown and changes only when a search starts.
TEST_F(TabPageTest, TheTitleNamesTheSearchShown) {
    struct Row {
        const char* name;
        const char* content;
        QStringList folders;
        QString title;
    };
    const Row rows[] = {
        {"report", "", {}, QStringLiteral("report")},
        {"report", "needle", {QStringLiteral("/data")}, QStringLiteral("report")},
        {"", "needle", {QStringLiteral("/data")}, QStringLiteral("\u201Cneedle\u201D")},
        {"  ", "", {QStringLiteral("/data/docs"), QStringLiteral("/srv/music/")}, QStringLiteral("music")},
        {"", "", {QStringLiteral("/")}, QStringLiteral("/")},
        {"", "", {}, QString()},
    };
    for (const Row& row : rows) {
        FileSearchRequest request;
        request.includeName = QString::fromUtf8(row.name);
        request.includeText = QString::fromUtf8(row.content);
        request.includePath = row.folders;
        EXPECT_EQ(SearchTitle::of(request), row.title) << row.name << "|" << row.content;
    }

    TabPage* page = windows->addPage();
    windows->show();
    QSignalSpy titles(page, &TabPage::tabTextChanged);
    typeName(QStringLiteral("draft"));
    windows->bar->nameField()->setCurrentText(QStringLiteral("typed"));
    QApplication::processEvents();
    EXPECT_TRUE(titles.isEmpty()) << "typing retitles nothing";
    EXPECT_TRUE(page->title().isEmpty());

    typeName(QString());
    setContents(QStringLiteral("needle"));
    clickFind();
    EXPECT_EQ(page->title(), QStringLiteral("\u201Cneedle\u201D"));
    typeName(QStringLiteral("later"));
    QApplication::processEvents();
    EXPECT_EQ(page->title(), QStringLiteral("\u201Cneedle\u201D"));

    // A page opened on a folder is titled by it until it searches.
    TabPage* onFolder = windows->addPage();
    onFolder->setPath(dir.filePath("projects"));
    EXPECT_EQ(onFolder->title(), QStringLiteral("projects"));
    page->setPath(dir.filePath("other")); // a page that has searched keeps its title
    EXPECT_EQ(page->title(), QStringLiteral("\u201Cneedle\u201D"));
}

// Regression: without the index (elevation declined) a search that named no folder found nothing
// and said "Found: 0 objects". It walks the user's home folder, and the status says so; a search
// that names a folder is left as it is.
TEST_F(TabPageTest, WithoutTheIndexASearchWithoutAFolderWalksTheHomeFolder) {
    engine().index = false;
    TabPage* page = windows->addPage();
    windows->show();
    page->setClock([] { return 1000; });
    typeName(QStringLiteral("notes"));
    clickFind();
    EXPECT_EQ(engine().lastSearch().request->includePath, QStringList{QDir::homePath()});
    EXPECT_EQ(page->statusText(), QStringLiteral("Searching your home folder (the index is off)..."));
    engineFinds({}, {file("notes.txt"), file("notes.md")});
    page->setState(TabPage::Finished);
    EXPECT_EQ(anySeconds(page->statusText()),
              QStringLiteral("Found: 2 objects in your home folder in Ns (the index is off)"));

    field<QCheckBox>("directoryCheckBox")->setChecked(true);
    field<QComboBox>("directoryComboBox")->setCurrentText(dir.path());
    clickFind();
    EXPECT_EQ(engine().lastSearch().request->includePath, QStringList{dir.path()});
    EXPECT_EQ(page->statusText(), QStringLiteral("Searching..."));

    engine().index = true;
    field<QCheckBox>("directoryCheckBox")->setChecked(false);
    clickFind(); // cancels
    clickFind();
    EXPECT_TRUE(engine().lastSearch().request->includePath.isEmpty()) << "the index searches every drive";
}

// Regression: German read "1 Objekte": the count reaches the translation, which picks the form.
TEST_F(TabPageTest, TheStatusTakesThePluralFormOfItsCount) {
    class Singular : public QTranslator {
    public:
        QString translate(const char* context, const char* source, const char*, int n) const override {
            if (QLatin1String(context) != QLatin1String("TabPage") || n != 1)
                return QString();
            return QString::fromUtf8(source).replace(QStringLiteral("objects"), QStringLiteral("object"));
        }
        bool isEmpty() const override { return false; }
    } singular;
    QCoreApplication::installTranslator(&singular);
    TabPage* page = windows->addPage();
    windows->show();
    page->setClock([] { return 1000; });
    clickFind();
    engineFinds({}, {file("one.txt")});
    page->setState(TabPage::Finished);
    EXPECT_EQ(anySeconds(page->statusText()), QStringLiteral("Found: 1 object in Ns"));
    clickFind();
    engineFinds({}, {file("one.txt"), file("two.txt")});
    page->setState(TabPage::Finished);
    EXPECT_EQ(anySeconds(page->statusText()), QStringLiteral("Found: 2 objects in Ns"));
    QCoreApplication::removeTranslator(&singular);
}
