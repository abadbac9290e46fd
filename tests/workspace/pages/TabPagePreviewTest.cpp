/*
 * Tests the search page's preview. After a content search, the selected file's matching lines are
 * listed in the Matches view and the file is shown in the File view, with hits coloured, a strip
 * of marks beside the text, and double-click jumps from a listed line to its hit. The fixture
 * builds a PageWindow over a RecordingEngine, so each test starts a search, adds the results
 * itself and then plays the engine's end of a preview with finishPreview. The File view is filled
 * by a FileTextLoader that finishes later, so highlights and jumps are checked after
 * waitForFileView. The first test checks the loader alone; the last runs the real engine over real
 * files.
 */
#include "TabPageFixture.h"
#include "engine/common/ContentSearchSettings.h"
#include "engine/common/IndexingSettings.h"
#include "engine/search/FileSearcher.h"
#include "workspace/pages/FileTextLoader.h"
#include "workspace/results/FileTable.h"
#include "workspace/results/FileTableModel.h"
#include "workspace/results/FileTableView.h"
#include "workspace/results/LocationPane.h"
#include "workspace/results/MatchesTextView.h"

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCodec>
#include <QTextCursor>
#include <QTextDocument>

using namespace tabpagefixture;
using pagesfixture::child;
using platform::RecordingDesktopShell;

namespace {

// The File view's lines are the engine's lines: split at line feeds only.
TEST(FileTextLoaderTest, ReadsTheLinesTheEngineNumbers) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::atomic<bool> running{false};
    QTextCodec* utf16 = QTextCodec::codecForName("UTF-16LE");
    struct Row {
        const char* what;
        QByteArray bytes;
        QString text;
        int lines;
    };
    // Lines end only at a line feed. A lone CR becomes a blank inside its line. A final line feed
    // opens no new line, but an empty line before it counts: "a\n\n" reads as "a\n" with 2 lines.
    // A CR at the very end is dropped.
    const Row rows[] = {
        {"lone CR stays in its line, shown as a blank", "one\rtwo\nthree", "one two\nthree", 2},
        {"CR LF ends a line", "a\r\nb\r\n", "a\nb", 2},
        {"empty last line kept", "a\n\n", "a\n", 2},
        {"line and paragraph separators", "x\xe2\x80\xa8y\xe2\x80\xa9z\n", "x y z", 1},
        {"CR at the very end dropped", "a\r", "a", 1},
        {"UTF-16 with a byte-order mark",
         QByteArray("\xff\xfe", 2) + utf16->fromUnicode(QStringLiteral("h\ni")).mid(2), "h\ni", 2},
        {"empty file", "", "", 0},
    };
    for (const Row& row : rows) {
        // Each row rewrites the same file; opening it WriteOnly truncates what the previous row
        // left.
        const QString path = writeFile(dir.filePath(QStringLiteral("f.txt")), row.bytes);
        const LoadedText loaded =
            FileTextLoader::read(path, QString(), FileTextLoader::kMaximumBytes, running);
        EXPECT_EQ(loaded.text, row.text) << row.what;
        EXPECT_EQ(loaded.lineCount, row.lines) << row.what;
        EXPECT_FALSE(loaded.truncated) << row.what;
    }

    const QString path = writeFile(dir.filePath(QStringLiteral("long.txt")), "abc\ndef\nghi\n");
    // A 6-byte limit cuts "abc\ndef\n" after "abc\nde": 2 lines, flagged as truncated.
    const LoadedText cut = FileTextLoader::read(path, QString(), 6, running);
    EXPECT_EQ(cut.text, QStringLiteral("abc\nde"));
    EXPECT_EQ(cut.lineCount, 2);
    EXPECT_TRUE(cut.truncated);

    // A device is never read: it would never end.
    EXPECT_EQ(FileTextLoader::read(QStringLiteral("/dev/zero"), QString(), 1 << 20, running).lineCount, 0);
    // A file that does not exist yields no lines rather than an error.
    EXPECT_EQ(
        FileTextLoader::read(dir.filePath(QStringLiteral("missing")), QString(), 1 << 20, running).lineCount,
        0);
}

