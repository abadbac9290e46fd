#include "workspace/results/FileIcons.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QScreen>
#include <QStorageInfo>

namespace {

const QString folderKey = QStringLiteral("<DIR>");

QFileIconProvider& iconProvider() {
    static QFileIconProvider provider;
    return provider;
}

QIcon folderIcon() {
    return QIcon::fromTheme(QStringLiteral("folder"), iconProvider().icon(QFileIconProvider::Folder));
}

QIcon typeIcon(const QMimeType& type) {
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    if (icon.isNull())
        icon = iconProvider().icon(QFileIconProvider::File);
    return icon;
}

// The type of a name, from its name alone.
QMimeType typeOfName(const QString& path) {
    return QMimeDatabase().mimeTypeForFile(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1),
                                           QMimeDatabase::MatchExtension);
}

} // namespace

QIcon getFileIcon(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) {
        const QString folder = QDir::cleanPath(info.absoluteFilePath());
        if (QStorageInfo(folder).rootPath() == folder)
            return QIcon::fromTheme(QStringLiteral("drive-harddisk"),
                                    iconProvider().icon(QFileIconProvider::Drive));
        return folderIcon();
    }
    return typeIcon(typeOfName(path));
}

void getDesktopSize(int* right, int* bottom) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->virtualGeometry();
    if (right)
        *right = desktop.x() + desktop.width();
    if (bottom)
        *bottom = desktop.y() + desktop.height();
}

QIcon FileIcons::iconForPath(const QString& path, bool isDir) {
    if (isDir) {
        auto found = m_icons.constFind(folderKey);
        if (found != m_icons.constEnd())
            return *found;
        return *m_icons.insert(folderKey, folderIcon());
    }
    const QMimeType type = typeOfName(path);
    auto found = m_icons.constFind(type.name());
    if (found != m_icons.constEnd())
        return *found;
    return *m_icons.insert(type.name(), typeIcon(type));
}
