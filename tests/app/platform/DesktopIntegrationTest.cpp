/*
 * Checks how desktop entry files are written: how DesktopEntry escapes Exec lines, and how values
 * survive a write and read back, then how DesktopIntegration writes, detects and removes the
 * autostart entry and the folder-menu entry. The fixture's SetUp points both of
 * DesktopIntegration's folders into a fresh temporary directory. TearDown hands them back with
 * empty strings, so tests that point the folders elsewhere are undone afterwards. Most checks
 * compare whole file text byte for byte. The order of keys and the final newline are therefore
 * part of what is tested.
 */
#include "platform/DesktopIntegration.h"
#include "app/TestFiles.h"
#include "platform/DesktopEntry.h"
#include "platform/Process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using platform::DesktopEntry;
namespace DesktopIntegration = platform::DesktopIntegration;

using namespace testfiles;

namespace {

// Runs each test against its own autostart and applications folders below a temporary directory
// that is deleted with the fixture.
class DesktopIntegrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Fails here, before any folder is pointed at a directory that could not be made.
        ASSERT_TRUE(dir.isValid());
        DesktopIntegration::setFoldersForTesting(dir.path() + "/autostart", dir.path() + "/applications");
    }
    // Empty strings drop the test folders. The next test shows that an empty autostart folder
    // makes the file's place follow XDG_CONFIG_HOME.
    void TearDown() override { DesktopIntegration::setFoldersForTesting(QString(), QString()); }

    QTemporaryDir dir;
};

} // namespace

// The Exec line as the Desktop Entry Specification reads it: string escapes first, then quoting,
// then field codes. Each row is the program path and the Exec line exactly as the file holds it.
TEST(DesktopEntryTest, ExecLineQuotesAndEscapesTheProgramPath) {
    struct Row {
        const char* program;
        const char* inFile;
    } rows[] = {
        {"/usr/bin/quillonbeck", "/usr/bin/quillonbeck -minimize"},
        {"/opt/My Apps/quillonbeck", "\"/opt/My Apps/quillonbeck\" -minimize"},
        {"/opt/it's \"q\"/quillonbeck", "\"/opt/it's \\\\\"q\\\\\"/quillonbeck\" -minimize"},
        {"/opt/100%/quillonbeck", "/opt/100%%/quillonbeck -minimize"},
        {"/opt/50 % off/quillonbeck", "\"/opt/50 %% off/quillonbeck\" -minimize"},
        {"/opt/back\\slash/quillonbeck", "\"/opt/back\\\\\\\\slash/quillonbeck\" -minimize"},
        {"/opt/$HOME`x`/quillonbeck", "\"/opt/\\\\$HOME\\\\`x\\\\`/quillonbeck\" -minimize"},
        {"/opt/line\nbreak/quillonbeck", "\"/opt/line\\nbreak/quillonbeck\" -minimize"},
        {"/opt/ünïcode/quillonbeck", "/opt/ünïcode/quillonbeck -minimize"},
    };
    // Each row adds one hazard to the path. A space forces double quotes. A '%' is doubled with or
    // without quotes. Inside quotes, a backslash, '$' or backtick gets a backslash first, and
    // string escaping then doubles every backslash. So the one backslash in "back\slash" is stored
    // as four. A newline is only string-escaped, to backslash-n. Plain non-ASCII text stays bare.
    for (const Row& row : rows) {
        DesktopEntry entry;
        entry.set("Exec", DesktopEntry::execLine({QString::fromUtf8(row.program), "-minimize"}));
        EXPECT_EQ(entry.text(), QByteArray("[Desktop Entry]\nExec=") + row.inFile + "\n") << row.program;
    }
    // An empty argument becomes a quoted empty string, so it still counts as an argument.
    EXPECT_EQ(DesktopEntry::execArgument(QString()), "\"\"");
}

