#include "workspace/results/MatchesTextView.h"

#include "engine/content/FileMatches.h"
#include "settings/Settings.h"
#include "workspace/results/ContextMenuKeys.h"
#include "workspace/results/CountText.h"
#include "workspace/results/DocumentLineBreaks.h"

#include <QLocale>
#include <QStringRef>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <limits>

namespace {

const QChar kEllipsis(0x2026);

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Appends `part` with every line-breaking character shown as a blank: the positions stay, and
// every output line stays one block.
void appendShown(QString* out, const QStringRef& part) {
    const int from = out->size();
    out->append(part);
    blankDocumentLineBreaks(out, from);
}

// Appends one output line: the line number, a tab and the part [start, end) of `text`, with an
// ellipsis on each side where the line goes on.
void appendRow(QString* out, const QString& number, const QString& text, int start, int end, bool cutAtStart,
               bool cutAtEnd) {
    *out += number;
    *out += QLatin1Char('\t');
    if (cutAtStart)
        *out += kEllipsis;
    appendShown(out, text.midRef(start, end - start));
    if (cutAtEnd)
        *out += kEllipsis;
    *out += QLatin1String("\r\n");
}

// Narrows [start, end) of `text` to at most MatchesTextView::kMaximumLineLength characters,
// beginning a quarter of that before `anchor` where it can, and never between the two halves of a
// surrogate pair.
void fitWindow(const QString& text, int anchor, int* start, int* end) {
    const int window = MatchesTextView::kMaximumLineLength;
    if (*end - *start <= window)
        return;
    int from = std::max(*start, std::min(anchor - window / 4, *end - window));
    if (from > 0 && text.at(from - 1).isHighSurrogate() && text.at(from).isLowSurrogate())
        ++from;
    int to = std::min(from + window, *end);
    if (to < text.size() && text.at(to - 1).isHighSurrogate() && text.at(to).isLowSurrogate())
        --to;
    *start = from;
    *end = to;
}

// A hit clipped to its line, so that a range the line does not hold can neither read past the
// text nor colour a neighbouring line.
MatchRange clipped(const MatchRange& hit, int length) {
    const int position = qBound(0, hit.first, length);
    return {position, qBound(0, hit.second, length - position)};
}

// The snippet [start, end) around `hit` with `before` and `after` characters of context, both
// cut at blanks. `cutAtStart` is set when the window had to be cut at the front.
void snippetBounds(const QString& text, const MatchRange& hit, int before, int after, int* start, int* end,
                   bool* cutAtStart) {
    const int length = text.size();
    const int p = hit.first;
    const int hitEnd = hit.first + hit.second;
    int s = std::max(0, p - before);
    if (s > 0) {
        *cutAtStart = true;
        while (s < p && !isBlank(text.at(s)))
            ++s;
    }
    while (s < p && isBlank(text.at(s)))
        ++s;
    int e = hitEnd + std::min(after, length - hitEnd);
    if (e < length && hitEnd < e) {
        while (e > hitEnd && !isBlank(text.at(e)))
            --e;
        while (e > hitEnd && isBlank(text.at(e)))
            --e;
        ++e;
    }
    // Never end between the two halves of a surrogate pair.
    if (e > 0 && e < length && text.at(e - 1).isHighSurrogate() && text.at(e).isLowSurrogate())
        ++e;
    *start = s;
    *end = e;
}

} // namespace

MatchesTextView::MatchesTextView(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    // Colouring goes through the document's edit operations; nobody undoes in a read-only view,
    // and a long rendering would otherwise leave one undo step per coloured range.
    setUndoRedoEnabled(false);
}

bool MatchesTextView::event(QEvent* event) {
    return ContextMenuKeys::answer(event,
                                   [this] {
                                       ensureCursorVisible();
                                       emit customContextMenuRequested(cursorRect().center());
                                   }) ||
           QPlainTextEdit::event(event);
}

int MatchesTextView::maximumMatches() {
    const int setting = Settings::instance()->value(ShowMaximumMatches).toInt();
    return setting > 0 ? std::min(setting, kMaximumShownMatches) : kMaximumShownMatches;
}

QColor MatchesTextView::highlightColor() {
    Settings* settings = Settings::instance();
    bool ok = false;
    uint rgb = settings->value(HighlightColor).toString().toUInt(&ok, 16);
    if (!ok)
        rgb = settings->defaultValue(HighlightColor).toString().toUInt(&ok, 16);
    return QColor(QRgb(rgb)); // opaque: the alpha byte is ignored
}

void MatchesTextView::previewBounds(const LineMatch& line, int match, int* start, int* end,
                                    bool* cutAtStart) const {
    Settings* settings = Settings::instance();
    const int length = line.text.size();
    const int before = qBound(0, settings->value(PreviewCharsBeforeMatch).toInt(), length);
    const int after = qBound(0, settings->value(PreviewCharsAfterMatch).toInt(), length);
    snippetBounds(line.text, clipped(line.ranges.at(match), length), before, after, start, end, cutAtStart);
}

