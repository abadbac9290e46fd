/*
 * Tests MatchesTextView, which renders one file's FileMatches as text blocks: a line number, a
 * tab, then either the trimmed full line or a snippet cut at word boundaries, with hits coloured.
 * Settings choose full lines or snippets, the context before and after a hit, the match limit and
 * the highlight colour. SetUp fixes these, and each table row rewrites them before calling
 * setMatches. markup() turns the document's formatting back into brackets so expected renderings
 * are plain strings. Further tests cover previewBounds, the notice for matches not shown, matchAt
 * mapping a block back to its line and range, and parsing of the highlight colour.
 */
#include "workspace/results/MatchesTextView.h"

#include "engine/content/FileMatches.h"
#include "settings/Settings.h"

#include <QLocale>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

namespace {

const QString kEllipsis = QStringLiteral("\u2026");
// Two UTF-16 units, so every position after it counts two.
const QString kSmiley = QStringLiteral("\U0001F600"); // a surrogate pair

void set(SettingId id, const QVariant& value) {
    Settings::instance()->setValue(id, value);
}

// The view's text, one line per block, with its colouring made visible: "{..}" a line number
// (blue on white), "[..]" a hit (black on the highlight colour), "<..>" the dim notice, "?..?" any
// other colouring. The empty block after the last line is left out.
std::string markup(const MatchesTextView& view) {
    // Read back from the same setting the view renders with, so "[..]" matches whatever colour a
    // test set.
    const QColor hit = MatchesTextView::highlightColor();
    QStringList blocks;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        QString line;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // hasProperty tells a format that sets a brush from a default one. The notice sets
            // only a foreground, so it is told apart from plain text.
            const bool background = format.hasProperty(QTextFormat::BackgroundBrush);
            const bool foreground = format.hasProperty(QTextFormat::ForegroundBrush);
            const QColor back = format.background().color();
            const QColor fore = format.foreground().color();
            QString open;
            QString close;
            if (background && back == hit && fore == QColor(Qt::black))
                open = QStringLiteral("["), close = QStringLiteral("]");
            else if (background && back == QColor(Qt::white) && fore == QColor(Qt::blue))
                open = QStringLiteral("{"), close = QStringLiteral("}");
            else if (!background && foreground && fore == QColor(QStringLiteral("dimgrey")))
                open = QStringLiteral("<"), close = QStringLiteral(">");
            else if (background || foreground)
                open = close = QStringLiteral("?");
            line += open + fragment.text() + close;
        }
        blocks << line;
    }
    // The document ends with an empty block after the last line; dropping it keeps expected
    // strings free of a trailing newline.
    if (!blocks.isEmpty() && blocks.last().isEmpty())
        blocks.removeLast();
    return blocks.join(QLatin1Char('\n')).toStdString();
}

class MatchesTextViewTest : public ::testing::Test {
protected:
    // Defaults every test starts from. The colour is a hexadecimal string, the form
    // highlightColor() parses.
    void SetUp() override {
        set(ShowFullMatchedLine, false);
        set(ShowMaximumMatches, 100);
        set(PreviewCharsBeforeMatch, 50);
        set(PreviewCharsAfterMatch, 50);
        set(HighlightColor, QStringLiteral("0xEFCB05"));
    }

    MatchesTextView view;
};

// The view's settings for one rendering: full lines or snippets, and the snippets' context.
struct Mode {
    bool fullLines;
    int before;
    int after;
};
const Mode kSnippets{false, 50, 50};
const Mode kFullLines{true, 50, 50};

struct Rendering {
    const char* name;
    Mode mode;
    QList<LineMatch> lines;
    QString expected; // markup(), "\n" between output lines
};

