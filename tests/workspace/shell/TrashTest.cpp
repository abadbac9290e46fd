#include "platform/shell/LinuxDesktopShell.h"
#include "platform/shell/RecordingDesktopShell.h"
#include "workspace/shell/ShellUtils.h"

#include "ShellFixture.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The real trash, with the questions and warnings answered and recorded by the test.
class AnsweredLinuxShell : public platform::LinuxDesktopShell {
public:
    AnsweredLinuxShell() : m_previous(setInstance(this)) {}
    ~AnsweredLinuxShell() override { setInstance(m_previous); }
    bool confirm(QWidget*, const QString&, const QString& question) override {
        questions << question;
        return true;
    }
    void warn(QWidget*, const QString&, const QString& text) override { warnings << text; }

    QStringList questions;
    QStringList warnings;

private:
    DesktopShell* m_previous;
};

// The original path a trash record names, decoded.
QString recordedPath(const QString& infoFile) {
    QFile file(infoFile);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<no record>");
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.size() != 4 || lines[0] != "[Trash Info]" || !lines[1].startsWith("Path=") ||
        !lines[2].startsWith("DeletionDate=") || !lines[3].isEmpty())
        return QStringLiteral("<malformed record>");
    return QFile::decodeName(QByteArray::fromPercentEncoding(lines[1].mid(5)));
}

// Every entry below a folder, as paths relative to it.
QStringList entriesBelow(const QString& folder) {
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

} // namespace

// Files, a folder and a link go to the home trash, which is set up although the data folder is
// missing; each record names the original path so that it can be restored, however odd the name.
TEST(ShellUtilsTrash, MovesItemsToTheHomeTrashAndRecordsWhereTheyWere) {
    const ShellHome home; // XDG_DATA_HOME unset and no ~/.local/share: the trash goes there
    const QString dataFolder = home.path(QStringLiteral("home/.local/share"));
    const QString target = home.write(QStringLiteral("home/target.txt"));
    const QString link = home.path(QStringLiteral("home/link"));
    ASSERT_TRUE(QFile::link(target, link));
    const QStringList names{QStringLiteral("plain.txt"),
                            QStringLiteral("my file.txt"),
                            QStringLiteral("100%ok"),
                            QStringLiteral("#1"),
                            QStringLiteral("\u00e9t\u00e9 \u65e5"),
                            QStringLiteral("two\nlines"),
                            QStringLiteral("Path=fake\nDeletionDate=x")};
    QStringList files;
    for (const QString& name : names)
        files << home.write(QStringLiteral("home/docs/") + name, name.toUtf8());
    const QString folder = home.path(QStringLiteral("home/folder"));
    home.write(QStringLiteral("home/folder/inside.txt"));
    files << folder << link;

    AnsweredLinuxShell shell;
    const QVector<bool> gone = deleteFiles(nullptr, files, /*silent=*/false);

    EXPECT_EQ(gone, QVector<bool>(files.size(), true));
    EXPECT_EQ(shell.questions.size(), 1);
    EXPECT_TRUE(shell.warnings.isEmpty()) << shell.warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(QFile::permissions(dataFolder) & 0x7777, QFile::ReadOwner | QFile::WriteOwner |
                                                           QFile::ExeOwner | QFile::ReadUser |
                                                           QFile::WriteUser | QFile::ExeUser);
    const QString trash = dataFolder + QStringLiteral("/Trash");
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_FALSE(QFileInfo(file).exists() || QFileInfo(file).isSymLink());
        const QString name = QFileInfo(file).fileName();
        EXPECT_TRUE(QFileInfo(trash + QStringLiteral("/files/") + name).isSymLink() ||
                    QFileInfo::exists(trash + QStringLiteral("/files/") + name));
        EXPECT_EQ(recordedPath(trash + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo")), file);
    }
    EXPECT_TRUE(QFileInfo::exists(trash + QStringLiteral("/files/folder/inside.txt")));
    EXPECT_TRUE(QFileInfo::exists(target)) << "the link went, not what it points to";
    EXPECT_TRUE(entriesBelow(home.path(QStringLiteral("cwd"))).isEmpty());
}

// One list in which some items go and some stay: the answer says which, the user hears of the
// ones that stayed, and a file that vanished meanwhile counts as gone.
TEST(ShellUtilsTrash, TellsPerFileWhichFailed) {
    const ShellHome home("data"); // XDG_DATA_HOME inside the fixture, not yet made
    const QString first = home.write(QStringLiteral("home/first.txt"));
    const QString vanished = home.path(QStringLiteral("home/vanished.txt"));
    const QString locked = home.write(QStringLiteral("home/locked/stays.txt"));
    const QString dangling = home.path(QStringLiteral("home/dangling"));
    ASSERT_TRUE(QFile::link(home.path(QStringLiteral("nowhere")), dangling));
    const QString last = home.write(QStringLiteral("home/last.txt"));
    LockedFolder lock(home.path(QStringLiteral("home/locked")));
    if (!lock.locked())
        GTEST_SKIP() << "cannot make a folder whose entries stay (chattr +i refused)";

    AnsweredLinuxShell shell;
    const QVector<bool> gone = deleteFiles(nullptr, {first, vanished, locked, dangling, last}, false);

    EXPECT_EQ(gone, (QVector<bool>{true, true, false, false, true}));
    EXPECT_TRUE(QFileInfo::exists(locked));
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(home.path(QStringLiteral("data/Trash/files/first.txt"))));
    EXPECT_TRUE(QFileInfo::exists(home.path(QStringLiteral("data/Trash/files/last.txt"))));
    EXPECT_EQ(entriesBelow(home.path(QStringLiteral("data/Trash/info"))),
              (QStringList{QStringLiteral("first.txt.trashinfo"), QStringLiteral("last.txt.trashinfo")}));
    EXPECT_FALSE(QFileInfo::exists(home.path(QStringLiteral("home/.local/share/Trash"))));
    ASSERT_EQ(shell.warnings.size(), 1);
    EXPECT_TRUE(shell.warnings.first().contains(locked));
    EXPECT_TRUE(shell.warnings.first().contains(dangling));
    EXPECT_FALSE(shell.warnings.first().contains(first));
    EXPECT_FALSE(shell.warnings.first().contains(vanished));

    // Silent: the same answers, no question and no warning.
    const QString again = home.write(QStringLiteral("home/again.txt"));
    EXPECT_EQ(deleteFiles(nullptr, {again, locked}, /*silent=*/true), (QVector<bool>{true, false}));
    EXPECT_EQ(shell.questions.size(), 1);
    EXPECT_EQ(shell.warnings.size(), 1);
}