void MatchesTextView::setMatches(const FileMatches& matches) {
    Settings* settings = Settings::instance();
    const bool fullLines = settings->value(ShowFullMatchedLine).toBool();
    const int before = std::max(0, settings->value(PreviewCharsBeforeMatch).toInt());
    const int after = std::max(0, settings->value(PreviewCharsAfterMatch).toInt());
    const int limit = maximumMatches();

    // Output lines: one per line, or one per hit.
    qint64 total = matches.lines.size();
    if (!fullLines) {
        total = 0;
        for (const LineMatch& line : matches.lines)
            total += line.ranges.size();
    }
    const int shownCount = int(std::min<qint64>(total, limit));

    QString text;
    QString notice;
    if (total > limit) {
        const int rest = int(std::min<qint64>(total - limit, std::numeric_limits<int>::max()));
        notice = tr("Only the first %1 matches are shown.").arg(QLocale().toString(limit)) +
                 QLatin1Char(' ') + CountText::grouped(tr("%n more are not shown.", nullptr, rest), rest);
        text = notice + QLatin1String("\r\n");
    }
    m_firstBlock = notice.isEmpty() ? 0 : 1;
    m_shown.clear();
    m_shown.reserve(shownCount);

    // Long lines can be dense with hits: colouring is bounded like the output lines.
    int colourBudget = kMaximumShownMatches;
    QList<LineMatch> shown; // the shown lines, hit positions moved to their place in the output
    for (const LineMatch& line : matches.lines) {
        if (m_shown.size() == shownCount)
            break;
        const QString& lineText = line.text;
        const int length = lineText.size();
        const QString number = QString::number(line.lineNumber + 1);
        const int prefix = number.size() + 1;
        LineMatch copy{line.lineNumber, {}, QString()};
        if (fullLines) {
            // Trimmed as QString::trimmed does; hits in the removed blanks lose those characters.
            int first = 0;
            while (first < length && lineText.at(first).isSpace())
                ++first;
            int last = length;
            while (last > first && lineText.at(last - 1).isSpace())
                --last;
            int start = first;
            int end = last;
            const int anchor = line.ranges.isEmpty() ? first : clipped(line.ranges.first(), length).first;
            fitWindow(lineText, anchor, &start, &end);
            const bool cutAtStart = start > first;
            appendRow(&text, number, lineText, start, end, cutAtStart, end < last);
            for (const MatchRange& range : line.ranges) {
                if (colourBudget == 0)
                    break;
                const int from = std::max(range.first, start);
                const int to = std::min(range.first + range.second, end);
                if (to > from) {
                    copy.ranges.append({from - start + (cutAtStart ? 1 : 0) + prefix, to - from});
                    --colourBudget;
                }
            }
            m_shown.append({line.lineNumber, line.ranges.value(0)});
        } else {
            for (const MatchRange& range : line.ranges) {
                if (m_shown.size() == shownCount)
                    break;
                const MatchRange hit = clipped(range, length);
                int start = 0;
                int end = 0;
                bool cutAtStart = false;
                snippetBounds(lineText, hit, std::min(before, length), std::min(after, length), &start, &end,
                              &cutAtStart);
                const int snippetStart = start;
                fitWindow(lineText, hit.first, &start, &end);
                cutAtStart = cutAtStart || start > snippetStart;
                appendRow(&text, number, lineText, start, end, cutAtStart, end != length);
                // Only a leading ellipsis shifts the hit; blanks skipped at the front do not.
                const int hitEnd = std::min(hit.first + hit.second, end);
                copy.ranges.append({hit.first - start + (cutAtStart ? 1 : 0) + prefix, hitEnd - hit.first});
                m_shown.append({line.lineNumber, range});
            }
        }
        shown.append(copy);
    }

    QTextCharFormat plain = currentCharFormat();
    plain.clearBackground();
    plain.clearForeground();
    setCurrentCharFormat(plain);
    setPlainText(text);

    if (!notice.isEmpty()) {
        QTextCursor cursor(document());
        cursor.setPosition(notice.size(), QTextCursor::KeepAnchor);
        QTextCharFormat dim;
        dim.setForeground(QBrush(QColor(QStringLiteral("dimgrey"))));
        cursor.mergeCharFormat(dim);
    }
    highlightMatches(shown, m_firstBlock);
}

void MatchesTextView::colorRange(int start, int end, const QColor& background, const QColor& foreground) {
    QTextCursor cursor(document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setBackground(QBrush(background));
    format.setForeground(QBrush(foreground));
    cursor.mergeCharFormat(format);
}

void MatchesTextView::highlightMatches(const QList<LineMatch>& lines, int firstBlock) {
    const bool fullLines = Settings::instance()->value(ShowFullMatchedLine).toBool();
    const QColor hitColour = highlightColor();
    const QColor numberBackground(Qt::white);
    const QColor numberForeground(Qt::blue);
    const QColor hitForeground(Qt::black);

    // One edit block: the layout is updated once, not per coloured range.
    QTextCursor batch(document());
    batch.beginEditBlock();
    QTextBlock block = document()->findBlockByNumber(firstBlock);
    for (const LineMatch& line : lines) {
        const int numberLength = QString::number(line.lineNumber + 1).size();
        if (fullLines) {
            if (!block.isValid())
                break;
            const int b = block.position();
            colorRange(b, b + numberLength, numberBackground, numberForeground);
            for (const MatchRange& range : line.ranges)
                colorRange(b + range.first, b + range.first + range.second, hitColour, hitForeground);
            block = block.next();
            continue;
        }
        for (const MatchRange& range : line.ranges) {
            if (!block.isValid())
                break;
            const int b = block.position();
            colorRange(b, b + numberLength, numberBackground, numberForeground);
            colorRange(b + range.first, b + range.first + range.second, hitColour, hitForeground);
            block = block.next();
        }
    }
    batch.endEditBlock();
}

bool MatchesTextView::matchAt(int block, int* lineNumber, MatchRange* range) const {
    const int index = block - m_firstBlock;
    if (index < 0 || index >= m_shown.size())
        return false;
    *lineNumber = m_shown.at(index).lineNumber;
    *range = m_shown.at(index).range;
    return true;
}
