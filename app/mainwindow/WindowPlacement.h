#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// The test a remembered window placement passes before the main window opens there. GUI thread.
namespace WindowPlacement {

// True when the desktop is known (its right and bottom edges are not 0), the window's top-left
// corner lies on one of `screens` (a monitor left of or above the primary one has negative
// coordinates and counts like any other), and the size is smaller than the desktop's right and
// bottom edges. A corner on a monitor that is gone, or a size that does not fit, is refused: the
// window then keeps Qt's default placement. One that reaches past a screen's edge is
// then moved onto it by keptOnScreen.
bool isUsable(const QPoint& position, const QSize& size, const QList<QRect>& screens, int desktopRight,
              int desktopBottom);

// `window` moved, and made smaller where it is larger, so that it lies within the available area
// (the screen less its panels) of the screen that holds its top-left corner, or of the first
// screen when none does: the window opens whole on a small screen as the system's own placement
// would keep it there. Unchanged when it lies within, or when there is no screen.
QRect keptOnScreen(const QRect& window, const QList<QRect>& availableAreas);

// Where the window opens before a run has saved its placement: centred in `available` (the
// primary screen less its panels), nine tenths of it wide and high, but no larger than
// `largest`, so that a wide table shows whole paths on a laptop and does not fill a large monitor.
QRect defaultPlacement(const QRect& available, const QSize& largest = QSize(1600, 1000));

// The geometries of the screens attached now.
QList<QRect> screenGeometries();

// The available areas of the screens attached now, in the same order.
QList<QRect> availableGeometries();

} // namespace WindowPlacement
