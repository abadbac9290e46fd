/*
 * Routes every way of closing a tab through the widget's tabCloseRequested signal, which
 * onTabCloseRequested answers: the close buttons, the menu's Close and Close other tabs, and both
 * closeTab calls. Because of this single path, the rule that one remaining tab is cleared rather
 * than removed holds for all of them. The menu's other entries only emit newTab or duplicateTab
 * for the main window to act on.
 */
#include "workspace/pages/PagesTabWidget.h"

#include <QMenu>
#include <QTabBar>

PagesTabWidget::PagesTabWidget(QWidget* parent) : QTabWidget(parent) {
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The slot shares the signal's name; the connection is what makes the widget's own
    // context-menu request open the tab menu.
    connect(this, &QWidget::customContextMenuRequested, this, &PagesTabWidget::customContextMenuRequested);
    connect(this, &QTabWidget::tabCloseRequested, this, &PagesTabWidget::onTabCloseRequested);
}

void PagesTabWidget::customContextMenuRequested(const QPoint& pos) {
    QTabBar* bar = tabBar();
    // `pos` is mapped into the bar's coordinates and tested against the current tab only: a click
    // on another tab or on the page shows no menu.
    if (!bar->tabRect(currentIndex()).contains(bar->mapFrom(this, pos)))
        return;
    QMenu menu(this);
    QAction* newTabAction = menu.addAction(tr("New tab"));
    QAction* duplicateAction = menu.addAction(tr("Duplicate"));
    QAction* closeAction = menu.addAction(tr("Close"));
    QAction* closeOthersAction = menu.addAction(tr("Close other tabs"));
    // A null answer, when the menu is dismissed, equals none of the actions and does nothing.
    QAction* chosen = execMenu(menu, mapToGlobal(pos));
    if (chosen == newTabAction)
        emit newTab();
    else if (chosen == duplicateAction)
        emit duplicateTab();
    else if (chosen == closeAction)
        closeTab();
    else if (chosen == closeOthersAction)
        closeOtherTabs();
}

QAction* PagesTabWidget::execMenu(QMenu& menu, const QPoint& globalPos) {
    return menu.exec(globalPos);
}

void PagesTabWidget::onTabCloseRequested(int index) {
    QWidget* page = widget(index);
    if (!page)
        return;
    // With a single tab the page is kept and the main window is asked to clear it.
    if (count() < 2) {
        emit clearTab();
        return;
    }
    // deleteLater defers the deletion to the event loop, so the page is not destroyed inside a
    // call that may have come from it.
    page->deleteLater();
    removeTab(index);
}

void PagesTabWidget::closeTab(int index) {
    emit tabCloseRequested(index);
}

void PagesTabWidget::closeTab() {
    emit tabCloseRequested(currentIndex());
}

void PagesTabWidget::closeOtherTabs() {
    const int current = currentIndex();
    // Going from the highest index down keeps the indices still to close valid: with four tabs and
    // tab 1 current, tabs 3, 2 and 0 are closed in that order, and the current tab keeps the count
    // above one.
    for (int index = count() - 1; index >= 0; --index) {
        if (index != current)
            emit tabCloseRequested(index);
    }
}