class TabPagePreviewTest : public ::testing::Test {
protected:
    // The settings are made fresh before the window exists, so the page and the form start from
    // the defaults.
    void SetUp() override {
        freshSettings();
        ASSERT_TRUE(dir.isValid());
        windows = std::make_unique<PageWindow>();
        page = windows->addPage();
        windows->show();
        matchesView = child<MatchesTextView>(page, "matchesTextEdit");
        fileView = child<QPlainTextEdit>(page, "fileTextEdit");
        tabs = child<QTabWidget>(page, "contentTabWidget");
    }
    // The window and its page go before the settings store is released.
    void TearDown() override {
        windows.reset();
        Settings::release();
    }
    RecordingEngine& engine() { return *windows->engine; }

    // A finished content search for `text` over `files`, the first of them selected.
    void searchContents(const QString& text, const QStringList& files) {
        auto request = std::make_shared<FileSearchRequest>();
        request->includeText = text;
        page->startInstantSearch(request);
        for (const QString& path : files)
            engine().lastSearch().results->addFile(QFileInfo(path).fileName(), QFileInfo(path).path(), 0);
        page->setState(TabPage::Finished);
    }
    // The engine's part of a preview: the record filled, then the end routed to the page.
    void finishPreview(const QList<LineMatch>& lines, int lineCount) {
        const RecordingEngine::Preview& preview = engine().lastPreview();
        preview.matches->lines = lines;
        preview.matches->lineCount = lineCount;
        preview.matches->textFile = preview.path;
        page->onFindMatchesFinished();
    }
    void waitForFileView() {
        auto* loader = page->findChild<FileTextLoader*>();
        ASSERT_NE(loader, nullptr);
        ASSERT_TRUE(eventually([&] { return !loader->isLoading(); }));
    }
    QString blockText(int block) const { return fileView->document()->findBlockByNumber(block).text(); }
    // QTextCursor::charFormat gives the format of the character before the cursor, so the cursor
    // is placed one past `position` to read the character at `position`.
    bool highlighted(int block, int position) const {
        QTextCursor cursor(fileView->document()->findBlockByNumber(block));
        cursor.setPosition(cursor.position() + position + 1);
        return cursor.charFormat().background().color() == MatchesTextView::highlightColor();
    }
    void doubleClickMatchesLine(int block) {
        QTextCursor cursor(matchesView->document()->findBlockByNumber(block));
        // Two pixels right of the caret's centre lands the click on the line's text rather than
        // just before it.
        const QPoint point = matchesView->cursorRect(cursor).center() + QPoint(2, 0);
        QTest::mouseDClick(matchesView->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    }
    static LineMatch line(int number, const MatchRanges& ranges, const QString& text) {
        return LineMatch{number, ranges, text};
    }

    QTemporaryDir dir;
    std::unique_ptr<PageWindow> windows;
    TabPage* page = nullptr;
    MatchesTextView* matchesView = nullptr;
    QPlainTextEdit* fileView = nullptr;
    QTabWidget* tabs = nullptr;
};

} // namespace

// Fault: the File view was filled with setPlainText, which starts a block at a lone CR, so every
// highlight and jump after it landed one line too early.
TEST_F(TabPagePreviewTest, LoneCarriageReturnBeforeAHitKeepsHighlightAndJumpOnTheHitsLine) {
    const QString path = writeFile(dir.filePath("cr.txt"), "old\rmac line\nthe hit is here\nlast\n");
    searchContents(QStringLiteral("hit"), {path});
    ASSERT_EQ(engine().previews.size(), 1u);
    EXPECT_EQ(engine().lastPreview().path, path);
    EXPECT_TRUE(page->isMatchesPaneShown());

    finishPreview({line(1, {{4, 3}}, QStringLiteral("the hit is here"))}, 3);
    // A finished preview leaves the Matches tab (index 0) current.
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(matchesView->document()->findBlockByNumber(0).text(), QStringLiteral("2\tthe hit is here"));
    waitForFileView();
    ASSERT_EQ(fileView->blockCount(), 3);
    EXPECT_EQ(blockText(1), QStringLiteral("the hit is here"));
    EXPECT_TRUE(highlighted(1, 4));
    EXPECT_TRUE(highlighted(1, 6));
    EXPECT_FALSE(highlighted(1, 7));
    EXPECT_FALSE(highlighted(0, 4));
    const QVector<LocationPane::Run> runs{{1, 1}};
    EXPECT_EQ(child<LocationPane>(page, "locationPane")->runs(), runs);

    // A double click on a listed line switches to the File tab (index 1), selects the hit and
    // gives the File view focus.
    doubleClickMatchesLine(0);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(fileView->textCursor().blockNumber(), 1);
    EXPECT_EQ(fileView->textCursor().selectedText(), QStringLiteral("hit"));
    EXPECT_TRUE(fileView->hasFocus());
}

