/*
 * Draws its own text while QLineEdit keeps the text, cursor and selection: updateLayout gives each
 * character an x position and a format, renderPixmap paints the visible characters into an
 * off-screen pixmap, and paintEvent copies that pixmap and adds the blinking caret. updateInternal
 * is the full rebuild (pixmap size, text height, layout, scroll, painting) and runs on text,
 * selection and format changes. `leftMost` is the first character shown; checkLeftMost keeps the
 * caret in view and fillFromLeft keeps the field filled. The owner's format list is only read, and
 * the operators are found with a whole-word, case-sensitive matcher.
 */
#include "workspace/pages/RichLineEdit.h"

#include "engine/query/StringMatcher.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace {

MatchOptions keywordOptions() {
    MatchOptions options;
    // Case-sensitive whole words without wildcards: "and" is highlighted, but "And" and the "and"
    // inside "band" are not.
    options.mode = 1; // whole word
    options.caseSensitive = true;
    options.wildcards = false;
    options.booleanSyntax = 0;
    options.accumulate = 0;
    return options;
}

} // namespace

// `formats` belongs to the caller and is read on each layout and paint; it is never changed here.
RichLineEdit::RichLineEdit(const FormatList* formats, QWidget* parent)
    : QLineEdit(parent), formats(formats),
      keywordMatcher(std::make_unique<StringMatcher>(
          QStringList{QStringLiteral("and"), QStringLiteral("or"), QStringLiteral("not")},
          keywordOptions())) {
    // The pixmap is filled with Base and plain text drawn in Text, so these two colours fix the
    // field's look whatever the style.
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);

    connect(this, &QLineEdit::textChanged, this, &RichLineEdit::updateInternal);
    connect(this, &QLineEdit::selectionChanged, this, &RichLineEdit::updateInternal);
    // A cursor move does not rebuild the layout; the overload without arguments repaints only when
    // the view scrolls.
    connect(this, &QLineEdit::cursorPositionChanged, this, qOverload<>(&RichLineEdit::checkLeftMost));

    // The pixmap has to exist before updateInternal reads its size.
    newPixmap(size());
    caretTimer.setInterval(CaretInterval);
    connect(&caretTimer, &QTimer::timeout, this, &RichLineEdit::toggleCursor);
    caretTimer.start();
    setMouseTracking(true);
    updateInternal();
}

RichLineEdit::~RichLineEdit() = default;

void RichLineEdit::setCaretInterval(int milliseconds) {
    caretTimer.setInterval(milliseconds);
}

