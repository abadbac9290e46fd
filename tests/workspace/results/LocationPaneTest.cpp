#include "workspace/results/LocationPane.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QColor kMark(239, 203, 5);
const QColor kOutline(128, 128, 255);

// The strip as the page form sets it up: 80 pixels wide, a sunken styled panel, and a height that
// makes its inner area (9 pixels in from each side) 200 rows tall, from y 9 to 208.
class LocationPaneTest : public ::testing::Test {
protected:
    static constexpr int kTop = 9;
    static constexpr int kRows = 200;
    static constexpr int kX = 40; // a column inside the inner area

    LocationPaneTest() {
        pane.setFrameShape(QFrame::StyledPanel);
        pane.setFrameShadow(QFrame::Sunken);
        pane.setMinimumSize(80, 0);
        pane.resize(80, kRows + 2 * kTop);
    }

    QImage rendered() {
        QImage image(pane.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        pane.render(&image);
        return image;
    }

    QColor at(const QImage& image, int y, int x = kX) { return image.pixelColor(x, y); }

    // A text view of `lines` lines beside the strip, shown so that its scroll range is real.
    QPlainTextEdit* showTextView(int lines, int height, const QString& firstLine = QString()) {
        auto* view = new QPlainTextEdit(&window);
        view->setLineWrapMode(QPlainTextEdit::NoWrap);
        QStringList text;
        for (int i = 0; i < lines; ++i)
            text << QStringLiteral("line %1").arg(i);
        if (!firstLine.isEmpty())
            text[0] = firstLine;
        view->setPlainText(text.join(QLatin1Char('\n')));
        view->setFixedSize(300, height);
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(&pane);
        layout->addWidget(view);
        pane.setFixedHeight(kRows + 2 * kTop);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        pane.setTextView(view);
        return view;
    }

    void press(int y) {
        QMouseEvent event(QEvent::MouseButtonPress, QPoint(kX, y), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&pane, &event);
    }

    void drag(int y) {
        QMouseEvent event(QEvent::MouseMove, QPoint(kX, y), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&pane, &event);
    }

    QWidget window;
    LocationPane pane{nullptr};
};

TEST_F(LocationPaneTest, ConsecutiveLinesFormRuns) {
    const QList<QPair<QList<int>, QVector<LocationPane::Run>>> rows = {
        {{}, {}},
        {{0}, {{0, 1}}},
        {{3, 4, 5, 9}, {{3, 3}, {9, 1}}},
        {{1, 2, 4, 5, 6, 8}, {{1, 2}, {4, 3}, {8, 1}}},
    };
    for (const auto& row : rows) {
        pane.setMatches(100, row.first);
        EXPECT_EQ(pane.runs(), row.second) << "lines " << row.first.size();
    }
    pane.clear();
    EXPECT_TRUE(pane.runs().isEmpty());
}

TEST_F(LocationPaneTest, WithoutMatchesShowsOnlyTheEmptyInnerArea) {
    const QImage image = rendered();
    const QColor background = QPalette().color(QPalette::Button);
    EXPECT_EQ(at(image, 100, 4), background);
    EXPECT_EQ(at(image, 5), background);
    EXPECT_EQ(at(image, kTop - 1), QColor(Qt::darkGray)); // outline one pixel outside
    EXPECT_EQ(at(image, kTop + kRows), QColor(Qt::darkGray));
    EXPECT_EQ(at(image, 100, 8), QColor(Qt::darkGray));
    EXPECT_EQ(at(image, 100, 71), QColor(Qt::darkGray));
    for (int y = kTop; y < kTop + kRows; ++y)
        ASSERT_EQ(at(image, y), QColor(Qt::white)) << "row " << y;
}

TEST_F(LocationPaneTest, MarksSitWhereTheirLinesLie) {
    pane.setMatches(100, {3, 4, 5, 9, 99, 2000000000}); // the last lies far past the line count
    const QImage image = rendered();
    QList<int> marked;
    for (int y = kTop; y < kTop + kRows; ++y) {
        if (at(image, y) == kMark)
            marked << y - kTop;
        else
            ASSERT_EQ(at(image, y), QColor(Qt::white)) << "row " << y;
    }
    EXPECT_EQ(marked, (QList<int>{6, 7, 8, 9, 10, 11, 18, 19, 198, 199}));
    EXPECT_EQ(at(image, kTop + 6, 9), kMark); // the full width of the inner area
    EXPECT_EQ(at(image, kTop + 6, 70), kMark);
    EXPECT_NE(at(image, kTop + 6, 8), kMark);

    pane.resize(80, kRows / 2 + 2 * kTop); // the marks follow the strip's height
    const QImage half = rendered();
    marked.clear();
    for (int y = kTop; y < kTop + kRows / 2; ++y) {
        if (at(half, y) == kMark)
            marked << y - kTop;
    }
    EXPECT_EQ(marked, (QList<int>{3, 4, 5, 9, 99}));
}

TEST_F(LocationPaneTest, ManyRunsPaintAsTheirBarsOneByOneWould) {
    // One bar per run, each at least a pixel tall, as painting them one by one would give.
    const int lineCount = 1000000;
    QList<int> lines;
    for (int line = 0; line < lineCount; line += 9973)
        lines << line << line + 1;
    for (int line = 500000; line < 500400; ++line)
        lines << line;
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    pane.setMatches(lineCount, lines);
    const QImage image = rendered();

    QImage expected(1, kRows, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    for (const LocationPane::Run& run : pane.runs()) {
        const int top = int(float(run.first) / float(lineCount) * float(kRows));
        const int height = std::max(1, int(float(run.second) / float(lineCount) * float(kRows)));
        painter.fillRect(QRect(0, top, 1, height), kMark);
    }
    painter.end();
    for (int row = 0; row < kRows; ++row)
        ASSERT_EQ(at(image, kTop + row), expected.pixelColor(0, row)) << "row " << row;
}

TEST_F(LocationPaneTest, VisibleBoxFollowsTheTextView) {
    QPlainTextEdit* view = showTextView(1000, 300);
    pane.setMatches(1000, {});
    const int visible = pane.visibleLineCount();
    ASSERT_GT(visible, 5);
    const int box = std::max(6, int(double(visible) / 1000 * kRows));

    QImage image = rendered();
    EXPECT_EQ(at(image, kTop), kOutline);
    const QColor fill = at(image, kTop + 2);
    EXPECT_NE(fill, QColor(Qt::white));
    EXPECT_EQ(fill.blue(), 255);
    EXPECT_EQ(at(image, kTop + box + 2), QColor(Qt::white));

    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    image = rendered();
    EXPECT_EQ(at(image, kTop + 2), QColor(Qt::white));
    EXPECT_EQ(at(image, kTop + kRows - 1 - box), kOutline);
    EXPECT_EQ(at(image, kTop + kRows - 3), fill);
}

TEST_F(LocationPaneTest, ClicksAndDragsScrollTheTextView) {
    QPlainTextEdit* view = showTextView(1000, 300);
    pane.setMatches(1000, {10, 500});
    QScrollBar* bar = view->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 500);

    press(kTop + kRows - 1);
    EXPECT_EQ(bar->value(), bar->maximum());
    press(kTop);
    EXPECT_EQ(bar->value(), 0);
    press(kTop + kRows / 2);
    EXPECT_NEAR(bar->value(), bar->maximum() / 2, bar->maximum() / 50);
    drag(kTop + 10 * kRows); // the drag goes on below the strip
    EXPECT_EQ(bar->value(), bar->maximum());
    drag(-10 * kRows);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(LocationPaneTest, WholeFileVisibleStillPaintsAndScrollsTheRightWay) {
    // The strip counts the lines that fit the view's whole height, so with a horizontal scroll
    // bar it takes the file as fully visible while the view still scrolls by a line or two.
    QPlainTextEdit* view = nullptr;
    {
        QPlainTextEdit probe;
        const int lineSpacing = QFontMetrics(probe.font()).lineSpacing();
        view = showTextView(10, lineSpacing * 10 + 1, QStringLiteral("x").repeated(500));
    }
    pane.setMatches(10, {0, 9});
    QScrollBar* bar = view->verticalScrollBar();
    ASSERT_GE(pane.visibleLineCount(), 10);
    ASSERT_GT(bar->maximum(), 0);

    press(kTop + kRows - 1);
    EXPECT_EQ(bar->value(), bar->maximum());
    press(kTop);
    EXPECT_EQ(bar->value(), 0);

    const QImage image = rendered();
    EXPECT_EQ(at(image, kTop), kOutline);
    const QColor blend = at(image, kTop + kRows / 2);
    EXPECT_NE(blend, QColor(Qt::white));
    EXPECT_EQ(blend.blue(), 255); // the box covers all of the inner area
}

} // namespace