TEST_F(MatchesTextViewTest, RendersLinesAndHighlightsTheirHits) {
    const QString words = QStringLiteral("abcdefghi ").repeated(100); // 1000 characters
    // A line three times longer than an output line may be, its hit at 2000: a window of the
    // longest output line, a quarter of it before the hit.
    const QString longLine = QStringLiteral("abcdefghi ").repeated(300);
    // The window is the longest output line. It takes window/4 characters before the hit at 2000,
    // the 3 hit characters, then window - window/4 - 3 after, and an ellipsis at each cut end.
    const int window = MatchesTextView::kMaximumLineLength;
    const QString aroundHit = QStringLiteral("{1}\t\u2026") + longLine.mid(2000 - window / 4, window / 4) +
                              QStringLiteral("[abc]") + longLine.mid(2003, window - window / 4 - 3) +
                              kEllipsis;
    // Second row traced: the hit is at 200 and 50 before gives 150. The front cut moves past the
    // next blank, 159, to 160, four whole words before "[abc]". The hit ends at 203, and 50 after
    // gives 253, inside the word 250 to 259. The back cut therefore ends after the word ending at
    // 248, and an ellipsis marks each cut.
    const QList<Rendering> rows = {
        {"snippet of a short line is the whole line",
         kSnippets,
         {{0, {{10, 5}}, QStringLiteral("the quick brown fox jumps over")}},
         QStringLiteral("{1}\tthe quick [brown] fox jumps over")},
        {"snippet inside a long line is cut at words on both sides",
         kSnippets,
         {{0, {{200, 3}}, words}},
         QStringLiteral("{1}\t\u2026abcdefghi abcdefghi abcdefghi abcdefghi [abc]defghi abcdefghi abcdefghi "
                        "abcdefghi abcdefghi\u2026")},
        {"front cut without a blank before the hit starts at the hit",
         {false, 5, 50},
         {{0, {{10, 5}}, QStringLiteral("xxxxxxxxxxhello world")}},
         QStringLiteral("{1}\t\u2026[hello] world")},
        {"front cut on a blank starts at the next word",
         {false, 7, 50},
         {{0, {{14, 4}}, QStringLiteral("one two three four")}},
         QStringLiteral("{1}\t\u2026three [four]")},
        {"back cut ends after the last whole word",
         {false, 50, 6},
         {{0, {{5, 2}}, QStringLiteral("find me here and more words")}},
         QStringLiteral("{1}\tfind [me] here\u2026")},
        {"hit at the start of the line",
         kSnippets,
         {{0, {{0, 3}}, QStringLiteral("hit at start")}},
         QStringLiteral("{1}\t[hit] at start")},
        {"hit reaching the end of the line gets no trailing ellipsis",
         kSnippets,
         {{0, {{10, 3}}, QStringLiteral("ends with hit")}},
         QStringLiteral("{1}\tends with [hit]")},
        {"leading blanks skipped without a cut do not shift the hit",
         kSnippets,
         {{0, {{3, 5}}, QStringLiteral("   hello world")}, {1, {{2, 5}}, QStringLiteral("\t\thello")}},
         QStringLiteral("{1}\t[hello] world\n{2}\t[hello]")},
        {"tabs are blanks for the cuts",
         {false, 2, 2},
         {{0, {{5, 3}}, QStringLiteral("\tfoo\tbar\tbaz")}},
         QStringLiteral("{1}\t\u2026[bar]\t\u2026")},
        {"back cut never splits a surrogate pair",
         {false, 50, 3},
         {{0, {{0, 2}}, QStringLiteral("ab") + kSmiley.repeated(10)}},
         QStringLiteral("{1}\t[ab]") + kSmiley + kEllipsis},
        {"two hits of one line give two lines, each with its own hit",
         kSnippets,
         {{6, {{0, 5}, {11, 5}}, QStringLiteral("alpha beta alpha")}},
         QStringLiteral("{7}\t[alpha] beta alpha\n{7}\talpha beta [alpha]")},
        {"negative context widths count as none",
         {false, -5, -5},
         {{0, {{4, 3}}, QStringLiteral("one two three")}},
         QStringLiteral("{1}\t\u2026[two]\u2026")},
        {"full line is trimmed and its hit moves with it",
         kFullLines,
         {{41, {{8, 1}}, QStringLiteral("    int x = 1;")}},
         QStringLiteral("{42}\tint [x] = 1;")},
        {"full line colours every hit",
         kFullLines,
         {{0, {{0, 5}, {11, 5}}, QStringLiteral("alpha beta alpha")}},
         QStringLiteral("{1}\t[alpha] beta [alpha]")},
        {"full line counts positions in UTF-16 units",
         kFullLines,
         {{0, {{3, 1}}, kSmiley + QStringLiteral(" x")}},
         QStringLiteral("{1}\t") + kSmiley + QStringLiteral(" [x]")},
        {"full line keeps hits inside the trimmed text",
         kFullLines,
         {{0, {{1, 4}}, QStringLiteral("  foo")},
          {1, {{3, 2}}, QStringLiteral("foo  ")},
          {2, {{0, 3}}, QStringLiteral("bar")}},
         QStringLiteral("{1}\t[foo]\n{2}\tfoo\n{3}\t[bar]")},
        {"full line longer than an output line shows a window around its hit",
         kFullLines,
         {{0, {{2000, 3}}, longLine}},
         aroundHit},
        {"full line longer than an output line, hit at its start",
         kFullLines,
         {{0, {{0, 3}}, longLine}},
         QStringLiteral("{1}\t[abc]") + longLine.mid(3, window - 3) + kEllipsis},
        {"snippet wider than an output line shows the same window",
         {false, 100000, 100000},
         {{0, {{2000, 3}}, longLine}},
         aroundHit},
        {"line breaks inside a line keep every line one block (full)",
         kFullLines,
         {{0, {{2, 1}}, QStringLiteral("a\rb")},
          {1, {{2, 1}}, QStringLiteral("c\u2029d")},
          {2, {{0, 1}}, QStringLiteral("e")}},
         QStringLiteral("{1}\ta [b]\n{2}\tc [d]\n{3}\t[e]")},
        {"line breaks inside a line keep every line one block (snippets)",
         kSnippets,
         {{0, {{2, 1}}, QStringLiteral("a\rb")}, {1, {{0, 1}}, QStringLiteral("e\u2028")}},
         QStringLiteral("{1}\ta [b]\n{2}\t[e] ")},
    };
    // Each row sets its own mode and widths. setMatches replaces the whole document, so rows do
    // not affect each other.
    for (const Rendering& row : rows) {
        set(ShowFullMatchedLine, row.mode.fullLines);
        set(PreviewCharsBeforeMatch, row.mode.before);
        set(PreviewCharsAfterMatch, row.mode.after);
        FileMatches matches;
        matches.lines = row.lines;
        view.setMatches(matches);
        EXPECT_EQ(markup(view), row.expected.toStdString()) << row.name;
    }
}

