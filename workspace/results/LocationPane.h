#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QVector>

class QPlainTextEdit;

// The narrow strip beside a search page's File view. Scaled to the strip's height, it marks the
// lines of the shown file that hold matches with bars in the highlight colour (yellow unless set) and the
// part of the file the text view shows with a translucent blue box; a click or a drag on the strip scrolls
// the text view there. GUI thread only.
//
// The marks are painted from a summary per pixel row of the strip, rebuilt only when the matches
// or the strip's height change, so painting costs the same for one hit or a million.
class LocationPane : public QFrame {
    Q_OBJECT
public:
    // (first line, number of lines) of consecutive matching lines, lines counted from 0
    using Run = QPair<int, int>;

    explicit LocationPane(QWidget* parent = nullptr);

    // The File view whose place the strip shows and scrolls; not owned. The strip repaints when
    // the view scrolls or its scroll range changes.
    void setTextView(QPlainTextEdit* view);
    // `lines`, the matching line numbers, must be ascending.
    void setMatches(int lineCount, const QList<int>& lines);
    void clear();
    // The colour of the match marks, the one the File view highlights the matches in; RGB (239,
    // 203, 5) until set.
    void setMarkColor(const QColor& colour);
    QColor markColor() const { return m_markColour; }

    // Lines of the text view's font that fit in its height; 0 without a view.
    int visibleLineCount() const;
    // Scrolls the text view so that the visible-part box is centred on `pos.y()` as far as the
    // view's range allows.
    void scrollTo(const QPoint& pos);

    const QVector<Run>& runs() const { return m_runs; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect innerArea() const;
    void summarise(int height);

    int m_lineCount = 0;
    QVector<Run> m_runs;
    QPointer<QPlainTextEdit> m_textView;
    QColor m_background;
    QColor m_markColour;

    // Rows [first, first + count) of the inner area covered by marks, for an inner area of
    // m_summaryHeight rows; -1: to be rebuilt.
    QVector<QPair<int, int>> m_markRows;
    int m_summaryHeight = -1;
};
