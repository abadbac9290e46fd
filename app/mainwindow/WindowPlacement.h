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
// window then keeps Qt's default placement. The window may still reach past a screen's edge.
bool isUsable(const QPoint& position, const QSize& size, const QList<QRect>& screens, int desktopRight,
              int desktopBottom);

// The geometries of the screens attached now.
QList<QRect> screenGeometries();

} // namespace WindowPlacement