// Range 0, "one" with 4 after, ends at 7, the blank after "two", with no cut since it starts at 0.
// For range 1, 14 - 7 = 7 is a blank, so the snippet starts at 8, runs to the line end 18, and
// reports a cut.
TEST_F(MatchesTextViewTest, PreviewBoundsReportTheCutAtTheStart) {
    const LineMatch line{0, {{0, 3}, {14, 4}}, QStringLiteral("one two three four")};
    set(PreviewCharsBeforeMatch, 7);
    set(PreviewCharsAfterMatch, 4);
    int start = -1;
    int end = -1;
    bool cut = false;
    view.previewBounds(line, 0, &start, &end, &cut);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 7);
    EXPECT_FALSE(cut);
    view.previewBounds(line, 1, &start, &end, &cut);
    EXPECT_EQ(start, 8);
    EXPECT_EQ(end, 18);
    EXPECT_TRUE(cut);
}

// The first rendering coloured characters 4 to 7. The second's text there must come out plain, so
// formats from the earlier document must not stay on the new text.
TEST_F(MatchesTextViewTest, ANewRenderingCarriesNoColourOver) {
    FileMatches first;
    first.lines = {{0, {{4, 3}}, QStringLiteral("one two")}};
    view.setMatches(first);
    FileMatches second;
    second.lines = {{0, {{0, 3}}, QStringLiteral("six seven eight")}};
    view.setMatches(second);
    EXPECT_EQ(markup(view), "{1}\t[six] seven eight");
}

struct Limit {
    const char* name;
    bool fullLines;
    int setting;
    int lineCount;
    int hitsPerLine;
    QString notice; // empty: none
    int shown;
};

TEST_F(MatchesTextViewTest, ShowsTheFirstMatchesAndCountsTheRest) {
    // The view's own upper bound, which applies even when the setting asks for no limit.
    const int ceiling = MatchesTextView::kMaximumShownMatches;
    // In snippet mode the limit counts hits: 2 lines of 3 hits are 6 matches, so 3 are shown and 3
    // are counted in the notice.
    const QList<Limit> rows = {
        {"more lines than the limit", true, 100, 150, 1,
         QStringLiteral("Only the first 100 matches are shown. 50 more are not shown."), 100},
        {"exactly the limit", true, 100, 100, 1, QString(), 100},
        {"zero is no limit", true, 0, 150, 1, QString(), 150},
        {"a negative limit is no limit", false, -1, 150, 1, QString(), 150},
        {"snippets count hits, not lines", false, 3, 2, 3,
         QStringLiteral("Only the first 3 matches are shown. 3 more are not shown."), 3},
        {"no limit still stops at the ceiling", false, 0, 1, ceiling + 7,
         QStringLiteral("Only the first %1 matches are shown. 7 more are not shown.")
             .arg(QLocale().toString(ceiling)),
         ceiling},
    };
    for (const Limit& row : rows) {
        set(ShowFullMatchedLine, row.fullLines);
        set(ShowMaximumMatches, row.setting);
        FileMatches matches;
        for (int line = 0; line < row.lineCount; ++line) {
            // Hits are the "x" at every even position 0, 2, 4 and so on, one character each.
            LineMatch match{line, {}, QStringLiteral("x ").repeated(row.hitsPerLine)};
            for (int hit = 0; hit < row.hitsPerLine; ++hit)
                match.ranges.append({2 * hit, 1});
            matches.lines.append(match);
        }
        view.setMatches(matches);
        const QStringList blocks = QString::fromStdString(markup(view)).split(QLatin1Char('\n'));
        // When matches are left out, the notice takes the first block and the matches follow it.
        const int firstBlock = row.notice.isEmpty() ? 0 : 1;
        ASSERT_EQ(blocks.size(), firstBlock + row.shown) << row.name;
        if (!row.notice.isEmpty()) {
            EXPECT_EQ(blocks.first(), QLatin1Char('<') + row.notice + QLatin1Char('>')) << row.name;
        }
        EXPECT_TRUE(blocks.at(firstBlock).startsWith(QStringLiteral("{1}\t[x]"))) << row.name;
    }
}