void RichLineEdit::newPixmap(const QSize& size) {
    const qreal ratio = devicePixelRatioF();
    // The pixmap is at least 1 by 1 and sized in device pixels: a 200 by 20 field at ratio 2 gives
    // 400 by 40, which pixmapWidth gives back as 200.
    pixmap = QPixmap(QSize(std::max(1, size.width()), std::max(1, size.height())) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(palette().color(QPalette::Base));
}

int RichLineEdit::pixmapWidth() const {
    return qRound(pixmap.width() / pixmap.devicePixelRatio());
}

void RichLineEdit::updateInternal() {
    // A hidden widget gets its resize event only when shown; the text is laid out for its size now.
    if (QSize(pixmapWidth(), qRound(pixmap.height() / pixmap.devicePixelRatio())) != size())
        newPixmap(size());
    // The height covers the tallest font in use, so the caret and backgrounds span bold operators
    // too.
    textHeight = QFontMetrics(font()).height();
    for (const auto& entry : *formats)
        textHeight = std::max(textHeight, QFontMetrics(entry.second.font()).height());
    // The layout comes first because the scroll steps read xPositions, and painting comes after
    // the scroll is settled.
    updateLayout();
    checkLeftMost(false);
    fillFromLeft();
    renderPixmap();
    update();
}

void RichLineEdit::fillFromLeft() {
    // Scrolled text whose rest now fits (a shorter text, a wider field) is shown from further
    // left, so the field never shows less than it can; the caret stays in view.
    const int width = pixmapWidth();
    // For example, with width 100, a text end at 150 and leftMost 6 where x[5] is 60, 150 - 60 =
    // 90 fits, so leftMost becomes 5; the loop goes on while the earlier character still fits.
    while (leftMost > 0 && xPositions.last() - xPositions[leftMost - 1] < width)
        --leftMost;
}

void RichLineEdit::toggleCursor() {
    caretVisible = !caretVisible;
    update();
}

void RichLineEdit::resetLeftMost() {
    // The view starts at the first character, then moves right only as far as the caret needs.
    leftMost = 0;
    checkLeftMost(false);
    renderPixmap();
    update();
}

void RichLineEdit::updateLayout() {
    // formatIndex holds -1 for a plain character and 0 for the first format; xPositions holds one
    // entry more than the text, the end of its last character.
    formatIndex.clear();
    xPositions.clear();
    const QString all = text();
    const QFontMetrics plainMetrics(font());
    const QFontMetrics formatMetrics(formats->isEmpty() ? font() : formats->first().second.font());

    int x = LeftMargin;
    int start = 0; // the rest of the text begins here
    MatchRanges ranges;
    while (start < all.size()) {
        const QString rest = all.mid(start);
        int hitPosition = rest.size();
        int hitLength = 0;
        if (!formats->isEmpty()) {
            ranges.clear();
            // Each pass matches the rest of the text and takes the earliest range found, the start
            // of the next operator.
            keywordMatcher->match(rest, ~0u, &ranges);
            for (const MatchRange& range : ranges) {
                if (range.first < hitPosition) {
                    hitPosition = range.first;
                    hitLength = range.second;
                }
            }
        }
        // For "a and b" the first pass finds "and" at 2 with length 3: "a " is laid out plain and
        // "and" in the format font, then the next pass goes on from 5 with " b", which has no hit
        // and ends the loop.
        for (int i = 0; i < hitPosition; ++i) {
            formatIndex.append(-1);
            xPositions.append(x);
            x += plainMetrics.horizontalAdvance(rest.at(i));
        }
        for (int i = hitPosition; i < hitPosition + hitLength; ++i) {
            formatIndex.append(0);
            xPositions.append(x);
            x += formatMetrics.horizontalAdvance(rest.at(i));
        }
        start += hitPosition + hitLength;
    }
    // The last entry is the end of the text, where the caret stands after the last character.
    xPositions.append(x);
}

void RichLineEdit::checkLeftMost() {
    checkLeftMost(true);
}

void RichLineEdit::checkLeftMost(bool bUpdate) {
    const int before = leftMost;
    // The cursor is clamped to the last layout entry, the text's end, so it never indexes past
    // xPositions.
    const int c = std::min(cursorPosition(), int(xPositions.size()) - 1);
    if (c < leftMost)
        leftMost = c;
    const int width = pixmapWidth();
    // The view moves right until the caret lies inside the width: with width 100 and the caret at
    // x 250 from leftMost 0, leftMost grows until x[c] - x[leftMost] drops below 100.
    while (xPositions[c] - xPositions[leftMost] >= width && leftMost < xPositions.size() - 1)
        ++leftMost;
    if (bUpdate && leftMost != before) {
        renderPixmap();
        update();
    }
}

bool RichLineEdit::isSelected(int i) const {
    if (!hasSelectedText())
        return false;
    const int start = selectionStart();
    // Character i is selected when it lies in [start, start + length).
    return i >= start && i < start + selectedText().size();
}

int RichLineEdit::positionAt(int x) const {
    const int count = xPositions.size() - 1;
    // Answers the first character whose midpoint lies right of `x`, so a click on a character's
    // left half puts the caret before it; anything past the last midpoint gives the text's length.
    for (int i = leftMost; i < count; ++i) {
        if ((xPositions[i] + xPositions[i + 1]) / 2 - xPositions[leftMost] > x)
            return i;
    }
    return count;
}

void RichLineEdit::renderPixmap() {
    pixmap.fill(palette().color(QPalette::Base));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const int width = pixmapWidth();
    const int height = qRound(pixmap.height() / pixmap.devicePixelRatio());
    // The line of height textHeight is centred vertically in the pixmap.
    const int top = (height - textHeight) / 2;
    const QString all = text();
    const QFont plainFont = font();
    const QFontMetrics plainMetrics(plainFont);

    int previousX = 0;
    // Drawing stops once the previous character began at or beyond the right edge, so a character
    // cut off at the edge is still drawn.
    for (int i = leftMost; i < all.size() && previousX < width; ++i) {
        const int x = xPositions[i] - xPositions[leftMost];
        const int charWidth = xPositions[i + 1] - xPositions[i];
        const bool selected = isSelected(i);
        QBrush background(Qt::NoBrush);
        if (formatIndex[i] < 0) {
            painter.setFont(plainFont);
            painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        } else {
            const QTextCharFormat& format = (*formats)[formatIndex[i]].second;
            painter.setFont(format.font());
            // A format without a colour of its own draws in the text colour.
            const QBrush foreground = format.foreground();
            painter.setPen(foreground.style() == Qt::NoBrush ? palette().color(QPalette::Text)
                                                             : foreground.color());
            background = format.background();
        }
        if (selected)
            background = palette().brush(QPalette::Highlight);
        if (background.style() != Qt::NoBrush)
            painter.fillRect(QRect(QPoint(x, top), QPoint(x + charWidth - 1, top + textHeight)), background);
        // Each character is drawn on its own from its laid-out x, so the painted text matches the
        // positions used for the caret and the mouse.
        painter.drawText(QRect(QPoint(x, 0), QPoint(width - 1, height - 1)), Qt::AlignLeft | Qt::AlignVCenter,
                         QString(all.at(i)));
        previousX = x;
    }
}

void RichLineEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The caret is drawn over the pixmap, so its blinking repaints without laying out or painting
    // the text again.
    painter.drawPixmap(0, 0, pixmap);
    if (caretVisible && !isReadOnly() && hasFocus())
        drawCursor(&painter);
}

