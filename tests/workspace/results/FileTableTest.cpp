/*
 * Tests for the file results table: its static text helpers, its model, view and delegates, and
 * the rows it keeps in step with a results store. Table-driven cases check the text helpers
 * directly. Fixture cases usually fill the store with files written under a temporary root, build
 * the table with makeTable, and pull the store's rows in with appendNewRows. They then check cell
 * texts, drag data, calls recorded by RecordingDesktopShell, the files on disk, or the column
 * layout kept in Settings. The cases that change the default QLocale, a translator or the static
 * companion hook undo the change before they return, so later cases start from the usual state.
 */
#include "FileTableFixture.h"

#include "engine/common/ContentSearchSettings.h"
#include "engine/common/IndexingSettings.h"
#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearcher.h"
#include "platform/shell/RecordingDesktopShell.h"
#include "workspace/results/FileTableItemDelegate.h"
#include "workspace/results/FileTableModel.h"
#include "workspace/results/FileTableView.h"
#include "workspace/results/PathItemDelegate.h"
#include "workspace/results/ResultFileOpener.h"

#include "workspace/results/ColumnKinds.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMimeDatabase>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>

namespace {

using platform::RecordingDesktopShell;

using namespace kinds;

using filetablefixture::FileTableTest;

} // namespace

// Each case gives a language, a byte count and the expected text. Below 1024 the count is shown as
// bytes without a separator, so German 1023 stays "1023 B". From 1024 up it is shown in whole
// kilobytes with the language's separator: 1234567890 / 1024 = 1205632.1 gives "1,205,632 KB", and
// 1 << 50 gives 2^40 KB.
TEST(FileTableTexts, SizesInKilobytesWithTheLanguagesThousandsSeparator) {
    const struct {
        QLocale::Language language;
        qint64 size;
        const char* text;
    } cases[] = {
        {QLocale::English, 0, "0 B"},
        {QLocale::English, 1023, "1023 B"},
        {QLocale::English, 1024, "1 KB"},
        {QLocale::English, 1048576, "1,024 KB"},
        {QLocale::English, 1234567890, "1,205,632 KB"},
        {QLocale::English, Q_INT64_C(1) << 50, "1,099,511,627,776 KB"},
        {QLocale::German, 1023, "1023 B"},
        {QLocale::German, 1234567890, "1.205.632 KB"},
        {QLocale::Italian, 1048576, "1.024 KB"},
    };
    // Keeps the default locale in place when the test begins; the guard puts it back on any exit
    // from the test body.
    const QLocale before;
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(c.language));
        // On failure the byte count and the language's enum value are printed with the message.
        EXPECT_EQ(FileTable::sizeText(c.size), QString::fromUtf8(c.text)) << c.size << " " << c.language;
    }
}

// The folder is shown relative to the include folder only when exactly one include folder is given
// and the folder lies strictly below it. A trailing slash on the include folder is ignored. A
// shared prefix without a separator, as with "/docsother" and "/docs", does not count as below.
TEST(FileTableTexts, FoldersRelativeToTheOneIncludeFolder) {
    const struct {
        const char* folder;
        QStringList includes;
        const char* text;
    } cases[] = {
        {"/docs/sub/a", {"/docs"}, "sub/a"},
        {"/docs/sub/a", {"/docs/"}, "sub/a"},
        {"/docs", {"/"}, "docs"},
        {"/docs", {"/docs"}, "/docs"},               // a row directly in the folder: the whole path
        {"/", {"/"}, "/"},                           // a row directly in the root
        {"/docsother/x", {"/docs"}, "/docsother/x"}, // not below it: whole
        {"/elsewhere", {"/docs"}, "/elsewhere"},
        {"/docs/sub", {}, "/docs/sub"},              // no include folder
        {"/docs/sub", {"/docs", "/x"}, "/docs/sub"}, // several
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileTable::relativeFolder(QString::fromUtf8(c.folder), c.includes),
                  QString::fromUtf8(c.text))
            << c.folder;
}

