/*
 * Checks two things: the Type column text that FileTypeText::of gives for a name, a folder flag
 * and an execute flag, and the filter bar's default categories as FileSearchResults applies them.
 * The first test is a table of inputs and expected texts. The second starts Settings from its
 * defaults. It then creates empty files in a temporary folder with chosen permissions and adds
 * them to one result set. It applies each category as the type filter in turn and compares the
 * names shown with the table's.
 */
#include "workspace/results/FileTypeText.h"

#include "engine/search/FileSearchResults.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>

// The Type column's rules. The descriptions are the MIME database's own: the table names the type
// each rule must find, not its wording.
TEST(FileTypeTextTest, ATypeALinuxUserRecognises) {
    // Expected descriptions come from the MIME database itself, so the table holds whatever
    // language the database answers in.
    const auto described = [](const char* mimeType) {
        return QMimeDatabase().mimeTypeForName(mimeType).comment();
    };
    const struct {
        const char* name;
        bool isDir;
        bool executable;
        QString type;
    } cases[] = {
        {"libc.so.6", false, false, described("application/x-sharedlib")}, // not "6"
        {"libz.so.1.2.13", false, false, described("application/x-sharedlib")},
        {"notes.txt", false, false, described("text/plain")},
        {"Photo.JPG", false, false, described("image/jpeg")},
        {"ls", false, true, QStringLiteral("program")},
        {"setup.sh", false, true, described("application/x-shellscript")}, // what it is wins
        {"blob.qbxyz", false, false, QStringLiteral("qbxyz")},             // unknown: the extension
        {"blob.QBXYZ", false, true, QStringLiteral("program")},
        {"LICENSE-no-type", false, false, QString()},
        {"music.mp3", true, false, QString()}, // a folder has none
    };
    // The table shows the rules: a known type wins even when the execute bit is set (setup.sh). An
    // unknown type falls back to its extension only without the bit (qbxyz, QBXYZ). No extension
    // gives an empty text. A folder gives none whatever its name.
    for (const auto& c : cases) {
        EXPECT_EQ(FileTypeText::of(QString::fromUtf8(c.name), c.isDir, c.executable), c.type) << c.name;
    }
}

// The filter bar's default categories, the Linux way: a document is any format the content search
// converts, an executable any file with an execute bit or of a kind that runs without one.
TEST(FileTypeTextTest, DefaultCategoriesOfTheFilterBar) {
    // The files below live in this folder and are deleted with it when the test ends.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Dropping the instance and its file makes the next instance() start without stored settings,
    // so the categories read below are the defaults that the names assertion expects.
    Settings::release();
    QFile::remove(Settings::defaultFileName());
    const QList<FileSearchResults::Category> categories = Settings::instance()->fileCategories();
    QStringList names;
    for (const auto& category : categories)
        names << category.first;
    ASSERT_EQ(names, (QStringList{"Document", "Executable", "Picture", "Music", "Video"}));

    const struct {
        const char* name;
        bool executable;
        const char* category; // null: in none
    } files[] = {
        {"notes.md", false, "Document"},
        {"book.epub", false, "Document"},
        {"sheet.ods", false, "Document"},
        {"slides.odp", false, "Document"},
        {"text.odt", false, "Document"},
        {"paper.PDF", false, "Document"},
        {"story.fb2", false, "Document"},
        {"novel.mobi", false, "Document"},
        {"ls", true, "Executable"},
        {"install.sh", false, "Executable"},
        {"tool.AppImage", false, "Executable"},
        {"libc.so.6", false, nullptr},
        {"photo.jpeg", false, "Picture"},
        {"song.flac", false, "Music"},
        {"clip.mkv", false, "Video"},
        {"plain", false, nullptr},
    };
    FileSearchResults results;
    for (const auto& f : files) {
        const QString path = dir.filePath(QString::fromUtf8(f.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        // Only the rows marked executable get execute bits. install.sh and tool.AppImage must
        // therefore land in Executable by their kind alone.
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (f.executable)
            permissions |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        ASSERT_TRUE(QFile::setPermissions(path, permissions));
        results.addFile(QString::fromUtf8(f.name), dir.path(), 0);
    }
    for (int i = 0; i < categories.size(); ++i) {
        // Filter 0 is All and 1 is Folder, so the first category is filter 2.
        results.setTypeFilter(i + 2, categories);
        QStringList shown;
        for (int row = 0; row < results.count(); ++row)
            shown << results.fullPath(row).section(QLatin1Char('/'), -1);
        QStringList expected;
        for (const auto& f : files) {
            // Rows with a null category are expected under no filter, and the expected order is
            // the table's insertion order.
            if (f.category && categories.at(i).first == QLatin1String(f.category))
                expected << QString::fromUtf8(f.name);
        }
        EXPECT_EQ(shown, expected) << categories.at(i).first.toStdString();
    }
    // Released again so later tests do not reuse the default instance built here.
    Settings::release();
}
