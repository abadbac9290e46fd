/*
 * Checks how PagesTabWidget closes tabs and when its right-click menu opens, using a subclass that
 * never shows a menu. TestTabs overrides execMenu: it records each menu's entries in openedAt and
 * returns the entry named by answer. The fixture fills the widget through addPages, and remaining
 * reads back the pages left by object name. Pages are held through QPointer so a test can see a
 * closed page being deleted. That deletion is deferred, so deleteDeferred must run before a test
 * can expect a pointer to be null.
 */
#include "workspace/pages/PagesTabWidget.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The tab widget as the main window's form sets it up, with a "New search" button in its corner
// and a menu that the test answers in place of the user.
class TestTabs : public PagesTabWidget {
public:
    TestTabs() {
        setFocusPolicy(Qt::NoFocus);
        setTabsClosable(true);
        setMovable(false);
        corner = new QToolButton(this);
        corner->setText(QStringLiteral("+"));
        setCornerWidget(corner, Qt::TopLeftCorner);
    }

    QToolButton* corner;
    QString answer;       // the menu entry to pick; empty: close the menu without a pick
    QStringList openedAt; // the entries of each menu opened

protected:
    // The entries are joined with '|', for example "New tab|Duplicate|Close|Close other tabs". The
    // loop returns the last action whose text equals answer, or nullptr if none does.
    QAction* execMenu(QMenu& menu, const QPoint&) override {
        QStringList texts;
        QAction* chosen = nullptr;
        for (QAction* action : menu.actions()) {
            texts << action->text();
            if (action->text() == answer)
                chosen = action;
        }
        openedAt << texts.join(QLatin1Char('|'));
        return chosen;
    }
};

class PagesTabWidgetTest : public ::testing::Test {
protected:
    // Pages are named page1, page2 and so on, with tabs titled "Search 1" and onward. Showing the
    // widget and waiting until it is exposed gives the tab bar real geometry, which onTab and
    // childAt depend on.
    void addPages(int count, int current) {
        for (int i = 0; i < count; ++i) {
            auto* page = new QWidget;
            page->setObjectName(QStringLiteral("page%1").arg(i + 1));
            pages << page;
            tabs.addTab(page, QStringLiteral("Search %1").arg(i + 1));
        }
        tabs.setCurrentIndex(current);
        tabs.resize(600, 400);
        tabs.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    }

    QStringList remaining() const {
        QStringList names;
        for (int i = 0; i < tabs.count(); ++i)
            names << tabs.widget(i)->objectName();
        return names;
    }