TEST(DesktopEntryTest, ValuesSurviveWritingAndReading) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/x.desktop";
    DesktopEntry written;
    // A leading space, a backslash, a tab, a newline and non-ASCII text each need their own escape
    // in a desktop file value.
    const QString tricky = QString::fromUtf8(" lead\\ing\ttab\nnew ünï");
    written.set("Name", tricky);
    written.set("Exec", DesktopEntry::execLine({"/a b/c", "-path"}) + " %f");
    ASSERT_TRUE(written.write(path, nullptr));
    // 0x7777 without 0x0700 keeps the owner, group and other flags and drops the flags for the
    // current user. The expected set is mode 0644.
    const QFile::Permissions modeBits(0x7777 & ~0x0700); // owner, group and others; not "user"
    EXPECT_EQ(QFile::permissions(path) & modeBits,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    DesktopEntry read;
    ASSERT_TRUE(DesktopEntry::read(path, &read));
    EXPECT_EQ(read.value("Name"), tricky);
    // Reading undoes only the string escapes. The quotes and the %f field code stay in the value
    // as written.
    EXPECT_EQ(read.value("Exec"), "\"/a b/c\" -path %f");
    EXPECT_FALSE(DesktopEntry::read(dir.path() + "/missing.desktop", &read));
}

TEST_F(DesktopIntegrationTest, AutostartEntryFollowsXdgConfigHomeAndTheDesktopsSwitch) {
    // With no autostart folder set, autostartFile falls back to XDG_CONFIG_HOME, which is set
    // below. The applications folder stays in the temporary directory.
    DesktopIntegration::setFoldersForTesting(QString(), dir.path() + "/applications");
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + "/config"));
    EXPECT_EQ(DesktopIntegration::autostartFile(), dir.path() + "/config/autostart/quillonbeck.desktop");

    EXPECT_FALSE(DesktopIntegration::isAutostartEnabled());
    QString error;
    // The config/autostart folders do not exist yet, so this write also creates them. The
    // folder-menu entry behaves differently.
    ASSERT_TRUE(DesktopIntegration::writeAutostartEntry("/opt/Q B/quillonbeck", &error))
        << error.toStdString();
    EXPECT_EQ(readFile(DesktopIntegration::autostartFile()),
              "[Desktop Entry]\nType=Application\nName=Quillonbeck\n"
              "Exec=\"/opt/Q B/quillonbeck\" -minimize\nTerminal=false\n");
    EXPECT_TRUE(DesktopIntegration::isAutostartEnabled());

    // A desktop's session settings switch an entry off without removing it.
    for (const char* off : {"Hidden=true\n", "X-GNOME-Autostart-enabled=false\n"}) {
        // Appends a switch-off key after the keys already written, as a desktop's session settings
        // would.
        QFile file(DesktopIntegration::autostartFile());
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(off);
        file.close();
        EXPECT_FALSE(DesktopIntegration::isAutostartEnabled()) << off;
        // Writing again replaces the whole file, so the appended key is gone and the entry counts
        // as on again.
        ASSERT_TRUE(DesktopIntegration::writeAutostartEntry("/opt/Q B/quillonbeck", &error));
        EXPECT_TRUE(DesktopIntegration::isAutostartEnabled()) << "rewritten after " << off;
    }

    EXPECT_TRUE(DesktopIntegration::removeAutostartEntry(&error));
    EXPECT_FALSE(QFile::exists(DesktopIntegration::autostartFile()));
    EXPECT_TRUE(DesktopIntegration::removeAutostartEntry(&error)) << "nothing to remove is no failure";
    qputenv("XDG_CONFIG_HOME", saved);
}

TEST_F(DesktopIntegrationTest, FolderVerbIsOneFileWhateverItsName) {
    QString error;
    // writeFolderVerb does not create the applications folder, so the test makes it first.
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/applications"));
    // The space and the '%' in the path make Exec both quoted and '%'-doubled. The %f that follows
    // is a real field code and stays single.
    ASSERT_TRUE(DesktopIntegration::writeFolderVerb("/opt/100% sure/quillonbeck", "Suchen mit Quillonbeck...",
                                                    &error))
        << error.toStdString();
    // The file name is fixed and never depends on the displayed Name, so removal finds the file
    // whatever language wrote it.
    EXPECT_EQ(DesktopIntegration::folderVerbFile(),
              dir.path() + "/applications/quillonbeck-search-folder.desktop");
    EXPECT_EQ(readFile(DesktopIntegration::folderVerbFile()),
              QString("[Desktop Entry]\nType=Application\nName=Suchen mit Quillonbeck...\n"
                      "Exec=\"/opt/100%% sure/quillonbeck\" -path %f\nMimeType=inode/directory;\n"
                      "NoDisplay=true\nTerminal=false\n")
                  .toUtf8());
    EXPECT_TRUE(DesktopIntegration::hasFolderVerb());
    // Written under another language, removed under this one: the file name does not change.
    ASSERT_TRUE(
        DesktopIntegration::writeFolderVerb("/usr/bin/quillonbeck", "Search with Quillonbeck...", &error));
    EXPECT_TRUE(DesktopIntegration::removeFolderVerb(&error));
    EXPECT_FALSE(DesktopIntegration::hasFolderVerb());
}

