/*
 * Tests how FileIcons picks the icon of a result row and how getFileIcon answers bare extensions,
 * folders and mount points. Each test first builds a TestIconTheme, which writes a small icon
 * theme of solid-colour 16x16 PNGs into a temporary folder and makes it Qt's current theme. Icon
 * names can then be compared with the entries of that theme. The helper puts the previous theme
 * back when it goes out of scope, so it has to exist before the first look-up.
 */
#include "workspace/results/FileIcons.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An icon theme of the test's own, one colour per icon, made the current theme while it lives.
class TestIconTheme {
public:
    // The current search paths and theme name are saved in the initializer list, before the body
    // replaces them, so the destructor can restore both.
    TestIconTheme() : m_oldPaths(QIcon::themeSearchPaths()), m_oldName(QIcon::themeName()) {
        const QString theme = m_dir.filePath(QStringLiteral("qbtest"));
        const QStringList icons{QStringLiteral("places/folder"), QStringLiteral("mimetypes/text-plain"),
                                QStringLiteral("mimetypes/application-pdf"),
                                QStringLiteral("mimetypes/x-office-document"),
                                QStringLiteral("devices/drive-harddisk")};
        QStringList folders;
        for (int i = 0; i < icons.size(); ++i) {
            // The folder is the icon's context part with the size in front; for example,
            // "places/folder" gives "16x16/places". Each folder is listed once even though three
            // icons share "16x16/mimetypes".
            const QString folder = QStringLiteral("16x16/") + icons[i].section(QLatin1Char('/'), 0, 0);
            if (!folders.contains(folder))
                folders << folder;
            QDir().mkpath(theme + QLatin1Char('/') + folder);
            QImage image(16, 16, QImage::Format_ARGB32);
            // Hues 0, 60, 120, 180 and 240 give each of the five icons a different solid colour.
            image.fill(QColor::fromHsv(i * 60, 255, 255));
            image.save(theme + QStringLiteral("/16x16/") + icons[i] + QStringLiteral(".png"));
        }
        // The index names every folder under Directories and gives each its own section with
        // Size=16 and Type=Fixed, so the theme's look-up finds the PNGs written above.
        QByteArray index =
            "[Icon Theme]\nName=qbtest\nDirectories=" + folders.join(QLatin1Char(',')).toUtf8() + "\n";
        for (const QString& folder : folders)
            index += "\n[" + folder.toUtf8() + "]\nSize=16\nType=Fixed\n";
        QFile file(theme + QStringLiteral("/index.theme"));
        file.open(QIODevice::WriteOnly);
        file.write(index);
        file.close();
        // The search path is the temporary folder itself, whose "qbtest" subfolder is the theme
        // named next.
        QIcon::setThemeSearchPaths({m_dir.path()});
        QIcon::setThemeName(QStringLiteral("qbtest"));
    }
    ~TestIconTheme() {
        QIcon::setThemeSearchPaths(m_oldPaths);
        QIcon::setThemeName(m_oldName);
    }

private:
    // The folder holding the theme lives exactly as long as the helper and is deleted with it.
    QTemporaryDir m_dir;
    QStringList m_oldPaths;
    QString m_oldName;
};

} // namespace

// The theme icon of the type, of its generic type, or Qt's own file icon; a folder's is "folder".
TEST(FileIcons, IconForPathPicksTheTypesThemeIconOncePerType) {
    TestIconTheme theme;
    struct Case {
        const char* name;
        QString path;
        bool isDir;
        QString icon; // the theme icon's name; empty: not from the theme
    };
    // "Folder.pdf" marked as a folder shows that isDir wins over the suffix. ".PDF" shows the
    // suffix matches whatever its case. Unknown and suffixless names fall back to a non-theme icon
    // whose name is empty.
    const Case cases[] = {
        {"folder", QStringLiteral("/data/Folder.pdf"), true, QStringLiteral("folder")},
        {"known type", QStringLiteral("/data/notes.txt"), false, QStringLiteral("text-plain")},
        {"upper-case suffix", QStringLiteral("/data/Report.PDF"), false, QStringLiteral("application-pdf")},
        {"generic icon of the type", QStringLiteral("/data/letter.odt"), false,
         QStringLiteral("x-office-document")},
        {"unknown type", QStringLiteral("/data/blob.qbunknown"), false, QString()},
        {"no suffix", QStringLiteral("/data/LICENSE"), false, QString()},
    };
    FileIcons icons;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QIcon icon = icons.iconForPath(c.path, c.isDir);
        EXPECT_FALSE(icon.isNull());
        EXPECT_EQ(icon.name(), c.icon);
    }

    // One look-up per suffix and per type: rows of one type share the very icon, other types do
    // not, and names without a suffix share one.
    const qint64 pdf = icons.iconForPath(QStringLiteral("/data/Report.PDF"), false).cacheKey();
    // An equal cacheKey means the very same icon: a second ".pdf" in another folder reuses the
    // cached one instead of looking it up again.
    EXPECT_EQ(icons.iconForPath(QStringLiteral("/other/notes.pdf"), false).cacheKey(), pdf);
    EXPECT_NE(icons.iconForPath(QStringLiteral("/data/notes.txt"), false).cacheKey(), pdf);
    // "jpg" and "JPEG" are different suffixes of one type, and they still share a single icon.
    EXPECT_EQ(icons.iconForPath(QStringLiteral("/data/photo.jpg"), false).cacheKey(),
              icons.iconForPath(QStringLiteral("/data/scan.JPEG"), false).cacheKey());
    // "/data.d/LICENSE" has a dot only in its folder, so its name counts as having no suffix, like
    // "Makefile".
    EXPECT_EQ(icons.iconForPath(QStringLiteral("/data/Makefile"), false).cacheKey(),
              icons.iconForPath(QStringLiteral("/data.d/LICENSE"), false).cacheKey());
    // Every folder gets the one folder icon, whatever its name or suffix.
    EXPECT_EQ(icons.iconForPath(QStringLiteral("/a"), true).cacheKey(),
              icons.iconForPath(QStringLiteral("/b.txt"), true).cacheKey());
}

// The options dialog asks for bare extensions, folders and mount points.
TEST(FileIcons, GetFileIconKnowsExtensionsFoldersAndDrives) {
    TestIconTheme theme;
    QTemporaryDir folder;
    // A string starting with a dot is taken as a bare extension rather than as a path.
    EXPECT_EQ(getFileIcon(QStringLiteral(".pdf")).name(), QStringLiteral("application-pdf"));
    EXPECT_EQ(getFileIcon(QStringLiteral(".txt")).name(), QStringLiteral("text-plain"));
    EXPECT_EQ(getFileIcon(folder.path()).name(), QStringLiteral("folder"));
    // "/" is a mount point, so it gets the drive icon instead of the folder icon.
    EXPECT_EQ(getFileIcon(QStringLiteral("/")).name(), QStringLiteral("drive-harddisk"));
    // An extension without a theme icon still gets a usable, non-null icon.
    EXPECT_FALSE(getFileIcon(QStringLiteral(".qbunknown")).isNull());
}
