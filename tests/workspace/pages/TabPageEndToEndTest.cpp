#include "TabPageFixture.h"
#include "engine/common/ContentSearchSettings.h"
#include "engine/common/IndexingSettings.h"
#include "engine/content/BoundedConversion.h"
#include "engine/search/FileSearcher.h"
#include "tests/engine/search/SearchTestUtils.h"
#include "tests/helpers/Rescue.h"
#include "workspace/pages/FileTextLoader.h"
#include "workspace/results/FileTable.h"
#include "workspace/results/FileTableModel.h"
#include "workspace/results/FileTableView.h"
#include "workspace/results/MatchesTextView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextBlock>

using namespace tabpagefixture;
using pagesfixture::child;

// A page over the real engine (no index: the folder is walked), wired as the main window wires
// it: the engine's ends reach the page that holds their request id.
TEST(TabPageEndToEndTest, SearchesByNameAndContentPreviewsAMatchAndJumpsToIt) {
    freshSettings();
    QTemporaryDir tree;
    QTemporaryDir temp;
    ASSERT_TRUE(tree.isValid() && temp.isValid());
    const QString previewed =
        writeFile(tree.filePath("docs/a-report.txt"), "intro\rold mac line\nthe needle is here\nend\n");
    writeFile(tree.filePath("other/report-b.txt"), "needle and needle\n");
    writeFile(tree.filePath("other/report-c.txt"), "nothing to see\n");
    writeFile(tree.filePath("docs/notes.txt"), "needle\n");

    auto engine = std::make_shared<FileSearcher>(temp.path(), 0);
    QSignalSpy ready(engine.get(), &FileSearcher::initFinished);
    engine->init(IndexingSettings(), ContentSearchSettings());
    ASSERT_TRUE(ready.count() == 1 || ready.wait());

    PageWindow window;
    TabPage* page = addRealEnginePage(window, engine);
    window.show();

    SearchWindow* form = window.form;
    // The find button reaches the page queued: a search has ended when the page holds a new
    // request and is finished.
    const auto search = [form, page] {
        const FileSearchRequest::Id before = page->requestId();
        form->findButton()->click();
        ASSERT_TRUE(
            eventually([&] { return page->requestId() != before && page->state() == TabPage::Finished; }));
    };
    child<QComboBox>(form, "fileNameComboBox")->setCurrentText(QStringLiteral("report"));
    child<QCheckBox>(form, "directoryCheckBox")->setChecked(true);
    child<QComboBox>(form, "directoryComboBox")->setCurrentText(tree.path());
    search();
    FileTableModel* model = page->fileTable()->tableModel();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(page->fileTable()->fullPath(0), previewed);
    EXPECT_EQ(anySeconds(page->statusText()), QStringLiteral("Found: 3 objects in Ns"));
    EXPECT_FALSE(page->isMatchesPaneShown());
    EXPECT_EQ(page->matchesRequestId(), -1);

    child<QCheckBox>(form, "contentsCheckBox")->setChecked(true);
    child<QComboBox>(form, "contentsComboBox")->setCurrentText(QStringLiteral("needle"));
    search();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(page->fileTable()->fullPath(0), previewed);
    EXPECT_TRUE(page->isMatchesPaneShown());

    // Row 0 was selected: its matching line is listed, and the file is shown with the engine's
    // line numbering although a lone CR comes before the hit.
    auto* matches = child<MatchesTextView>(page, "matchesTextEdit");
    ASSERT_TRUE(eventually([&] {
        return matches->document()->firstBlock().text() == QStringLiteral("2\tthe needle is here");
    })) << qPrintable(matches->document()->firstBlock().text());
    auto* loader = page->findChild<FileTextLoader*>();
    ASSERT_TRUE(eventually([&] { return !loader->isLoading(); }));
    auto* fileView = child<QPlainTextEdit>(page, "fileTextEdit");
    EXPECT_EQ(fileView->document()->findBlockByNumber(1).text(), QStringLiteral("the needle is here"));

    const QPoint onMatch = matches->cursorRect(QTextCursor(matches->document()->firstBlock())).center();
    QTest::mouseDClick(matches->viewport(), Qt::LeftButton, Qt::NoModifier, onMatch + QPoint(2, 0));
    EXPECT_EQ(child<QTabWidget>(page, "contentTabWidget")->currentIndex(), 1);
    EXPECT_EQ(fileView->textCursor().blockNumber(), 1);
    EXPECT_EQ(fileView->textCursor().selectedText(), QStringLiteral("needle"));

    delete page;
    engine->stopAll();
    Settings::release();
}

// Found by the fault "Cancel changes nothing while a converter hangs": a content search whose only
// document has a converter that never returns (the ".blk" handler ignores the cancel, as a
// converter caught in a loop does) ends as "Cancelled" when Cancel is pressed, without waiting
// for the converter.
TEST(TabPageEndToEndTest, CancelEndsASearchWhoseConverterHangs) {
    freshSettings();
    QTemporaryDir tree;
    QTemporaryDir temp;
    QTemporaryDir registry;
    ASSERT_TRUE(tree.isValid() && temp.isValid() && registry.isValid());
    const QString registryBefore = platform::registryRoot();
    registerBlockingFilter(registry.path());
    writeFile(tree.filePath("stuck.blk"), "x");

    auto engine = std::make_shared<FileSearcher>(temp.path(), 0);
    ContentSearchSettings content;
    content.filters = {blockingFilterInfo()};
    QSignalSpy ready(engine.get(), &FileSearcher::initFinished);
    engine->init(IndexingSettings(), content);
    ASSERT_TRUE(ready.count() == 1 || ready.wait());
    PageWindow window;
    TabPage* page = addRealEnginePage(window, engine);
    window.show();
    SearchWindow* form = window.form;
    child<QCheckBox>(form, "directoryCheckBox")->setChecked(true);
    child<QComboBox>(form, "directoryComboBox")->setCurrentText(tree.path());
    child<QCheckBox>(form, "contentsCheckBox")->setChecked(true);
    child<QComboBox>(form, "contentsComboBox")->setCurrentText(QStringLiteral("alpha"));
    form->findButton()->click();
    ASSERT_TRUE(eventually([] { return BlockGate::entered() == 1; }));
    EXPECT_EQ(page->state(), TabPage::Searching);

    // The find button reaches the page queued: the wait covers the cancel itself.
    EXPECT_TRUE(returnsWithoutRescue(
        [&] {
            form->findButton()->click();
            EXPECT_TRUE(eventually([&] { return page->statusText().startsWith(QLatin1String("Cancelled")); }))
                << qPrintable(page->statusText());
        },
        [] { BlockGate::open() = true; }))
        << "the cancel waited for the converter";
    EXPECT_NE(page->state(), TabPage::Searching);
    EXPECT_EQ(BoundedConversion::strayCount(), 1);

    unregisterBlockingFilter(); // opens the gate: the conversion left behind ends
    EXPECT_TRUE(BoundedConversion::waitForStrays(kPatienceMs));
    delete page;
    engine->stopAll();
    platform::setRegistryRoot(registryBefore);
    Settings::release();
}
