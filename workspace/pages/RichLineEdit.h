#pragma once

#include "workspace/pages/FormatList.h"

#include <QLineEdit>
#include <QList>
#include <QPixmap>
#include <QTimer>
#include <memory>

class StringMatcher;

// The line edit of a query field that paints its own text: while its combo box holds a format, the
// whole words "and", "or" and "not" (case-sensitive) are drawn in that format, so boolean operators
// stand out as the user types. Text, cursor, selection and keys stay QLineEdit's; painting, the
// caret (blinking every 500 ms), horizontal scrolling and mouse selection are its own.
//
// Limits: one line of left-to-right text laid out character by character (no shaping across
// characters, no input-method preedit, no placeholder text); the palette is fixed to black on white.
class RichLineEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int CaretInterval = 500; // ms
    static constexpr int LeftMargin = 3;      // x of the first character in the layout

    // `formats` belongs to the owner (the combo box) and must outlive the line edit.
    RichLineEdit(const FormatList* formats, QWidget* parent = nullptr);
    ~RichLineEdit() override;

    // Index of the character whose middle lies right of `x` (widget coordinates); the text length
    // when there is none.
    int positionAt(int x) const;
    bool isSelected(int i) const;

    // Read by tests and by nothing else: the layout and the scroll position.
    int leftMostIndex() const { return leftMost; }
    const QList<int>& characterFormats() const { return formatIndex; }
    const QList<int>& characterPositions() const { return xPositions; }
    bool isCaretVisible() const { return caretVisible; }
    // The blink interval of the caret (CaretInterval unless a test asks for another).
    void setCaretInterval(int milliseconds);

public slots:
    void resetLeftMost();
    virtual void updateInternal();
    virtual void toggleCursor();

protected:
    virtual void drawCursor(QPainter* painter);
    virtual void updateLayout();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    virtual void checkLeftMost(bool bUpdate);
    void checkLeftMost();

private:
    void renderPixmap();
    void fillFromLeft();
    void newPixmap(const QSize& size);
    int pixmapWidth() const;

    const FormatList* formats;
    QList<int> formatIndex; // per character: index in `formats`, -1 for plain text
    QPixmap pixmap;
    QList<int> xPositions; // per character its left x, plus the x after the last one
    bool caretVisible = true;
    QTimer caretTimer;
    int textHeight = 0;
    bool dragging = false;
    int anchor = 0;
    int leftMost = 0;
    std::unique_ptr<StringMatcher> keywordMatcher;
};