// With every column shown, each row's Name, Path, Size, Type, Matches and date cells are checked
// against a small tree that includes a folder, a compound extension, a hidden file and a file
// deleted after it was found.
TEST_F(FileTableTest, CellsShowTheFactsOfEachRow) {
    showAllColumns();
    // The name pattern turns into bold markup in the Name cell, matched without regard to case, so
    // "Makefile" shows "<b>Ma</b>".
    request.includeName = QStringLiteral("ma");
    const QString docs = root + QStringLiteral("/docs");
    QDir().mkpath(docs);
    addFound(docs);
    // The second argument is the count that the Matches cell shows for this row.
    addFound(writeFile(QStringLiteral("docs/small.txt"), 999), 3);
    addFound(writeFile(QStringLiteral("docs/big.bin"), 1048576));
    addFound(writeFile(QStringLiteral("docs/sub/archive.tar.GZ"), 10));
    addFound(writeFile(QStringLiteral("docs/.profile")));
    addFound(writeFile(QStringLiteral("Makefile")));
    // This file is found with 5000 bytes and then deleted, so its row points at nothing. It must
    // show "0 B" and empty dates rather than its old facts.
    const QString gone = writeFile(QStringLiteral("gone.txt"), 5000);
    addFound(gone);
    QFile::remove(gone);
    makeTable();
    table->appendNewRows();
    // Seven rows: the folder plus six files.
    ASSERT_EQ(model()->rowCount(), 7);

    const struct {
        const char* name;
        const char* path;
        const char* size;
        const char* type;
        const char* matches;
    } expected[] = {
        {"docs", "/", "", "", ""}, // a folder directly in the include folder shows that folder
        {"s<b>ma</b>ll.txt", "docs", "999 B", "text/plain", "3"},
        {"big.bin", "docs", "1,024 KB", "bin", ""}, // a type the MIME database only calls "data"
        {"archive.tar.GZ", "docs/sub", "10 B", "application/x-compressed-tar", ""},
        {".profile", "docs", "0 B", "profile", ""},
        {"<b>Ma</b>kefile", "/", "0 B", "text/x-makefile", ""},
        {"gone.txt", "/", "0 B", "text/plain", ""}, // a file gone since: no size, no times
    };
    // Type: the MIME database's description of the type the name says (see FileTypeTextTest).
    const auto typeText = [](const QString& type) {
        // Expected types that contain a slash are MIME names, and they are compared through the
        // database's localized comment, so the test holds in any language. Other expected types,
        // such as "bin", are compared as written.
        return type.contains(QLatin1Char('/')) ? QMimeDatabase().mimeTypeForName(type).comment() : type;
    };
    for (int row = 0; row < 7; ++row) {
        const auto& e = expected[row];
        SCOPED_TRACE(row);
        EXPECT_EQ(cell(row, Name), QString::fromUtf8(e.name));
        const QString path = QString::fromUtf8(e.path);
        // In the table, "/" marks a row directly in the root, whose Path cell shows the whole root
        // path. Every other expected path is relative to the root.
        EXPECT_EQ(cell(row, Path), path == QLatin1String("/") ? root : path);
        EXPECT_EQ(cell(row, Size), QString::fromUtf8(e.size));
        EXPECT_EQ(cell(row, Type), typeText(QString::fromUtf8(e.type)));
        EXPECT_EQ(cell(row, Matches), QString::fromUtf8(e.matches));
        // Only row 6, the deleted file, has empty Modified and Created cells.
        EXPECT_EQ(cell(row, Modified).isEmpty(), row == 6);
        EXPECT_EQ(cell(row, Created).isEmpty(), row == 6);
    }
    // The edit role gives the bare name without match markup, so a rename starts from the real
    // file name.
    EXPECT_EQ(model()->data(model()->index(1, model()->columnOfKind(Name)), Qt::EditRole).toString(),
              QStringLiteral("small.txt"));
    // The folder row still carries an icon in the decoration role.
    EXPECT_TRUE(model()->data(model()->index(0, model()->columnOfKind(Name)), Qt::DecorationRole).isValid());
}

// A row in the root has the folder "/"; joining folder and name by hand gave "//x".
TEST_F(FileTableTest, RowsInTheRootHaveSingleSlashPaths) {
    // Items go straight into the store with the folder "/", and the include folder is also "/".
    // relativeFolder then gives "/" for them, as the text cases above show.
    results.addFile(QStringLiteral("vmlinuz"), QStringLiteral("/"), 0);
    results.addDir(QStringLiteral("etc"), QStringLiteral("/"));
    request.includePath = QStringList{QStringLiteral("/")};
    makeTable();
    table->appendNewRows();
    // The folder row comes first although it was added after the file.
    EXPECT_EQ(tableRows(), (QStringList{"/etc", "/vmlinuz"}));
    EXPECT_EQ(cell(0, Path), QStringLiteral("/"));
    select({0, 1});
    // The caller owns the QMimeData that mimeData returns, so it is wrapped to be deleted.
    const std::unique_ptr<QMimeData> data(model()->mimeData(view->selectionModel()->selectedIndexes()));
    EXPECT_EQ(data->urls(),
              (QList<QUrl>{QUrl(QStringLiteral("file:///etc")), QUrl(QStringLiteral("file:///vmlinuz"))}));
}

TEST_F(FileTableTest, DraggedFilesKeepAwkwardNames) {
    // The names hold a space, a percent sign, a hash, non-ASCII letters and a newline. Each must
    // come back unchanged from QUrl::toLocalFile.
    const QStringList names{"with space.txt", "100%.txt", "#hash", "ünïcödé ✓", "line\nbreak"};
    for (const QString& name : names)
        addFound(writeFile(name));
    makeTable();
    table->appendNewRows();
    // All rows are selected, and the URLs must come out in row order.
    view->selectAll();
    const std::unique_ptr<QMimeData> data(model()->mimeData(view->selectionModel()->selectedIndexes()));
    QStringList dragged;
    for (const QUrl& url : data->urls())
        dragged.append(url.toLocalFile());
    QStringList expected;
    for (const QString& name : names)
        expected.append(root + QLatin1Char('/') + name);
    EXPECT_EQ(dragged, expected);
}

// Under the "all" filter the engine appends folders behind the folders, which moves every file row
// of the store; the table used to append rows at its end only, so between refreshes (and after
// them) its rows named the neighbours of what they showed, and rename, remove and open hit the
// wrong files.
TEST_F(FileTableTest, FoldersFoundDuringASearchLeaveEveryRowNamingItsItem) {
    // Two folders and three files. Only A, x and y are found before the table is built; B and z
    // are found later.
    const QString a = root + QStringLiteral("/A");
    const QString b = root + QStringLiteral("/B");
    QDir().mkpath(a);
    QDir().mkpath(b);
    const QString x = writeFile(QStringLiteral("x"));
    const QString y = writeFile(QStringLiteral("y"));
    const QString z = writeFile(QStringLiteral("z"));
    addFound(a);
    addFound(x);
    addFound(y);
    makeTable();
    table->appendNewRows();
    ASSERT_EQ(tableRows(), (QStringList{a, x, y}));
    EXPECT_EQ(cell(1, Name), QStringLiteral("x"));

    // After B and z are added, the store holds A, B, x, y, z. Store index 1 is now B, while the
    // table's row 1 still shows x.
    addFound(b); // the search goes on: the store's file rows move down
    addFound(z);
    // Until appendNewRows runs again, the table keeps its three rows, each still bound to the item
    // it showed.
    EXPECT_EQ(tableRows(), (QStringList{a, x, y}));
    EXPECT_EQ(cell(2, Name), QStringLiteral("y"));

    // Opening row 1 must reach the shell with x's URL, not that of B, which now sits at store
    // index 1.
    table->openFile(model()->index(1, 0));
    ASSERT_EQ(shell.callsOf("openUrl").size(), 1);
    EXPECT_EQ(shell.callsOf("openUrl").at(0).arguments, QStringList{QUrl::fromLocalFile(x).toString()});

    // Renaming through setData on column 0 renames the file on disk and updates that row's item in
    // the store.
    ASSERT_TRUE(model()->setData(model()->index(2, 0), QStringLiteral("y2")));
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/y2")));
    EXPECT_EQ(cell(2, Name), QStringLiteral("y2"));
    // Removing row 1 drops x from both the table and the store.
    view->removeRows({1});
    EXPECT_EQ(tableRows(), (QStringList{a, root + "/y2"}));

    // This refresh merges B and z in at their store positions rather than at the end, giving A, B,
    // y2, z.
    table->appendNewRows();
    EXPECT_EQ(tableRows(), (QStringList{a, b, root + "/y2", z}));
    EXPECT_EQ(tableRows(), storeRows());
    EXPECT_EQ(cell(1, Name), QStringLiteral("B"));
    EXPECT_EQ(cell(3, Name), QStringLiteral("z"));
}

