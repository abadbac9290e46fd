#pragma once

#include <QTabWidget>

class QAction;
class QMenu;

// The tab widget of the main window; each tab holds one search page. It adds a context menu over
// the current tab, the close commands and one rule: the last remaining tab is never closed, a
// request to close it asks for the page to be cleared instead. Pages are made and cleared by the
// main window: the widget only asks for that with its signals. GUI thread only.
class PagesTabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit PagesTabWidget(QWidget* parent = nullptr);

    // The bar of the tabs, for the window's keyboard order.
    using QTabWidget::tabBar;

signals:
    void newTab();
    void duplicateTab();
    void clearTab();

public slots:
    // Connected to the widget's own signal of that name: opens the tab menu when `pos` (in the
    // widget's coordinates) lies on the current tab, and does nothing anywhere else.
    void customContextMenuRequested(const QPoint& pos);
    // Closes the tab at `index`, or asks to clear it when it is the only one.
    void onTabCloseRequested(int index);
    // Request the close of one tab exactly as its close button does.
    void closeTab(int index);
    void closeTab();
    void closeOtherTabs();

protected:
    // Runs the tab menu modally at `globalPos` and answers the chosen entry (null: none). Tests
    // answer it in place of the user.
    virtual QAction* execMenu(QMenu& menu, const QPoint& globalPos);
};