    // Runs pending deleteLater calls. Without this, a page whose deletion was only scheduled would
    // still look alive through its QPointer.
    static void deleteDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A right click at `pos` (in the tab widget's coordinates) on whatever child lies there.
    void rightClick(const QPoint& pos) {
        QWidget* target = tabs.childAt(pos);
        if (!target)
            target = &tabs;
        // The event position is given in the receiving child's own coordinates, and the global
        // position is mapped from the tab widget.
        QContextMenuEvent event(QContextMenuEvent::Mouse, target->mapFrom(&tabs, pos), tabs.mapToGlobal(pos));
        QApplication::sendEvent(target, &event);
    }

    QPoint onTab(int index, bool nearRightEdge = false) const {
        const QRect rect = tabs.tabBar()->tabRect(index);
        // A point just inside the tab's right edge checks that the whole tab rectangle counts, not
        // only its centre.
        const QPoint point = nearRightEdge ? QPoint(rect.right() - 1, rect.center().y()) : rect.center();
        return tabs.tabBar()->mapTo(&tabs, point);
    }

    TestTabs tabs;
    QList<QPointer<QWidget>> pages;
};

// Requests come from the highest index down and skip the current tab, so the indexes still to come
// stay valid as tabs go. For example, 4 tabs with current 2 give requests 3, 1, 0 and leave page3.
// A single tab gives no request and no clearTab.
TEST_F(PagesTabWidgetTest, CloseOtherTabsClosesFromTheLastDownAndKeepsTheCurrent) {
    struct Case {
        int count;
        int current;
        QList<int> requests;
        QStringList left;
    };
    const QList<Case> cases = {
        {4, 2, {3, 1, 0}, {QStringLiteral("page3")}},
        {2, 1, {0}, {QStringLiteral("page2")}},
        {2, 0, {1}, {QStringLiteral("page1")}},
        {1, 0, {}, {QStringLiteral("page1")}},
    };
    for (const Case& c : cases) {
        // The same widget is reused for every case; clear drops the previous case's tabs and pages
        // drops their pointers.
        tabs.clear();
        pages.clear();
        addPages(c.count, c.current);
        QSignalSpy requests(&tabs, &QTabWidget::tabCloseRequested);
        QSignalSpy clears(&tabs, &PagesTabWidget::clearTab);
        tabs.closeOtherTabs();
        QList<int> indexes;
        for (const QList<QVariant>& request : requests)
            indexes << request.at(0).toInt();
        EXPECT_EQ(indexes, c.requests) << c.count << " tabs";
        EXPECT_EQ(remaining(), c.left) << c.count << " tabs";
        EXPECT_EQ(clears.count(), 0) << c.count << " tabs";
        deleteDeferred();
        // After the deferred deletes, only the current tab's page still exists.
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(pages.at(i).isNull(), i != c.current) << c.count << " tabs, page " << i + 1;
    }
}

// The last tab is closed three ways: closeTab with no index, closeTab(0), and its close button.
// Each way emits clearTab instead of removing the tab, so one tab and its page remain.
TEST_F(PagesTabWidgetTest, ClosingTheOnlyTabAsksToClearIt) {
    addPages(1, 0);
    QSignalSpy clears(&tabs, &PagesTabWidget::clearTab);
    tabs.closeTab();
    tabs.closeTab(0);
    QTest::mouseClick(tabs.tabBar()->tabButton(0, QTabBar::RightSide), Qt::LeftButton);
    deleteDeferred();
    EXPECT_EQ(clears.count(), 3);
    EXPECT_EQ(tabs.count(), 1);
    EXPECT_FALSE(pages.at(0).isNull());
}

TEST_F(PagesTabWidgetTest, ClosingATabRemovesItAtOnceAndDeletesItsPageLater) {
    addPages(3, 1);
    QSignalSpy clears(&tabs, &PagesTabWidget::clearTab);
    QTest::mouseClick(tabs.tabBar()->tabButton(1, QTabBar::RightSide), Qt::LeftButton);
    EXPECT_EQ(remaining(), (QStringList{QStringLiteral("page1"), QStringLiteral("page3")}));
    EXPECT_FALSE(pages.at(1).isNull());
    deleteDeferred();
    EXPECT_TRUE(pages.at(1).isNull());
    // An index past the end removes nothing and emits nothing.
    tabs.closeTab(5); // no such tab
    EXPECT_EQ(tabs.count(), 2);
    EXPECT_EQ(clears.count(), 0);
}

// A menu opens anywhere on the current tab, including its close button. Right clicks on other
// tabs, the corner button, the empty part of the bar or the page open nothing and leave the
// current tab as it is.
TEST_F(PagesTabWidgetTest, MenuOpensOnlyOverTheCurrentTab) {
    addPages(3, 1);
    const QString entries = QStringLiteral("New tab|Duplicate|Close|Close other tabs");
    QWidget* closeButton = tabs.tabBar()->tabButton(1, QTabBar::RightSide);
    const QPoint onCloseButton = closeButton->mapTo(&tabs, closeButton->rect().center());
    // These asserts make sure the chosen points really hit the close button and the corner button,
    // so each click tests what it claims to.
    ASSERT_EQ(tabs.childAt(onCloseButton), closeButton);
    ASSERT_EQ(tabs.childAt(tabs.corner->mapTo(&tabs, tabs.corner->rect().center())), tabs.corner);
    rightClick(onTab(1));
    rightClick(onTab(1, /*nearRightEdge=*/true));
    rightClick(onCloseButton);
    EXPECT_EQ(tabs.openedAt, (QStringList{entries, entries, entries}));

    tabs.openedAt.clear();
    rightClick(onTab(0));
    rightClick(onTab(2));
    rightClick(tabs.corner->mapTo(&tabs, tabs.corner->rect().center()));
    rightClick(tabs.tabBar()->mapTo(&tabs, QPoint(tabs.tabBar()->width() - 2, 2))); // empty bar
    rightClick(QPoint(300, 300));                                                   // the page
    EXPECT_TRUE(tabs.openedAt.isEmpty()) << tabs.openedAt.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(tabs.currentIndex(), 1);
}

// Each entry is picked over tab 2 of three. New tab and Duplicate only emit their signals, Close
// removes page2, and Close other tabs keeps only page2. After the loop, Close on a lone tab emits
// clearTab and keeps the tab.
TEST_F(PagesTabWidgetTest, MenuEntriesAskForTheirCommands) {
    struct Case {
        QString entry;
        int newTabs;
        int duplicates;
        int clears;
        QStringList left;
    };
    const QStringList all = {QStringLiteral("page1"), QStringLiteral("page2"), QStringLiteral("page3")};
    const QList<Case> cases = {
        {QStringLiteral("New tab"), 1, 0, 0, all},
        {QStringLiteral("Duplicate"), 0, 1, 0, all},
        {QStringLiteral("Close"), 0, 0, 0, {QStringLiteral("page1"), QStringLiteral("page3")}},
        {QStringLiteral("Close other tabs"), 0, 0, 0, {QStringLiteral("page2")}},
        {QString(), 0, 0, 0, all}, // closed without a pick
    };
    for (const Case& c : cases) {
        tabs.clear();
        addPages(3, 1);
        QSignalSpy newTabs(&tabs, &PagesTabWidget::newTab);
        QSignalSpy duplicates(&tabs, &PagesTabWidget::duplicateTab);
        QSignalSpy clears(&tabs, &PagesTabWidget::clearTab);
        tabs.answer = c.entry;
        rightClick(onTab(1));
        EXPECT_EQ(newTabs.count(), c.newTabs) << c.entry.toStdString();
        EXPECT_EQ(duplicates.count(), c.duplicates) << c.entry.toStdString();
        EXPECT_EQ(clears.count(), c.clears) << c.entry.toStdString();
        EXPECT_EQ(remaining(), c.left) << c.entry.toStdString();
    }
    tabs.clear();
    addPages(1, 0);
    QSignalSpy clears(&tabs, &PagesTabWidget::clearTab);
    tabs.answer = QStringLiteral("Close");
    rightClick(onTab(0));
    EXPECT_EQ(clears.count(), 1);
    EXPECT_EQ(tabs.count(), 1);
}

} // namespace