// Twelve one-character hits at positions 0, 2, ... 22 on one line. The Matches view lists each hit
// on its own line, but only the first 10 are coloured in the File view.
TEST_F(TabPagePreviewTest, TenHitsOfALineAreColouredAndEveryHitIsListed) {
    QString text;
    MatchRanges ranges;
    for (int i = 0; i < 12; ++i) {
        ranges.append({text.size(), 1});
        text += QStringLiteral("x ");
    }
    const QString path = writeFile(dir.filePath("dense.txt"), text.toUtf8() + "\n");
    searchContents(QStringLiteral("x"), {path});
    finishPreview({line(0, ranges, text)}, 1);
    EXPECT_EQ(matchesView->blockCount(), 13); // one line per hit, and the empty last line
    waitForFileView();
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(highlighted(0, ranges.at(i).first), i < 10) << i;

    // The empty last line of the Matches view leads nowhere.
    doubleClickMatchesLine(12);
    EXPECT_EQ(tabs->currentIndex(), 0);
    doubleClickMatchesLine(11);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(fileView->textCursor().selectionStart(), ranges.at(11).first);
}

// Regression: with a highlight colour of the user's own, the strip still marked the matching
// lines in the default yellow while the File view highlighted them in the chosen colour.
TEST_F(TabPagePreviewTest, StripMarksTheLinesInTheHighlightColour) {
    // A colour of the user's own is set before the search so the preview uses it.
    Settings::instance()->setValue(HighlightColor, QStringLiteral("0x80FF80"));
    // The hit on the last of 300 lines: its mark lies clear of the box of the visible part.
    const QString path = writeFile(dir.filePath("long.txt"), QByteArray("x\n").repeated(299) + "hit\n");
    searchContents(QStringLiteral("hit"), {path});
    // The File tab is made current before the preview ends, so the strip is drawn in view.
    tabs->setCurrentIndex(1);
    finishPreview({line(299, {{0, 3}}, QStringLiteral("hit"))}, 300);
    waitForFileView();
    EXPECT_TRUE(highlighted(299, 0));
    auto* strip = child<LocationPane>(page, "locationPane");
    // Pixels are counted by exact colour: the chosen one must appear and the default yellow must
    // not.
    const QImage image = strip->grab().toImage();
    int chosen = 0;
    int yellow = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            chosen += image.pixelColor(x, y) == QColor(0x80, 0xFF, 0x80) ? 1 : 0;
            yellow += image.pixelColor(x, y) == QColor(239, 203, 5) ? 1 : 0;
        }
    }
    EXPECT_GT(chosen, 0);
    EXPECT_EQ(yellow, 0);
}