// A file on another file system goes to the trash at the top of that file system, not across;
// where that file system has no trash (read-only), the file stays and the user hears why.
TEST(ShellUtilsTrash, FileOnAnotherMountGoesToThatMountsTrash) {
    const ShellHome home;
    const QString mountPoint = home.path(QStringLiteral("mnt"));
    TmpfsMount mount(mountPoint);
    if (!mount.mounted())
        GTEST_SKIP() << "cannot mount a tmpfs (needs root)";
    const QString file = home.write(QStringLiteral("mnt/sub/far away.txt"));

    AnsweredLinuxShell shell;
    EXPECT_EQ(deleteFiles(nullptr, {file}, false), QVector<bool>{true});

    const QString trash = mountPoint + QStringLiteral("/.Trash-") + QString::number(::getuid());
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(QFileInfo::exists(trash + QStringLiteral("/files/far away.txt")));
    EXPECT_EQ(recordedPath(trash + QStringLiteral("/info/far away.txt.trashinfo")), file);
    EXPECT_FALSE(QFileInfo::exists(home.path(QStringLiteral("home/.local/share/Trash/files/far away.txt"))));

    const QString stuck = home.write(QStringLiteral("mnt/stuck.txt"));
    QDir(trash).removeRecursively();
    ASSERT_TRUE(mount.remountReadOnly());
    EXPECT_EQ(deleteFiles(nullptr, {stuck}, false), QVector<bool>{false});
    EXPECT_TRUE(QFileInfo::exists(stuck));
    ASSERT_EQ(shell.warnings.size(), 1);
    EXPECT_TRUE(shell.warnings.first().contains(QStringLiteral("no usable trash")))
        << shell.warnings.first().toStdString();
}

// When the home trash cannot be set up (its place is taken by a plain file), Qt would move the
// file into "files" under the current folder and report success; the file must stay where it is.
TEST(ShellUtilsTrash, WithoutAUsableTrashTheFileStaysInPlace) {
    const ShellHome home;
    home.write(QStringLiteral("home/.local/share/Trash"), "not a folder");
    const QString file = home.write(QStringLiteral("home/keep.txt"), "keep");

    AnsweredLinuxShell shell;
    EXPECT_EQ(deleteFiles(nullptr, {file}, false), QVector<bool>{false});

    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(entriesBelow(home.path(QStringLiteral("cwd"))).isEmpty())
        << entriesBelow(home.path(QStringLiteral("cwd"))).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(shell.warnings.size(), 1);
}

// One question for the whole list; no means nothing is touched.
TEST(ShellUtilsTrash, AsksOnceAndADeclineTouchesNothing) {
    const QStringList files{QStringLiteral("/data/a.txt"), QStringLiteral("/data/b.txt")};
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "yes" : "no");
        platform::RecordingDesktopShell shell;
        shell.confirmAnswer = answer;
        EXPECT_EQ(deleteFiles(nullptr, files, false), QVector<bool>(2, answer));
        ASSERT_EQ(shell.callsOf(QStringLiteral("confirm")).size(), 1);
        EXPECT_TRUE(
            shell.callsOf(QStringLiteral("confirm")).first().arguments.last().contains(QLatin1Char('2')));
        EXPECT_EQ(shell.callsOf(QStringLiteral("moveToTrash")).size(), answer ? 2 : 0);
    }
}
