#include "app/mainwindow/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>

namespace WindowPlacement {

bool isUsable(const QPoint& position, const QSize& size, const QList<QRect>& screens, int desktopRight,
              int desktopBottom) {
    if (desktopRight == 0 || desktopBottom == 0)
        return false;
    if (size.width() >= desktopRight || size.height() >= desktopBottom)
        return false;
    for (const QRect& screen : screens) {
        if (screen.contains(position))
            return true;
    }
    return false;
}

QList<QRect> screenGeometries() {
    QList<QRect> geometries;
    for (const QScreen* screen : QGuiApplication::screens())
        geometries.append(screen->geometry());
    return geometries;
}

} // namespace WindowPlacement