// 150 lines numbered 0, 2, …, 298, each with two hits, 300 matches in all.
TEST_F(MatchesTextViewTest, MatchAtFollowsTheRenderedLines) {
    FileMatches matches;
    for (int line = 0; line < 150; ++line)
        matches.lines.append({line * 2, {{1, 2}, {4, 1}}, QStringLiteral(" ab c")});
    const MatchRange first{1, 2};
    const MatchRange second{4, 1};
    struct Case {
        bool fullLines;
        int setting;
        int block;
        bool found;
        int lineNumber;
        MatchRange range;
    };
    const QList<Case> cases = {
        {true, 100, 0, false, 0, {}},   // the notice
        {true, 100, 1, true, 0, first}, // the first match follows the notice
        {true, 100, 100, true, 198, first}, {true, 100, 101, false, 0, {}},  // the empty last line
        {true, 0, 0, true, 0, first},                                        // no limit, no notice
        {true, 0, 149, true, 298, first},   {false, 100, 1, true, 0, first}, // one line per hit
        {false, 100, 2, true, 0, second},   {false, 100, 3, true, 2, first}, {false, 100, -1, false, 0, {}},
    };
    for (const Case& c : cases) {
        set(ShowFullMatchedLine, c.fullLines);
        set(ShowMaximumMatches, c.setting);
        view.setMatches(matches);
        int lineNumber = -1;
        MatchRange range{-1, -1};
        ASSERT_EQ(view.matchAt(c.block, &lineNumber, &range), c.found)
            << "full " << c.fullLines << " setting " << c.setting << " block " << c.block;
        if (c.found) {
            EXPECT_EQ(lineNumber, c.lineNumber) << "block " << c.block;
            EXPECT_EQ(range, c.range) << "block " << c.block;
        }
    }
}

TEST_F(MatchesTextViewTest, HighlightColourReadsHexadecimalWithTheDefaultAsFallback) {
    // A leading "0x" is optional. Unparsable or empty text falls back to EFCB05.
    const QList<QPair<QString, QColor>> rows = {
        {QStringLiteral("0xEFCB05"), QColor(0xef, 0xcb, 0x05)},
        {QStringLiteral("EFCB05"), QColor(0xef, 0xcb, 0x05)},
        {QStringLiteral("0x00ff80"), QColor(0x00, 0xff, 0x80)},
        {QStringLiteral("zz"), QColor(0xef, 0xcb, 0x05)},
        {QString(), QColor(0xef, 0xcb, 0x05)},
    };
    for (const auto& row : rows) {
        set(HighlightColor, row.first);
        EXPECT_EQ(MatchesTextView::highlightColor(), row.second) << row.first.toStdString();
    }
    set(HighlightColor, QStringLiteral("0x00ff80"));
    FileMatches matches;
    matches.lines = {{0, {{0, 1}}, QStringLiteral("x")}};
    view.setMatches(matches);
    const QTextBlock block = view.document()->begin();
    // The first fragment is the line number, white behind it, not the highlight.
    EXPECT_EQ(block.begin().fragment().charFormat().background().color(), QColor(Qt::white));
    QTextCursor cursor(block);
    // A cursor's char format is that of the character before it. In "1\tx", position 3 reads the
    // x, the hit.
    cursor.setPosition(block.position() + 3);
    EXPECT_EQ(cursor.charFormat().background().color(), QColor(0x00, 0xff, 0x80));
}

} // namespace