// Regression: after a delete the page previewed the row that took the current row's place while
// no row was selected, so Delete or Copy pressed next did nothing; and the row above became
// current, where a file manager goes on with the next one.
TEST_F(FileTableTest, RowThatTakesTheRemovedCurrentRowsPlaceIsSelected) {
    // Five files are found; row 2 is made current and selected, then removed.
    QStringList paths;
    for (int i = 0; i < 5; ++i) {
        paths.append(writeFile(QStringLiteral("f%1").arg(i)));
        addFound(paths.last());
    }
    makeTable();
    table->appendNewRows();
    // Records the path that each fileSelected announcement carries.
    QSignalSpy selected(table.get(), &FileTable::fileSelected);
    view->setCurrentIndex(model()->index(2, 0));
    select({2});
    table->removeSelectedRows();
    ASSERT_TRUE(view->currentIndex().isValid());
    const QString shown = pathOfRow(view->currentIndex().row());
    // After the removal, row 2 holds f3, the old row 3. It is current, selected and announced.
    EXPECT_EQ(shown, paths.at(3)); // the next row, not the one above
    EXPECT_EQ(view->currentIndex().row(), 2);
    EXPECT_EQ(view->selectedFiles(), QStringList{shown});
    ASSERT_FALSE(selected.isEmpty());
    EXPECT_EQ(selected.last().at(0).toString(), shown);

    // Of several selected rows, those that stay (a file the trash refused) keep the selection.
    view->setCurrentIndex(model()->index(0, 0));
    // Rows 0 and 1 are selected, but only row 0 is removed, as when the trash refuses a file. The
    // old row 1 moves up to row 0 and stays selected.
    select({0, 1});
    view->removeRows({0});
    EXPECT_EQ(view->selectedRows(), QList<int>{0});
}

// Ten files; two rows out of order are removed, then all the rest.
TEST_F(FileTableTest, RemovedRowsLeaveTableAndStoreTogether) {
    QStringList paths;
    for (int i = 0; i < 10; ++i) {
        paths.append(writeFile(QStringLiteral("f%1").arg(i)));
        addFound(paths.last());
    }
    makeTable();
    table->appendNewRows();
    QSignalSpy removed(table.get(), &FileTable::fileRemoved);
    QSignalSpy selected(table.get(), &FileTable::fileSelected);

    view->setCurrentIndex(model()->index(3, 0));
    select({7, 3});
    // Clears the spy so that it holds only the announcements made while the rows are removed.
    selected.clear();
    // selectedRows keeps the order of selection, 7 then 3.
    EXPECT_EQ(view->selectedRows(), (QList<int>{7, 3}));
    table->removeSelectedRows();
    ASSERT_EQ(removed.count(), 1);
    // One fileRemoved signal carries the removed rows in ascending order, 3 then 7, whatever the
    // selection order was.
    EXPECT_EQ(removed.at(0).at(0).value<QList<int>>(), (QList<int>{3, 7}));
    EXPECT_EQ(model()->rowCount(), 8);
    EXPECT_EQ(tableRows(), storeRows());
    // The remaining rows are f0 to f2, f4 to f6, f8 and f9, so row 6 is f8.
    EXPECT_EQ(pathOfRow(6), paths.at(8));
    EXPECT_EQ(cell(6, Name), QStringLiteral("f8"));
    // Every row announced while the rows went named the item the table showed there.
    for (const QList<QVariant>& announced : selected)
        EXPECT_TRUE(storeRows().contains(announced.at(0).toString()))
            << announced.at(0).toString().toStdString();
    // No announcement is required here; when there is one, the last must name the current row.
    if (!selected.isEmpty()) {
        EXPECT_EQ(selected.last().at(0).toString(), pathOfRow(view->currentIndex().row()));
    }

    // Removing all eight remaining rows empties both the table and the store.
    table->removeRows({0, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_TRUE(table->isEmpty());
    EXPECT_EQ(results.count(), 0);
}

// Each refused name must leave the file, its store path, its cell and the directory untouched,
// with exactly one warning. The names are: empty, ".", "..", a path with a separator, "/", a name
// holding NUL, the name of an existing file, and the name of a dangling link.
TEST_F(FileTableTest, RenameRefusesNamesThatAreNoPlainNewName) {
    const QString file = writeFile(QStringLiteral("file.txt"), 3);
    writeFile(QStringLiteral("exists.txt"));
    // The link points at a file that does not exist. QFileInfo::exists reports false for such a
    // link, yet its name is taken.
    QFile::link(root + QStringLiteral("/nowhere"), root + QStringLiteral("/dangling"));
    addFound(file);
    makeTable();
    table->appendNewRows();
    // QDir::System is in the filter so the listing also counts the broken link, and QDir::Hidden
    // so it counts hidden entries.
    const QStringList before =
        QDir(root).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);

    const QString refused[] = {
        "", ".", "..", "a/b", "/", QStringLiteral("a") + QChar(0) + "b", "exists.txt", "dangling"};
    for (const QString& name : refused) {
        SCOPED_TRACE(name.toStdString());
        // Clears the recorded calls so each refused name is checked for exactly one warning.
        shell.calls.clear();
        model()->setData(model()->index(0, 0), name);
        // The warning's second argument, its message, must not be empty.
        ASSERT_EQ(shell.callsOf("warn").size(), 1);
        EXPECT_FALSE(shell.callsOf("warn").at(0).arguments.at(1).isEmpty());
        EXPECT_EQ(results.fullPath(0), file);
        EXPECT_EQ(cell(0, Name), QStringLiteral("file.txt"));
    }
    EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
              before);
    // The existing file keeps its zero size, so it was not overwritten.
    EXPECT_EQ(QFileInfo(root + QStringLiteral("/exists.txt")).size(), 0);

    shell.calls.clear();
    // Setting the current name again must add no warning, which the check on the warnings below
    // confirms.
    model()->setData(model()->index(0, 0), QStringLiteral("file.txt")); // unchanged: nothing to do
    model()->setData(model()->index(0, 0), QStringLiteral("new name.txt"));
    EXPECT_TRUE(shell.callsOf("warn").isEmpty());
    // The renamed file still holds the three bytes it was written with.
    EXPECT_EQ(QFileInfo(root + QStringLiteral("/new name.txt")).size(), 3);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(results.fullPath(0), root + QStringLiteral("/new name.txt"));
    EXPECT_EQ(cell(0, Name), QStringLiteral("new name.txt"));
}

