/*
 * Opens the properties dialog on files built in a temporary home and reads its answers from QLabel
 * children found by object name, and from the itemList tree when several paths are given. Folder
 * sizes arrive later from a worker, so those cases poll countFinished before reading sizeValue,
 * and the last case closes a dialog mid-count and waits for it to delete itself.
 */
#include "workspace/shell/FilePropertiesDialog.h"

#include "ShellFixture.h"

#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A missing label yields the text "<no name>" rather than a crash, so a failure shows which label
// was absent; the missing-file check relies on that text starting with '<'.
QString value(const QWidget& dialog, const char* name) {
    const QLabel* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

class FilePropertiesDialogTest : public ::testing::Test {
protected:
    // The US English locale fixes the digit grouping and decimal point in the expected sizes;
    // TearDown restores the system locale for later tests.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
    ShellHome home;
};

} // namespace

TEST_F(FilePropertiesDialogTest, ShowsTheFactsOfOneItem) {
    const QString file = home.write(QStringLiteral("home/docs/report.txt"), QByteArray(1234, 'a'));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const QString link = home.path(QStringLiteral("home/docs/shortcut"));
    QFile::link(file, link);

    FilePropertiesDialog dialog({file});
    EXPECT_EQ(value(dialog, "nameValue"), QStringLiteral("report.txt"));
    EXPECT_EQ(value(dialog, "locationValue"), home.path(QStringLiteral("home/docs")));
    // 1234 / 1024 = 1.205, rounded to 1.21 KiB, followed by the exact byte count.
    EXPECT_EQ(value(dialog, "sizeValue"), QStringLiteral("1.21 KiB (1,234 bytes)"));
    // ReadOwner, WriteOwner and ReadGroup give rw-r-----, octal 640.
    EXPECT_EQ(value(dialog, "permissionsValue"), QStringLiteral("rw-r----- (640)"));
    // Only the trailing uid is checked, since the user's name differs between machines.
    EXPECT_TRUE(value(dialog, "ownerValue").endsWith(QStringLiteral("(%1)").arg(::getuid())));
    EXPECT_FALSE(value(dialog, "typeValue").isEmpty());
    EXPECT_FALSE(value(dialog, "modifiedValue").isEmpty());
    EXPECT_TRUE(dialog.countFinished());

    FilePropertiesDialog linkDialog({link});
    EXPECT_EQ(value(linkDialog, "nameValue"), QStringLiteral("shortcut"));
    EXPECT_EQ(value(linkDialog, "targetValue"), file);

    FilePropertiesDialog missing({home.path(QStringLiteral("home/gone.txt"))});
    EXPECT_EQ(value(missing, "nameValue"), QStringLiteral("gone.txt"));
    EXPECT_FALSE(value(missing, "missingValue").startsWith(QLatin1Char('<')));
}

// Folder sizes are added up on a worker thread, without following links, and a list of several
// items shows their total and common folder.
TEST_F(FilePropertiesDialogTest, AddsUpFoldersAndSeveralItems) {
    const QString file = home.write(QStringLiteral("home/top.txt"), QByteArray(5, 'a'));
    home.write(QStringLiteral("home/tree/a"), QByteArray(10, 'a'));
    home.write(QStringLiteral("home/tree/sub/b"), QByteArray(20, 'b'));
    // The link points back at home, which holds tree, so counting through it would never end. The
    // expected text counts a, b and loop as the three files and sub as the one folder, with 10 +
    // 20 = 30 bytes.
    QFile::link(home.path(QStringLiteral("home")), home.path(QStringLiteral("home/tree/sub/loop")));
    const QString tree = home.path(QStringLiteral("home/tree"));

    FilePropertiesDialog one({tree});
    ASSERT_TRUE(waitUntil([&] { return one.countFinished(); }));
    EXPECT_EQ(value(one, "sizeValue"), QStringLiteral("30 bytes; files: 3, folders: 1"));

    FilePropertiesDialog several({file, tree});
    ASSERT_TRUE(waitUntil([&] { return several.countFinished(); }));
    EXPECT_EQ(value(several, "countValue"), QStringLiteral("2"));
    EXPECT_EQ(value(several, "locationValue"), home.path(QStringLiteral("home")));
    // 5 bytes of top.txt plus the 30 of tree; home is the folder both items share.
    EXPECT_EQ(value(several, "sizeValue"), QStringLiteral("35 bytes; files: 3, folders: 1"));
    const QTreeWidget* list = several.findChild<QTreeWidget*>(QStringLiteral("itemList"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(1)->text(0), QStringLiteral("tree"));
}

// Found by the fault "the Properties window of bad\xFFname.txt is titled '??name.txt Properties'":
// the title, which the window manager reads as text, has the byte escaped; what the dialog shows
// has U+FFFD in its place.
TEST_F(FilePropertiesDialogTest, NamesThatAreNoUtf8AreEscapedInTheTitleAndShownAsReplacements) {
    // The literal is split because e is a hex digit: written together, "\xF6e" would read as one
    // escape.
    const QString file = home.write(QFile::decodeName("home/Gr\xF6"
                                                      "e/bad\xFFname.txt"));
    const QString other = home.write(QFile::decodeName("home/Gr\xF6"
                                                       "e/x"));
    const QString shownFolder = home.path(QString::fromUtf8("home/Gr\xEF\xBF\xBD"
                                                            "e"));

    FilePropertiesDialog one({file});
    EXPECT_EQ(one.windowTitle(), QStringLiteral("bad%FFname.txt Properties"));
    EXPECT_EQ(value(one, "nameValue"), QString::fromUtf8("bad\xEF\xBF\xBDname.txt"));
    EXPECT_EQ(value(one, "locationValue"), shownFolder);

    FilePropertiesDialog several({file, other});
    EXPECT_EQ(value(several, "locationValue"), shownFolder);
    const QTreeWidget* list = several.findChild<QTreeWidget*>(QStringLiteral("itemList"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QString::fromUtf8("bad\xEF\xBF\xBDname.txt"));
    EXPECT_EQ(list->topLevelItem(0)->text(1), shownFolder);
}

// Closing the dialog while a large count runs stops the worker at once.
TEST_F(FilePropertiesDialogTest, ClosingStopsARunningCount) {
    // The root folder gives a count long enough to still be running at close; the dialog is made
    // with new because closing deletes it.
    auto* dialog = new FilePropertiesDialog({QStringLiteral("/")});
    dialog->show();
    // Closed once the worker has handed over its first counts.
    const QString counting = value(*dialog, "sizeValue");
    ASSERT_TRUE(waitUntil([&] { return value(*dialog, "sizeValue") != counting; }));
    // QPointer turns null when the dialog is destroyed, so its deletion can be watched without
    // touching a freed object.
    const QPointer<FilePropertiesDialog> open(dialog);
    dialog->close(); // deletes itself, waiting for the worker
    EXPECT_TRUE(waitUntil([&] { return open.isNull(); }));
}