TEST_F(TabPagePreviewTest, AJumpPastTheNoticeAndBeforeTheTextIsReadLandsOnTheMatch) {
    QByteArray bytes;
    QList<LineMatch> lines;
    for (int i = 0; i < 150; ++i) {
        bytes += "filler\nmatch " + QByteArray::number(i) + "\n";
        lines.append(line(2 * i + 1, {{0, 5}}, QStringLiteral("match %1").arg(i)));
    }
    const QString path = writeFile(dir.filePath("many.txt"), bytes);
    searchContents(QStringLiteral("match"), {path});
    finishPreview(lines, 300);
    // The double click may come before the text is read: the jump waits for it.
    doubleClickMatchesLine(1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    waitForFileView();
    EXPECT_EQ(fileView->textCursor().blockNumber(), 1);
    EXPECT_EQ(fileView->textCursor().selectedText(), QStringLiteral("match"));
}

TEST_F(TabPagePreviewTest, ALongFileIsCutWithANoticeLine) {
    // A 12-byte limit holds exactly "one hit\ntwo\n", so the third line is replaced by a notice
    // line.
    page->findChild<FileTextLoader*>()->setMaximumBytes(12);
    const QString path = writeFile(dir.filePath("big.txt"), "one hit\ntwo\nthree hit\n");
    searchContents(QStringLiteral("hit"), {path});
    finishPreview(
        {line(0, {{4, 3}}, QStringLiteral("one hit")), line(2, {{6, 3}}, QStringLiteral("three hit"))}, 3);
    waitForFileView();
    ASSERT_EQ(fileView->blockCount(), 3);
    EXPECT_EQ(blockText(1), QStringLiteral("two"));
    EXPECT_TRUE(blockText(2).startsWith(QStringLiteral("The file is longer")));
    EXPECT_TRUE(highlighted(0, 4));
    EXPECT_FALSE(highlighted(2, 6));

    // A match past the cut leads to the notice.
    doubleClickMatchesLine(1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(fileView->textCursor().blockNumber(), 2);
}

// Selecting another row cancels the running preview and asks for one with a higher request id.
// After a name-only search, selecting a row asks for no preview and the matches request id is -1.
TEST_F(TabPagePreviewTest, ANewSelectionReplacesARunningPreviewAndNameSearchesHaveNone) {
    const QString first = writeFile(dir.filePath("a.txt"), "hit\n");
    const QString second = writeFile(dir.filePath("b.txt"), "hit\n");
    searchContents(QStringLiteral("hit"), {first, second});
    ASSERT_EQ(engine().previews.size(), 1u);
    const FileSearchRequest::Id firstPreview = page->matchesRequestId();

    auto* table = child<FileTableView>(page, "foundTable");
    table->selectionModel()->setCurrentIndex(table->model()->index(1, 0),
                                             QItemSelectionModel::ClearAndSelect);
    ASSERT_EQ(engine().previews.size(), 2u);
    EXPECT_EQ(engine().canceledPreviews, std::vector<FileSearchRequest::Id>{firstPreview});
    EXPECT_EQ(engine().lastPreview().path, second);
    EXPECT_EQ(page->matchesRequestId(), engine().lastPreview().request->id);
    EXPECT_GT(page->matchesRequestId(), firstPreview);

    auto nameOnly = std::make_shared<FileSearchRequest>();
    nameOnly->includeName = QStringLiteral("*.txt");
    page->startInstantSearch(nameOnly);
    engine().lastSearch().results->addFile(QStringLiteral("a.txt"), dir.path(), 0);
    page->setState(TabPage::Finished);
    table->selectionModel()->setCurrentIndex(table->model()->index(0, 0),
                                             QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(engine().previews.size(), 2u);
    EXPECT_EQ(page->matchesRequestId(), -1);
}

TEST_F(TabPagePreviewTest, ContextMenusSwitchWordWrapAndFullLinesAndStoreThem) {
    RecordingDesktopShell shell;
    // Fourteen "word " make 70 characters, so the hit starts at position 70, far enough in that
    // the listed line is shortened.
    const QString text = QStringLiteral("word ").repeated(14) + QStringLiteral("hit end");
    const QString path = writeFile(dir.filePath("w.txt"), text.toUtf8() + "\n");
    searchContents(QStringLiteral("hit"), {path});
    finishPreview({line(0, {{70, 3}}, text)}, 1);
    waitForFileView();
    auto* strip = child<LocationPane>(page, "locationPane");
    EXPECT_FALSE(strip->isHidden());

    shell.chooseAction = RecordingDesktopShell::choose(QStringLiteral("Word Wrap"));
    // Each choice of "Word Wrap" toggles the setting: on first, then off. The view's wrap mode
    // follows it, and the strip is hidden while wrapping is on.
    for (const bool wrapped : {true, false}) {
        emit fileView->customContextMenuRequested(QPoint(5, 5));
        ASSERT_FALSE(shell.callsOf(QStringLiteral("execMenu")).isEmpty());
        EXPECT_EQ(shell.calls.last().arguments.value(0), QStringLiteral("Word Wrap"));
        EXPECT_EQ(Settings::instance()->value(WordWrap).toBool(), wrapped);
        EXPECT_EQ(fileView->lineWrapMode(), wrapped ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        EXPECT_EQ(strip->isHidden(), wrapped);
    }

    // The shortened line starts with an ellipsis after the line number; choosing "Full line"
    // stores the setting and lists the whole line.
    EXPECT_TRUE(matchesView->document()->firstBlock().text().startsWith(QStringLiteral("1\t\u2026")));
    shell.chooseAction = RecordingDesktopShell::choose(QStringLiteral("Full line"));
    emit matchesView->customContextMenuRequested(QPoint(5, 5));
    EXPECT_TRUE(Settings::instance()->value(ShowFullMatchedLine).toBool());
    EXPECT_EQ(matchesView->document()->firstBlock().text(), QStringLiteral("1\t") + text);
    // A menu closed without a choice changes nothing.
    shell.chooseAction = nullptr; // closed without a choice: nothing changes
    emit matchesView->customContextMenuRequested(QPoint(5, 5));
    EXPECT_TRUE(Settings::instance()->value(ShowFullMatchedLine).toBool());
}

// Found by the fault "a Latin-1 file is previewed as 'Gr\uFFFD\uFFFDe'": through the real engine
// (no index: the folder is walked) a Windows-1252 file is found by its text, its line is listed
// and shown as written, and the hit is coloured on the characters the engine found. A damaged
// document among the results is said at the end of the status.
TEST(TabPageRealEngineTest, LegacyEightBitFileIsPreviewedAsWrittenAndAFileNotSearchedWholeIsSaid) {
    freshSettings();
    QTemporaryDir tree;
    QTemporaryDir temp;
    ASSERT_TRUE(tree.isValid() && temp.isValid());
    writeFile(tree.filePath("cp1252.txt"), "Zeile eins\n\x93Gr\xf6\xdf"
                                           "e\x94 in M\xfcnchen \x80\n");
    writeFile(tree.filePath("z-damaged.epub"), "Gr\xc3\xb6\xc3\x9f"
                                               "e, but no archive\n");

    auto engine = std::make_shared<FileSearcher>(temp.path(), 0);
    ContentSearchSettings settings;
    // Every filter the engine offers is passed in, so the damaged epub is handed to a filter and
    // counted as not searched completely.
    for (const IFilterInfo& filter : engine->getIFilters())
        settings.filters << filter;
    settings.autoDetectEncoding = true;
    settings.skipBinary = true;
    engine->init(IndexingSettings(), settings);
    PageWindow window;
    TabPage* page = addRealEnginePage(window, engine);
    window.show();
    // The real engine's search and preview run on their own threads: slow under a sanitizer on a
    // busy machine.
    const auto waitFor = [](auto condition) { return QTest::qWaitFor(condition, 60000); };

    auto request = std::make_shared<FileSearchRequest>();
    request->includePath = QStringList{tree.path()};
    request->includeText = QStringLiteral("Größe");
    page->startInstantSearch(request);
    ASSERT_TRUE(waitFor([&] { return page->state() == TabPage::Finished; }));
    // Both files match: the text file and the damaged epub, which the status reports at its end.
    ASSERT_EQ(page->fileTable()->tableModel()->rowCount(), 2);
    EXPECT_TRUE(page->statusText().startsWith(QStringLiteral("Found: 2 objects in ")));
    EXPECT_TRUE(page->statusText().endsWith(QStringLiteral("; 1 files could not be searched completely")))
        << page->statusText().toStdString();
    EXPECT_EQ(page->fileTable()->fullPath(0), tree.filePath("cp1252.txt"));

    // The preview of row 0, chosen at the end of the search.
    auto* matches = child<MatchesTextView>(page, "matchesTextEdit");
    ASSERT_TRUE(waitFor(
        [&] { return matches->document()->firstBlock().text().endsWith(QStringLiteral("in München €")); }));
    auto* fileView = child<QPlainTextEdit>(page, "fileTextEdit");
    // The File view holds the file's two lines once it has been read.
    ASSERT_TRUE(waitFor([&] { return fileView->document()->blockCount() == 2; }));
    const QTextBlock shown = fileView->document()->findBlockByNumber(1);
    EXPECT_EQ(shown.text(), QStringLiteral("“Größe” in München €"));
    // Uses the same one-past-the-position cursor read as highlighted() in the fixture.
    const auto coloured = [&](int position) {
        QTextCursor cursor(shown);
        cursor.setPosition(shown.position() + position + 1);
        return cursor.charFormat().background().color() == MatchesTextView::highlightColor();
    };
    // Only the five letters between the quotes, positions 1 to 5, are coloured.
    EXPECT_FALSE(coloured(0)); // the opening quote
    EXPECT_TRUE(coloured(1));
    EXPECT_TRUE(coloured(5));
    EXPECT_FALSE(coloured(6)); // the closing quote

    delete page;
    engine->stopAll();
    Settings::release();
}