// Renaming a symlink moves the link itself: link2 points at the same target, the target keeps its
// seven bytes, and nothing is left at the old name.
TEST_F(FileTableTest, RenamingALinkRenamesTheLinkNotItsTarget) {
    const QString target = writeFile(QStringLiteral("target.txt"), 7);
    const QString link = root + QStringLiteral("/link");
    ASSERT_TRUE(QFile::link(target, link));
    addFound(link);
    makeTable();
    table->appendNewRows();
    model()->setData(model()->index(0, 0), QStringLiteral("link2"));
    EXPECT_TRUE(shell.callsOf("warn").isEmpty());
    EXPECT_EQ(QFileInfo(root + QStringLiteral("/link2")).symLinkTarget(), target);
    EXPECT_EQ(QFileInfo(target).size(), 7);
    // isSymLink is checked as well as exists, so a link left behind at the old name counts even if
    // it no longer resolves.
    EXPECT_FALSE(QFileInfo(link).exists() || QFileInfo(link).isSymLink());
}

// Checks hiding and showing columns through the menu and through toggleColumn, that delegates
// follow the column kinds, and that saving stores the header's visual order.
TEST_F(FileTableTest, ColumnsShownAndHiddenKeepTheirDelegatesAndAreStored) {
    makeTable();
    // These are the default columns when no layout is stored.
    EXPECT_EQ(model()->shownKinds(), (QList<int>{Name, Path, Size, Modified, Type}));
    auto delegateOf = [this](int kind) { return view->itemDelegateForColumn(model()->columnOfKind(kind)); };

    // The recording shell picks the menu action titled "Path", which hides that column.
    shell.chooseAction = RecordingDesktopShell::choose(QStringLiteral("Path"));
    table->showColumnsMenu(QPoint(5, 5));
    ASSERT_EQ(shell.callsOf("execMenu").size(), 1);
    // The menu lists all eight kinds in a fixed order, shown or not.
    EXPECT_EQ(
        shell.callsOf("execMenu").at(0).arguments,
        (QStringList{"Name", "Path", "Size", "Created", "Modified", "Last Accessed", "Type", "Matches"}));
    EXPECT_EQ(model()->shownKinds(), (QList<int>{Name, Size, Modified, Type}));
    // Delegates belong to kinds, not positions: once Path is gone, its delegate does not stay on
    // column 1.
    EXPECT_EQ(view->itemDelegateForColumn(1), nullptr); // Size took the Path column's place
    // Showing a hidden kind again appends it at the end, with its own delegate.
    table->toggleColumn(Path);
    EXPECT_EQ(model()->shownKinds(), (QList<int>{Name, Size, Modified, Type, Path}));
    EXPECT_NE(qobject_cast<PathItemDelegate*>(delegateOf(Path)), nullptr);
    // Hiding and showing Name again moves it to the last column, column 4, and its delegate moves
    // with it.
    table->toggleColumn(Name);
    table->toggleColumn(Name);
    EXPECT_EQ(model()->columnOfKind(Name), 4);
    EXPECT_NE(qobject_cast<FileTableItemDelegate*>(delegateOf(Name)), nullptr);
    EXPECT_EQ(view->itemDelegateForColumn(0), nullptr);
    EXPECT_FALSE(table->isMatchesColumnVisible());
    table->toggleColumn(Matches);
    EXPECT_TRUE(table->isMatchesColumnVisible());

    // Kinds are now Size, Modified, Type, Path, Name, Matches. Moving logical section 5 to visual
    // position 0 puts Matches first on screen.
    view->horizontalHeader()->moveSection(5, 0); // Matches first
    view->setColumnWidth(model()->columnOfKind(Size), 77);
    // Saving stores kinds and widths in visual order, so Size, visually second, has its 77 at
    // index 1.
    table->saveColumns();
    EXPECT_EQ(Settings::instance()->fileColumnTypes(),
              (QList<int>{Matches, Size, Modified, Type, Path, Name}));
    EXPECT_EQ(Settings::instance()->fileColumnWidths().at(1), 77);
}

