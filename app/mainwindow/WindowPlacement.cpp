/*
 * Decides where the main window opens. isUsable tests a saved corner and size against the attached
 * screens, keptOnScreen moves and shrinks a rectangle into one screen's available area, and
 * defaultPlacement centres a bounded rectangle in the primary screen's area. The two geometry
 * lists are read from QGuiApplication on each call; the other three functions take every rectangle
 * as an argument, so they keep no state and depend only on their inputs.
 */
#include "app/mainwindow/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>

namespace WindowPlacement {

bool isUsable(const QPoint& position, const QSize& size, const QList<QRect>& screens, int desktopRight,
              int desktopBottom) {
    // A 0 edge means the desktop size was not obtained, so no saved placement can be judged.
    if (desktopRight == 0 || desktopBottom == 0)
        return false;
    // The size must be strictly smaller than the desktop. A saved width of 1920 on a desktop whose
    // right edge is 1920 is refused.
    if (size.width() >= desktopRight || size.height() >= desktopBottom)
        return false;
    for (const QRect& screen : screens) {
        // Only the top-left corner is tested; the rest of the window may lie off every screen, and
        // keptOnScreen deals with that afterwards.
        if (screen.contains(position))
            return true;
    }
    return false;
}

QRect keptOnScreen(const QRect& window, const QList<QRect>& availableAreas) {
    if (availableAreas.isEmpty())
        return window;
    // This is the fallback when no area holds the corner, for example a corner left of every
    // screen.
    QRect area = availableAreas.first();
    for (const QRect& candidate : availableAreas) {
        if (candidate.contains(window.topLeft())) {
            area = candidate;
            break;
        }
    }
    // The size is bounded first, so the moves below always end inside the area. For example, a
    // 1600 x 1000 window at (200,100) on a 1366 x 728 area becomes 1366 x 728.
    QRect kept(window.topLeft(), window.size().boundedTo(area.size()));
    // In the same example the right edge is 200+1366-1 = 1565, past 1365, so the rectangle moves
    // to left 0. Its bottom edge 827 passes 727, so it moves to top 0. The left and top tests then
    // change nothing.
    if (kept.right() > area.right())
        kept.moveRight(area.right());
    if (kept.bottom() > area.bottom())
        kept.moveBottom(area.bottom());
    if (kept.left() < area.left())
        kept.moveLeft(area.left());
    if (kept.top() < area.top())
        kept.moveTop(area.top());
    return kept;
}

QRect defaultPlacement(const QRect& available, const QSize& largest) {
    // The integer division rounds down. A 1366 x 728 area gives 1229 x 655. A 2560 x 1400 area
    // gives 2304 x 1260, which is then bounded to 1600 x 1000.
    const QSize size = QSize(available.width() * 9 / 10, available.height() * 9 / 10).boundedTo(largest);
    QRect placement(QPoint(0, 0), size);
    // moveCenter keeps the size and only shifts the rectangle, so the margins are equal on both
    // sides.
    placement.moveCenter(available.center());
    return placement;
}

QList<QRect> availableGeometries() {
    QList<QRect> geometries;
    // This follows the order of QGuiApplication::screens(), as screenGeometries does, so the two
    // lists pair up by index.
    for (const QScreen* screen : QGuiApplication::screens())
        geometries.append(screen->availableGeometry());
    return geometries;
}

QList<QRect> screenGeometries() {
    QList<QRect> geometries;
    for (const QScreen* screen : QGuiApplication::screens())
        geometries.append(screen->geometry());
    return geometries;
}

} // namespace WindowPlacement
