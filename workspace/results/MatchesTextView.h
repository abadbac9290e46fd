#pragma once

#include "engine/content/LineMatch.h"

#include <QColor>
#include <QList>
#include <QPlainTextEdit>
#include <QVector>

class FileMatches;

// The Matches tab of a search page: where the content query hit inside one file, one output line
// per matching line (ShowFullMatchedLine) or per hit (a snippet of PreviewCharsBeforeMatch and
// PreviewCharsAfterMatch characters around it), each after its line number. Line numbers are blue
// on white, hits black on the HighlightColor. Read-only; GUI thread only.
//
// A file with a million hits renders in bounded time: one rendering holds at most
// `maximumMatches()` output lines (ShowMaximumMatches, where 0 or less means no limit of the
// user's, never more than `kMaximumShownMatches`), and a dim notice in the first line then says
// how many were left out; an output line shows at most `kMaximumLineLength` characters of its
// line, around its (first) hit, with an ellipsis where it was cut; at most
// `kMaximumShownMatches` hits are coloured. Characters that would break a shown line in two (a
// lone carriage return, Unicode line and paragraph separators) are shown as blanks, so output
// line i is always block i.
//
// The page supplies the context menu (`customContextMenuRequested`, in viewport coordinates); the
// Menu key and Shift+F10 ask for it at the text cursor, which stands at the selection's end.
class MatchesTextView : public QPlainTextEdit {
    Q_OBJECT
public:
    // The most output lines one rendering holds, whatever ShowMaximumMatches says.
    static constexpr int kMaximumShownMatches = 20000;
    // The most characters of a line that one output line shows.
    static constexpr int kMaximumLineLength = 1000;

    explicit MatchesTextView(QWidget* parent = nullptr);

    // Replaces the whole text with the lines of `matches`; the record is not kept.
    void setMatches(const FileMatches& matches);

    // The snippet [start, end) of `line.text` around its hit number `match`, cut at blanks.
    // `cutAtStart` is only ever set to true: the caller starts it false.
    void previewBounds(const LineMatch& line, int match, int* start, int* end, bool* cutAtStart) const;

    // Merges a solid background and foreground into the characters of the document range
    // [start, end).
    void colorRange(int start, int end, const QColor& background, const QColor& foreground);

    // Colours the line numbers and hits of `lines` (positions already moved to their place in the
    // output lines), the first of them in block `firstBlock`.
    void highlightMatches(const QList<LineMatch>& lines, int firstBlock);

    // The hit that block `block` of the last rendering shows, as its line number in the file and
    // its range in that line's own text (for full lines, the line's first hit). False for the
    // notice, the empty last line and any block outside the rendering.
    bool matchAt(int block, int* lineNumber, MatchRange* range) const;

    // The number of output lines one rendering may hold (see the class comment).
    static int maximumMatches();
    // The HighlightColor setting read as a hexadecimal RGB value ("0x" prefix optional); the
    // setting's default when the text is not one.
    static QColor highlightColor();

protected:
    // The context-menu keys ask for the menu at the text cursor, scrolled into view.
    bool event(QEvent* event) override;

private:
    struct ShownMatch {
        int lineNumber;
        MatchRange range;
    };

    QVector<ShownMatch> m_shown; // per output line of the last rendering, in order
    int m_firstBlock = 0;        // block of the first output line (1 after a notice)
};