TEST_F(FileTableTest, StoredColumnLayoutIsReadBackAndCleaned) {
    // Widths [200, 100] with five columns: the others keep their default widths; the second,
    // Path, takes the room the others leave whatever its width.
    makeTable();
    // Column 2 is Size in the default layout.
    const int sizeWidth = view->columnWidth(2);
    EXPECT_GE(sizeWidth, FileTableView::defaultColumnWidth(Size));
    // Only two widths are given for five columns. Column 0 takes 200, while column 1, Path, is set
    // to stretch instead of taking 100.
    view->setColumnWidths({200, 100});
    EXPECT_EQ(view->columnWidth(0), 200);
    EXPECT_EQ(view->horizontalHeader()->sectionResizeMode(1), QHeaderView::Stretch);
    EXPECT_EQ(view->columnWidth(2), sizeWidth);
    // Destroys the table so the next makeTable reads the stored layout afresh.
    table.reset();

    // Unknown kinds and repeats in the file are left out, with their widths.
    Settings::instance()->setFileColumns(
        {{Type, 50}, {42, 10}, {Name, 0}, {Type, 60}, {-1, 5}, {Matches, 90}});
    // Of the stored pairs, 42 and -1 are not kinds and the second Type repeats, so Type 50, Name 0
    // and Matches 90 remain. A width of 0 gives Name its default width.
    makeTable();
    EXPECT_EQ(model()->shownKinds(), (QList<int>{Type, Name, Matches}));
    EXPECT_EQ(view->columnWidth(0), 50);
    EXPECT_EQ(view->columnWidth(1), FileTableView::defaultColumnWidth(Name));
    EXPECT_GE(view->columnWidth(2), 90); // the last column takes the room left
}

// Path stretches to fill the viewport while the other columns keep their widths, and saving
// without changes by the user stores nothing.
TEST_F(FileTableTest, PathTakesTheRoomLeftAndOnlyTheUsersWidthsAreKept) {
    makeTable();
    QHeaderView* header = view->horizontalHeader();
    const int path = model()->columnOfKind(Path);
    // True once the header's sections together span the viewport, that is, once layout has
    // settled.
    const auto fills = [this, header] { return header->length() == view->viewport()->width(); };
    EXPECT_TRUE(QTest::qWaitFor(fills, 5000)) << header->length() << " " << view->viewport()->width();
    const int narrow = view->columnWidth(path);
    const int sizeWidth = view->columnWidth(model()->columnOfKind(Size));
    // After widening the window, only Path grows: Size keeps its width and Type its default.
    window.resize(1300, 500);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fills() && view->columnWidth(path) > narrow; }, 5000));
    EXPECT_EQ(view->columnWidth(model()->columnOfKind(Size)), sizeWidth);
    EXPECT_EQ(view->columnWidth(model()->columnOfKind(Type)), FileTableView::defaultColumnWidth(Type));

    // The widths the header gave the stretching column are not stored as the user's.
    table->saveColumns();
    // The stretched Path width is no change by the user, so no layout is stored at all.
    EXPECT_EQ(Settings::instance()->fileColumnTypes(), QList<int>());
    // After a width set by the user, the whole layout is stored, with Size's 95 at index 2.
    view->setColumnWidth(model()->columnOfKind(Size), 95);
    table->saveColumns();
    EXPECT_EQ(Settings::instance()->fileColumnTypes(), (QList<int>{Name, Path, Size, Modified, Type}));
    EXPECT_EQ(Settings::instance()->fileColumnWidths().at(2), 95);
}

TEST_F(FileTableTest, OpeningGoesToTheShellOrToTheCompanion) {
    QStringList paths;
    for (const char* name : {"one", "two", "three"}) {
        paths.append(writeFile(QString::fromUtf8(name)));
        addFound(paths.last());
    }
    makeTable();
    table->appendNewRows();
    view->setFocus();

    const QPoint onSecondRow = view->visualRect(model()->index(1, 1)).center();
    // The single click lands first, as in a real double click, so the double click follows a click
    // on the same row.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, onSecondRow); // the first click of the two
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, onSecondRow);
    // The double click opens that row's file once through the shell.
    ASSERT_EQ(shell.callsOf("openUrl").size(), 1);
    EXPECT_EQ(shell.callsOf("openUrl").at(0).arguments.at(0), QUrl::fromLocalFile(paths.at(1)).toString());

    shell.calls.clear();
    // Three rows are selected, but Return opens one file, the one at row 2.
    select({2, 0, 1});
    QTest::keyClick(view, Qt::Key_Enter, Qt::KeypadModifier); // the keypad's Enter opens nothing
    EXPECT_TRUE(shell.callsOf("openUrl").isEmpty());
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_EQ(shell.callsOf("openUrl").size(), 1);
    EXPECT_EQ(shell.callsOf("openUrl").at(0).arguments.at(0), QUrl::fromLocalFile(paths.at(2)).toString());

    // An elevated instance hands every file to its companion.
    QStringList handedOver;
    // The companion hook is set on ResultFileOpener, not on this table. The test's hook checks
    // that the owner is the window and records each path.
    ResultFileOpener::setCompanionHandOver([&](const QString& path, QWidget* owner) {
        EXPECT_EQ(owner, &window);
        handedOver.append(path);
        return true;
    });
    shell.calls.clear();
    QTest::keyClick(view, Qt::Key_Return);
    table->openFile(model()->index(0, 0));
    // Clears the hook at once so later cases open files through the shell again.
    ResultFileOpener::setCompanionHandOver({});
    EXPECT_EQ(handedOver, (QStringList{paths.at(2), paths.at(0)}));
    EXPECT_TRUE(shell.callsOf("openUrl").isEmpty());
}

