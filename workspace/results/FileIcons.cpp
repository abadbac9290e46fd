/*
 * Turns paths into desktop-theme icons. A name's MIME type, found from the name alone, picks a
 * theme icon, with two fallbacks, while folders and mount points get their own icons. FileIcons
 * keeps two caches, suffix to icon and MIME type name to icon, so a new suffix asks the theme only
 * when its type is new. All helpers share one icon provider.
 */
#include "workspace/results/FileIcons.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QScreen>
#include <QStorageInfo>

namespace {

// Keys are lower-cased, so no suffix can equal this upper-case key.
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

// The type of a name, from its name alone. A bare extension (".pdf") stands for any name with it.
QMimeType typeOfName(const QString& path) {
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    // A dot at index 0 marks a bare extension: ".pdf" becomes "x.pdf", so it matches by extension.
    if (name.lastIndexOf(QLatin1Char('.')) == 0)
        name.prepend(QLatin1Char('x'));
    return QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
}

} // namespace

QIcon getFileIcon(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) {
        const QString folder = QDir::cleanPath(info.absoluteFilePath());
        // A folder that is its own volume root, such as "/", is a mount point.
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
    const int nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // The dot must lie in the last component. In "/a.b/file" the dot at 2 comes before nameStart
    // 5, so the key is empty.
    const QString key = isDir ? folderKey : dot >= nameStart ? path.mid(dot + 1).toLower() : QString();
    const auto known = m_byKey.constFind(key);
    if (known != m_byKey.constEnd())
        return *known;

    QIcon icon;
    if (isDir) {
        icon = folderIcon();
    } else {
        const QMimeType type = typeOfName(key.isEmpty() ? QStringLiteral("x") : QStringLiteral("x.") + key);
        const auto sameType = m_byType.constFind(type.name());
        icon = sameType != m_byType.constEnd() ? *sameType : *m_byType.insert(type.name(), typeIcon(type));
    }
    m_byKey.insert(key, icon);
    return icon;
}