void RichLineEdit::drawCursor(QPainter* painter) {
    const int c = std::min(cursorPosition(), int(xPositions.size()) - 1);
    const int x = xPositions[c] - xPositions[leftMost];
    const int y = (height() - textHeight) / 2;
    painter->setPen(palette().color(QPalette::Text));
    painter->drawLine(x, y, x, y + textHeight);
}

void RichLineEdit::keyPressEvent(QKeyEvent* event) {
    // The base class edits the text and its textChanged rebuilds the layout first; then the caret
    // is shown solid and the timer restarted so it does not blink out while typing.
    QLineEdit::keyPressEvent(event);
    caretVisible = true;
    caretTimer.start();
    if (event->key() == Qt::Key_Backspace) {
        // Once the rest of the text fits, scroll back so that the field fills from the left.
        const int restWidth = xPositions.last() - xPositions[leftMost];
        if (restWidth < pixmapWidth() && leftMost > 0) {
            --leftMost;
            checkLeftMost(false);
            renderPixmap();
            update();
        }
    }
    update();
}

void RichLineEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    // A left press is handled here alone, without QLineEdit's own mouse selection; the press
    // position is the anchor of a drag.
    anchor = positionAt(event->pos().x());
    setCursorPosition(anchor);
    dragging = true;
}

void RichLineEdit::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging)
        return;
    // Dragging left of the field takes the character before leftMost, so each move event scrolls
    // one step further left, never below 0.
    int p = event->pos().x() < 0 ? leftMost - 1 : positionAt(event->pos().x());
    p = std::max(p, 0);
    setCursorPosition(p);
    // A negative length selects backwards from the anchor.
    setSelection(anchor, p - anchor);
}

void RichLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    dragging = false;
}

void RichLineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QString all = text();
    const int i = positionAt(event->pos().x());
    int s = i;
    // From a space the start first steps back over spaces, then to the start of the word before
    // them; the end runs from the click to the next space.
    while (s > 0 && s < all.size() && all.at(s).isSpace())
        --s;
    while (s > 0 && !all.at(s - 1).isSpace())
        --s;
    int e = i;
    while (e < all.size() && !all.at(e).isSpace())
        ++e;
    setCursorPosition(e);
    setSelection(s, e - s);
}

void RichLineEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    // A resize needs a pixmap of the new size before the layout and painting are redone.
    newPixmap(event->size());
    updateInternal();
}