// A right-click with no selection shows no menu. Deleting two rows while the trash refuses one
// removes only the row of the file that went.
TEST_F(FileTableTest, RightClickMenuDropsTheRowsOfFilesItDeleted) {
    QStringList paths;
    for (const char* name : {"keep", "trash-me", "refused"}) {
        paths.append(writeFile(QString::fromUtf8(name)));
        addFound(paths.last());
    }
    makeTable();
    table->appendNewRows();
    const QPoint onRow = view->visualRect(model()->index(1, 1)).center();

    view->clearSelection();
    // Releases the right button near the bottom-left of the viewport while nothing is selected.
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, QPoint(5, view->viewport()->height() - 5));
    EXPECT_TRUE(shell.callsOf("execMenu").isEmpty()); // nothing selected: no menu

    select({1, 2});
    // The recording shell refuses to trash the third file.
    shell.trashRefuses.insert(paths.at(2));
    // The shell picks the "&Delete" action from the next menu.
    shell.chooseAction = RecordingDesktopShell::choose(QStringLiteral("&Delete"));
    QSignalSpy removed(table.get(), &FileTable::fileRemoved);
    QTest::mouseRelease(view->viewport(), Qt::RightButton, Qt::ControlModifier, onRow);
    ASSERT_EQ(shell.callsOf("execMenu").size(), 1);
    ASSERT_EQ(removed.count(), 1);
    // Only row 1, whose file went to the trash, is announced and removed; the refused file keeps
    // its row.
    EXPECT_EQ(removed.at(0).at(0).value<QList<int>>(), QList<int>{1});
    EXPECT_EQ(tableRows(), (QStringList{paths.at(0), paths.at(2)}));
    EXPECT_EQ(storeRows(), tableRows());
}