// The folder menu entry lives where the package's files go: the applications folder of the prefix
// the program is installed under, which the package's own entry keeps. The program neither makes
// that folder nor a MIME cache in it; a cache the system keeps there is refreshed.
TEST_F(DesktopIntegrationTest, FolderVerbGoesWhereThePackagesFilesGo) {
    const struct {
        const char* programFolder;
        QString applications;
    } rows[] = {
        {"/usr/lib/quillonbeck", "/usr/share/applications"},
        {"/usr/local/lib/quillonbeck/", "/usr/local/share/applications"},
        {"/opt/q b/lib/quillonbeck", "/opt/q b/share/applications"},
        {"/home/u/build/app", QStringLiteral(QB_INSTALL_PREFIX_FOR_TEST "/share/applications")},
    };
    // The rows map a program folder to the share/applications folder beside the part above
    // lib/quillonbeck. For example, "/usr/local/lib/quillonbeck/" gives "/usr/local", and the
    // trailing slash is ignored. A folder without that layout, such as a build tree, falls back to
    // the compile-time install prefix.
    for (const auto& row : rows)
        EXPECT_EQ(DesktopIntegration::applicationsFolderOf(row.programFolder), row.applications)
            << row.programFolder;

    const QString applications = dir.path() + "/applications";
    QString error;
    // The applications folder does not exist yet. The write fails, and the error names that
    // folder.
    EXPECT_FALSE(DesktopIntegration::writeFolderVerb("/usr/bin/quillonbeck", "Search", &error));
    EXPECT_TRUE(error.contains(applications)) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(applications)) << "the folder is not made";

    ASSERT_TRUE(QDir().mkpath(applications));
    ASSERT_TRUE(DesktopIntegration::writeFolderVerb("/usr/bin/quillonbeck", "Search", &error));
    // No mimeinfo.cache exists in the folder, so none is created.
    EXPECT_FALSE(QFileInfo::exists(applications + "/mimeinfo.cache")) << "no cache of the program's own";
    ASSERT_TRUE(DesktopIntegration::removeFolderVerb(&error));
    // Only where update-desktop-database is installed. An empty cache is made first, so writing
    // and removing the entry each refresh it.
    if (!QStandardPaths::findExecutable("update-desktop-database").isEmpty()) {
        QFile cache(applications + "/mimeinfo.cache");
        ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
        cache.close();
        ASSERT_TRUE(DesktopIntegration::writeFolderVerb("/usr/bin/quillonbeck", "Search", &error));
        EXPECT_TRUE(readFile(applications + "/mimeinfo.cache").contains("quillonbeck-search-folder.desktop"));
        ASSERT_TRUE(DesktopIntegration::removeFolderVerb(&error));
        EXPECT_FALSE(readFile(applications + "/mimeinfo.cache").contains("quillonbeck"));
    }
}

TEST_F(DesktopIntegrationTest, FailuresAreReportedNotTakenForSuccess) {
    // A file where the folders should be: nothing can be created below it.
    QFile blocker(dir.path() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DesktopIntegration::setFoldersForTesting(dir.path() + "/blocker/autostart",
                                             dir.path() + "/blocker/applications");
    QString error;
    EXPECT_FALSE(DesktopIntegration::writeAutostartEntry("/usr/bin/quillonbeck", &error));
    EXPECT_TRUE(error.contains("blocker")) << error.toStdString();
    error.clear();
    EXPECT_FALSE(DesktopIntegration::writeFolderVerb("/usr/bin/quillonbeck", "Search", &error));
    EXPECT_TRUE(error.contains("blocker")) << error.toStdString();
    // A failed write leaves no file behind that could count as the verb.
    EXPECT_FALSE(DesktopIntegration::hasFolderVerb());

    // An entry without a command does not count as the verb.
    DesktopIntegration::setFoldersForTesting(dir.path() + "/autostart", dir.path() + "/applications");
    QDir().mkpath(dir.path() + "/applications");
    QFile broken(DesktopIntegration::folderVerbFile());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Writes an entry with a Name but no Exec key under the verb's file name.
    broken.write("[Desktop Entry]\nName=Search\n");
    broken.close();
    EXPECT_FALSE(DesktopIntegration::hasFolderVerb());
}
