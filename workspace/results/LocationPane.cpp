/*
 * Draws a scaled map of a text view's file: match lines as coloured bars, and the visible part as
 * a box that follows the view's scroll bar. setMatches turns ascending line numbers into runs of
 * consecutive lines. paintEvent turns those runs, via summarise, into covered pixel rows and keeps
 * them until the matches or the inner height change. Mouse presses and moves call scrollTo, which
 * maps a y position back to a scroll value. Every mapping divides by m_lineCount, so painting
 * marks and scrolling only happen while it is positive.
 */
#include "workspace/results/LocationPane.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>

namespace {

const QColor kMarkColour(239, 203, 5);
const QColor kVisibleOutline(128, 128, 255);
const QColor kVisibleFill(128, 128, 255, 128);
constexpr int kInnerMargin = 8;
constexpr int kMinimumBoxHeight = 6;

// Truncation of `part` / `whole` × `height` in single precision, kept within [0, height] so that
// no line number, however far past the line count, overflows the conversion.
int scaled(int part, int whole, int height) {
    // For example, scaled(50, 200, 100) is 25. Callers only pass a positive whole.
    const float value = float(part) / float(whole) * float(height);
    return int(std::min(std::max(value, 0.0f), float(height)));
}

} // namespace

// The margin around the inner strip uses the palette's button colour.
LocationPane::LocationPane(QWidget* parent)
    : QFrame(parent), m_background(QPalette().color(QPalette::Button)), m_markColour(kMarkColour) {}

void LocationPane::setMarkColor(const QColor& colour) {
    if (colour == m_markColour)
        return;
    m_markColour = colour;
    update();
}

void LocationPane::setTextView(QPlainTextEdit* view) {
    // Drops this pane's connections to the old view's scroll bar, so a view that is no longer
    // shown stops repainting the pane.
    if (m_textView)
        m_textView->verticalScrollBar()->disconnect(this);
    m_textView = view;
    if (view) {
        QScrollBar* bar = view->verticalScrollBar();
        connect(bar, &QScrollBar::valueChanged, this, [this] { repaint(); });
        connect(bar, &QScrollBar::rangeChanged, this, [this] { repaint(); });
    }
    repaint();
}

void LocationPane::setMatches(int lineCount, const QList<int>& lines) {
    m_lineCount = lineCount;
    m_runs.clear();
    for (int line : lines) {
        if (!m_runs.isEmpty() && m_runs.last().first + m_runs.last().second == line)
            ++m_runs.last().second;
        else
            m_runs.append({line, 1});
    }
    // Forces the next paint to rebuild the pixel summary from the new runs.
    m_summaryHeight = -1;
    repaint();
}

void LocationPane::clear() {
    m_lineCount = 0;
    m_runs.clear();
    m_summaryHeight = -1;
    repaint();
}

int LocationPane::visibleLineCount() const {
    if (!m_textView)
        return 0;
    // The line spacing is floored at 1 so that the division cannot be by zero.
    return m_textView->height() / std::max(1, QFontMetrics(m_textView->font()).lineSpacing());
}

QRect LocationPane::innerArea() const {
    const int margin = lineWidth() + kInnerMargin;
    return rect().adjusted(margin, margin, -margin, -margin);
}

void LocationPane::summarise(int height) {
    // Coverage counts per row as differences: each run adds one over its rows.
    QVector<int> delta(height + 1, 0);
    for (const Run& run : qAsConst(m_runs)) {
        const int top = scaled(run.first, m_lineCount, height);
        // Every run covers at least one pixel row: with 10000 lines and a height of 100, the run
        // (5000, 1) gets top 50 and bottom 51.
        const int bottom = std::min(height, top + std::max(1, scaled(run.second, m_lineCount, height)));
        if (top < bottom) {
            ++delta[top];
            --delta[bottom];
        }
    }
    m_markRows.clear();
    int covered = 0;
    // A running sum over the differences; each stretch of rows with positive coverage becomes a
    // single (first row, count) entry, however many runs overlap there.
    for (int row = 0; row < height; ++row) {
        const bool wasCovered = covered > 0;
        covered += delta.at(row);
        if (covered > 0 && !wasCovered)
            m_markRows.append({row, 0});
        if (covered > 0)
            ++m_markRows.last().second;
    }
    m_summaryHeight = height;
}

void LocationPane::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        const int w = lineWidth();
        painter.fillRect(rect().adjusted(w, w, -w, -w), m_background);
        const QRect inner = innerArea();
        if (inner.isValid()) {
            painter.fillRect(inner, Qt::white);
            painter.setPen(QPen(Qt::darkGray, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRect(QPoint(inner.left() - 1, inner.top() - 1), inner.bottomRight()));

            const int y1 = inner.top();
            const int h = inner.height();
            if (m_lineCount > 0) {
                painter.setClipRect(inner);
                // The summary is only rebuilt when the inner height differs from the one it was
                // built for, or after it was marked stale with -1.
                if (m_summaryHeight != h)
                    summarise(h);
                for (const auto& rows : qAsConst(m_markRows))
                    painter.fillRect(QRect(inner.left(), y1 + rows.first, inner.width(), rows.second),
                                     m_markColour);
            }
            if (m_textView && m_lineCount > 0) {
                // The box's height is the visible share of the file times the strip's height, and
                // never less than 6: 40 visible lines of 400 in a strip of 200 give 20.
                const int box =
                    std::max(kMinimumBoxHeight, int(double(visibleLineCount()) / m_lineCount * h));
                const QScrollBar* bar = m_textView->verticalScrollBar();
                // The box moves by the scroll bar's fraction; a bar with maximum 0 keeps the box
                // at the top.
                const double f = bar->maximum() == 0 ? 0.0 : double(bar->value()) / bar->maximum();
                const int top = int((inner.bottom() - y1 - box) * f + y1);
                painter.setPen(kVisibleOutline);
                painter.setBrush(kVisibleFill);
                painter.drawRect(QRect(0, top, width() - 1, box - 1));
            }
        }
    }
    // The inner block ends this painter before the frame draws its border over the content.
    QFrame::paintEvent(event);
}

void LocationPane::scrollTo(const QPoint& pos) {
    if (!m_textView || m_lineCount <= 0)
        return;
    const QRect inner = innerArea();
    if (!inner.isValid())
        return;
    const int y1 = inner.top();
    const int y2 = inner.bottom();
    // Unlike the painted box, this height has no minimum, so for a very long file the centring
    // here can differ slightly from the box that is drawn.
    const int box = int(double(visibleLineCount()) / m_lineCount * inner.height());
    const int travel = y2 - y1 - box;
    // When the box fills the strip (the whole file is visible, or nearly), there is no travel to
    // divide by: the click then maps straight onto the strip's height.
    double f =
        travel > 0 ? double(pos.y() - box / 2 - y1) / travel : double(pos.y() - y1) / std::max(1, y2 - y1);
    // A drag goes on outside the strip; the view's range ends at its ends.
    f = std::min(std::max(f, 0.0), 1.0);
    QScrollBar* bar = m_textView->verticalScrollBar();
    // For example, with a strip from 10 to 209 and a box of 20, a press at 109 gives (109 − 10 −
    // 10) / 179, about 0.497, of the bar's maximum.
    bar->setValue(int(bar->maximum() * f));
}

void LocationPane::mousePressEvent(QMouseEvent* event) {
    scrollTo(event->pos());
}

void LocationPane::mouseMoveEvent(QMouseEvent* event) {
    scrollTo(event->pos());
}