// The Name cell draws its HTML after the icon, cut at the cell's edge; selected rows of an active
// view in the highlighted text colour.
TEST_F(FileTableTest, NameCellsAreDrawnAfterTheIconWithinTheCell) {
    // A narrow Name column of 120 with a wide Path column of 300, and a name long enough to run
    // past its cell.
    Settings::instance()->setFileColumns({{Name, 120}, {Path, 300}});
    request.includeName = QStringLiteral("W");
    addFound(writeFile(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW.txt")));
    addFound(writeFile(QStringLiteral("second")));
    makeTable();
    table->appendNewRows();
    // The window is made active and awaited so that the selection is drawn with active colours.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    select({0, 1});
    view->setFocus();

    // A magenta fill first, so pixels the view does not paint are not taken for text of the
    // palette's colours.
    QImage image(view->viewport()->size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    view->viewport()->render(&image);
    const QRect nameCell = view->visualRect(model()->index(0, 0));
    const QColor highlightedText = view->palette().color(QPalette::Active, QPalette::HighlightedText);
    int textPixels = 0;
    int firstTextX = nameCell.right();
    // Counts the pixels in the Name cell drawn in the active highlighted-text colour and finds the
    // leftmost one.
    for (int x = nameCell.left(); x <= nameCell.right(); ++x) {
        for (int y = nameCell.top(); y <= nameCell.bottom(); ++y) {
            if (image.pixelColor(x, y) == highlightedText) {
                ++textPixels;
                firstTextX = std::min(firstTextX, x);
            }
        }
    }
    EXPECT_GT(textPixels, 20);
    // The leftmost text pixel must lie at least one icon width into the cell, so the text starts
    // after the icon.
    EXPECT_GE(firstTextX, nameCell.left() + view->iconSize().width());
    // Without the focus the selection keeps the style's inactive colours, text included.
    view->clearFocus();
    // Renders again without focus and counts pixels in the inactive highlighted-text colour.
    QImage unfocused(view->viewport()->size(), QImage::Format_ARGB32);
    view->viewport()->render(&unfocused);
    const QColor inactiveText = view->palette().color(QPalette::Inactive, QPalette::HighlightedText);
    int inactivePixels = 0;
    for (int x = nameCell.left(); x <= nameCell.right(); ++x) {
        for (int y = nameCell.top(); y <= nameCell.bottom(); ++y)
            inactivePixels += unfocused.pixelColor(x, y) == inactiveText ? 1 : 0;
    }
    EXPECT_GT(inactivePixels, 20);
    // The long name stays in its cell: the Path cells of both rows (same folder, both selected)
    // look alike.
    const QRect firstPath = view->visualRect(model()->index(0, 1));
    const QRect secondPath = view->visualRect(model()->index(1, 1));
    // Both rows are selected and in the same folder, so their Path cells must render to identical
    // pixels. Any of the long name spilling into the first row's Path cell would make them differ.
    EXPECT_EQ(image.copy(firstPath), image.copy(secondPath));
}

TEST_F(FileTableTest, F2EditsTheNameOfTheCurrentRowAndReturnCommitsIt) {
    addFound(writeFile(QStringLiteral("old.txt")));
    makeTable();
    table->appendNewRows();
    view->setFocus();
    // The current index is on the Size column, yet F2 must still open the Name editor.
    view->setCurrentIndex(model()->index(0, model()->columnOfKind(Size)));
    QTest::keyClick(view, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("old.txt"));
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("new.txt"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor's Return commits by a queued call
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/new.txt")));
    EXPECT_EQ(pathOfRow(0), root + QStringLiteral("/new.txt"));
    // The Return that committed the edit must not also open the file.
    EXPECT_TRUE(shell.callsOf("openUrl").isEmpty()); // Return went to the editor only
}

namespace {

// A language in which every column title reads "<title>!".
class ExclaimingTitles : public QTranslator {
public:
    // Returns the source text with "!" for the column titles' context, and a null string for any
    // other context, which means no translation there.
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        return QLatin1String(context) == QLatin1String("FileTableColumns")
                   ? QString::fromUtf8(sourceText) + '!'
                   : QString();
    }
    // Reports content, since this translator loads no file.
    bool isEmpty() const override { return false; }
};

// A language whose Size title is far longer than the English one.
class LongSizeTitle : public QTranslator {
public:
    // Translates only the Size title, into a text far wider than the default Size width.
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        return QLatin1String(context) == QLatin1String("FileTableColumns") &&
                       QLatin1String(sourceText) == "Size"
                   ? QStringLiteral("Dimensione del file in kilobyte")
                   : QString();
    }
    // Reports content, since this translator loads no file.
    bool isEmpty() const override { return false; }
};

} // namespace

TEST_F(FileTableTest, DefaultWidthsHoldTheTranslatedTitlesWhole) {
    LongSizeTitle translator;
    QApplication::installTranslator(&translator);
    const auto remove = qScopeGuard([&translator] { QApplication::removeTranslator(&translator); });
    makeTable();
    // Size's column index, taken from the default layout.
    const int size = model()->columnOfKind(Size);
    ASSERT_EQ(model()->headerData(size, Qt::Horizontal).toString(),
              QStringLiteral("Dimensione del file in kilobyte"));
    // The pixel width of the translated Size title in the view's font.
    const int needs =
        view->fontMetrics().horizontalAdvance(QStringLiteral("Dimensione del file in kilobyte"));
    EXPECT_GT(view->columnWidth(size), needs);
    // Ensures the title really is wider than the default width, so the first check tests widening.
    EXPECT_GT(needs, FileTableView::defaultColumnWidth(Size)); // the fixture shows the fault
    // A stored width that would cut the title (stored in another language) is widened; a wider
    // one is the user's and stays.
    for (const int stored : {50, 600}) {
        // Rebuilds the table from a stored layout with Size first, so Size is column 0.
        table.reset();
        Settings::instance()->setFileColumns({{Size, stored}, {Name, 0}});
        makeTable();
        // A stored 50 is widened past the title's width; a stored 600 is kept as it is.
        EXPECT_GT(view->columnWidth(0), needs) << stored;
        if (stored > needs) {
            EXPECT_EQ(view->columnWidth(0), stored);
        }
    }
}

TEST_F(FileTableTest, ColumnTitlesFollowALanguageChange) {
    makeTable();
    // QSignalSpy needs Qt::Orientation registered to record headerDataChanged's first argument.
    qRegisterMetaType<Qt::Orientation>();
    QSignalSpy titles(model(), &QAbstractItemModel::headerDataChanged);
    ExclaimingTitles translator;
    QApplication::installTranslator(&translator);
    // Retranslating emits a single headerDataChanged.
    table->retranslate();
    QApplication::removeTranslator(&translator);
    EXPECT_EQ(titles.count(), 1);
    ExclaimingTitles again;
    // Titles are translated when read, so the title returned now follows the translator installed
    // at that moment.
    QApplication::installTranslator(&again);
    EXPECT_EQ(model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name!"));
    QApplication::removeTranslator(&again);
}

// Regression: after a language change the rows already shown kept their Type in the old language
// (the row cache holds it). Every translated cell text of a shown row follows the change: the
// MIME database's description, the size's separators, the count of matches; the view hears of it.
TEST_F(FileTableTest, ShownRowsFollowALanguageChange) {
    // Row cells that depend on the language, namely Type, Size and Matches, must change with the
    // locale after retranslate.
    showAllColumns();
    // 1234567 bytes with 1234 matches. 1234567 / 1024 = 1205.6, which shows as "1,205 KB", so
    // kilobytes are cut, not rounded.
    addFound(writeFile(QStringLiteral("notes.txt"), 1234567), 1234);
    makeTable();
    table->appendNewRows();
    // Keeps the default locale and puts it back on any exit from the test body.
    const QLocale before;
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale(QLocale::English));
    table->retranslate();
    const QString english = cell(0, Type);
    EXPECT_EQ(english, QStringLiteral("plain text document"));
    EXPECT_EQ(cell(0, Size), QStringLiteral("1,205 KB"));
    EXPECT_EQ(cell(0, Matches), QStringLiteral("1,234"));

    // Records only the change notices from the German retranslate onward.
    QSignalSpy changed(model(), &QAbstractItemModel::dataChanged);
    QLocale::setDefault(QLocale(QLocale::German)); // as the window does with the translations
    table->retranslate();
    // One dataChanged covers the whole shown row, from column 0 to the last column.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex(), model()->index(0, 0));
    EXPECT_EQ(changed.at(0).at(1).toModelIndex(), model()->index(0, model()->columnCount() - 1));
    const QString german = QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment();
    // Unless the MIME database has a German description that differs from the English one, the
    // Type check below would prove nothing.
    ASSERT_NE(german, english) << "the fixture needs the MIME database's German texts";
    EXPECT_EQ(cell(0, Type), german);
    EXPECT_EQ(cell(0, Size), QStringLiteral("1.205 KB"));
    EXPECT_EQ(cell(0, Matches), QStringLiteral("1.234"));
}

// The engine front walks a tree on its own thread while the table refreshes and paints, as the
// page drives it; at the end every row names the store's item at that row.
TEST_F(FileTableTest, RowsOfARealSearchAreShownWhileTheEngineAppendsThem) {
    // 40 folders, each with a "sub" folder of 50 files: 2000 files in all.
    for (int folder = 0; folder < 40; ++folder) {
        for (int file = 0; file < 50; ++file)
            writeFile(QStringLiteral("d%1/sub/f%2.txt").arg(folder).arg(file));
    }
    // A real engine whose working folder is a "tmp" folder in the temporary directory.
    FileSearcher engine(dir.path() + QStringLiteral("/tmp"), 0);
    engine.init(IndexingSettings(), ContentSearchSettings());
    QSignalSpy finished(&engine, &FileSearcher::findFinished);
    request.includeName = QStringLiteral("1");
    makeTable();
    // Starts the search on the engine's own thread; the loop below drives the table while rows
    // arrive.
    engine.find(&request, &results);
    int refreshes = 0;
    // Until the engine reports it has finished, each pass pulls new rows into the table, paints
    // them and lets events run.
    while (finished.isEmpty()) {
        table->appendNewRows();
        view->viewport()->repaint();
        ++refreshes;
        QTest::qWait(1);
    }
    // A last pass picks up the rows added after the final loop pass, and resort puts all rows in
    // sorted order.
    table->appendNewRows();
    table->resort();
    EXPECT_GT(refreshes, 0);
    EXPECT_EQ(model()->rowCount(), results.count());
    EXPECT_EQ(tableRows(), storeRows());
    // The 13 folders d1, d10-d19, d21, d31, then the 14 files of each "sub" with a "1" in their
    // names, sorted by name.
    EXPECT_EQ(model()->rowCount(), 13 + 40 * 14);
    // Folder names that hold "1": d1, d10 to d19, d21 and d31, which makes 13. File names that
    // hold "1": f1, f10 to f19, f21, f31 and f41, which makes 14 per sub folder. The "sub" folders
    // do not match. Sorting by name puts d1 before d10, and the first file row, row 13, is f1.txt.
    EXPECT_EQ(cell(0, Name), QStringLiteral("d<b>1</b>"));
    EXPECT_EQ(cell(1, Name), QStringLiteral("d<b>1</b>0"));
    EXPECT_EQ(cell(13, Name), QStringLiteral("f<b>1</b>.txt"));
    EXPECT_TRUE(cell(13, Path).endsWith(QStringLiteral("/sub")));
}

TEST_F(FileTableTest, DatesFitTheirColumnsAsShownAtFirst) {
    const QString file = writeFile(QStringLiteral("dated"));
    QFile handle(file);
    ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
    // Sets a modification time with a two-digit day, month, hour and minute, so every field of the
    // date text is at full width.
    ASSERT_TRUE(
        handle.setFileTime(QDateTime(QDate(2024, 12, 28), QTime(23, 58)), QFileDevice::FileModificationTime));
    handle.close();
    addFound(file);
    makeTable();
    // Created is shown only after the table is built, so its width comes from toggling the column
    // on.
    table->toggleColumn(Created);
    table->appendNewRows();
    for (int kind : {Modified, Created}) {
        const QString text = cell(0, kind);
        ASSERT_FALSE(text.isEmpty());
        // Each date text must fit in its column with more than 6 pixels to spare.
        EXPECT_LT(view->fontMetrics().horizontalAdvance(text),
                  view->columnWidth(model()->columnOfKind(kind)) - 6)
            << text.toStdString();
    }
}

// Fault: hiding every column left a header of height 0, whose column menu could not be opened
// again. The last shown column stays, and it (as any last column) takes the room the window has.
TEST_F(FileTableTest, TheLastShownColumnStaysAndStretches) {
    // Hiding every shown column keeps the last one, Type. It stays visible, stretches, and is the
    // only kind whose menu action is disabled.
    makeTable();
    QHeaderView* header = view->horizontalHeader();
    // True when the widths of all sections add up to the header's viewport width.
    const auto filled = [&] {
        int width = 0;
        for (int column = 0; column < model()->columnCount(); ++column)
            width += header->sectionSize(column);
        return width == header->viewport()->width();
    };
    EXPECT_TRUE(filled());
    const QList<int> shown = model()->shownKinds();
    // Name, Path, Size and Modified go, and the toggle for Type, the last column, leaves it shown.
    for (int kind : shown)
        table->toggleColumn(kind);
    ASSERT_EQ(model()->columnCount(), 1);
    EXPECT_EQ(model()->shownKinds(), QList<int>{Type});
    // The header keeps a height, so it can still be right-clicked.
    EXPECT_GT(header->height(), 0);
    EXPECT_TRUE(filled());
    // The menu is owned here and deleted at the end of the test.
    const std::unique_ptr<QMenu> menu(table->createColumnsMenu());
    // Each action's data holds its kind. Only Type's action is disabled, since hiding it would
    // leave no column.
    for (QAction* action : menu->actions())
        EXPECT_EQ(action->isEnabled(), action->data().toInt() != Type) << action->text().toStdString();
}

// baseNameLength counts what a rename selects first. For a file it is the part before the
// extension, and a known compound extension such as .tar.gz counts whole, in any case:
// "archive.tar.gz" gives 7. A leading dot, a name with no extension, a trailing dot and any folder
// name give the whole length: ".bashrc" gives 7, "trailing." gives 8 and "my.folder" gives 9.
TEST_F(FileTableTest, RenamingStartsWithTheBaseNameSelected) {
    const struct {
        const char* name;
        bool isDir;
        int selected;
    } cases[] = {
        {"report.final.txt", false, 12}, {"archive.tar.gz", false, 7}, {"archive.TAR.xz", false, 7},
        {".bashrc", false, 7},           {"Makefile", false, 8},       {"my.folder", true, 9},
        {"trailing.", false, 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileTableItemDelegate::baseNameLength(QString::fromUtf8(c.name), c.isDir), c.selected)
            << c.name;

    addFound(writeFile(QStringLiteral("report.final.txt")));
    makeTable();
    table->appendNewRows();
    view->setFocus();
    view->setCurrentIndex(model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // Polls until the editor shows "report.final" selected, rather than checking at once. Typing
    // then replaces just that part, leaving the extension in place.
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->selectedText() == QStringLiteral("report.final"); }));
    QTest::keyClicks(editor, QStringLiteral("summary"));
    EXPECT_EQ(editor->text(), QStringLiteral("summary.txt"));
}
