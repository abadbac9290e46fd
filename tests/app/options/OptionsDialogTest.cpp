/*
 * Drives the options dialog through the OptionsFixture world and checks what OK, Cancel and the
 * page controls leave behind: settings keys read back from the file, the autostart entry, the
 * scheduled task, the folder verb file, the skip rule file and the database folder. Each test
 * first sets the fixture fields the dialog reads through OptionsEnvironment (elevated, root,
 * drives, serials, counts, answers, elevatedRun). It then calls open(), changes controls found by
 * object name and presses OK. Every message the dialog shows is collected in messages, so most
 * tests also require either none or exactly one with a given text.
 */
#include "OptionsFixture.h"
#include "app/TestFiles.h"

#include "app/instances/TaskScheduler.h"
#include "app/options/OptionsPageFilters.h"
#include "workspace/pages/SearchFieldModel.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QSettings>

using namespace testfiles;

namespace {

// Adds accessors for the indexing page's two tables and its database path edit, plus storedFile(),
// which reads the settings file as a new start of the program would, not as the live singleton
// holds it.
class OptionsDialogTest : public OptionsFixture {
protected:
    // The settings file as the next start reads it.
    std::unique_ptr<QSettings> storedFile() {
        // Releasing the singleton before the file is opened lets the QSettings below see what the
        // dialog's OK left on disk.
        Settings::release();
        auto file = std::make_unique<QSettings>(path("settings.ini"), QSettings::IniFormat);
        // Recreated on the same path at once, because some tests call storedFile() only for this
        // step and then read through Settings::instance().
        Settings::instance(path("settings.ini"));
        return file;
    }
    QTableWidget* drivesTable() const { return child<QTableWidget>("tableWidget"); }
    QTableWidget* excludeTable() const { return child<QTableWidget>("excludeTable"); }
    QLineEdit* dbPathEdit() const { return child<QLineEdit>("dbPathLineEdit"); }
};

} // namespace

// Runs twice, with every option first on and then first off, so each box is checked both loading
// and saving in both directions.
TEST_F(OptionsDialogTest, GeneralPageLoadsAndSavesEveryOption) {
    QB_REQUIRE_ROOT();
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "all on at opening" : "all off at opening");
        Settings::instance()->setValue(RunInBackground, on);
        Settings::instance()->setValue(SaveAllTabs, on);
        // Auto-launch and the task are put in place outside the dialog, so the boxes must reflect
        // the machine's state and not only the settings file.
        ASSERT_TRUE(OptionsDialog::setAutoLaunch(on));
        // The ternary only chooses which TaskScheduler call makes the task match this pass.
        on ? TaskScheduler::createTask() : TaskScheduler::deleteTask();

        open();
        for (const char* name :
             {"autoLaunchCheckBox", "backgroundCheckBox", "skipUACCheckBox", "saveAllTabsCheckBox"}) {
            // Each box must show the opening state and is then flipped, so OK has to write the
            // opposite of every starting value.
            EXPECT_EQ(checkBox(name)->isChecked(), on) << name;
            checkBox(name)->setChecked(!on);
        }
        pressOk();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();

        // After OK, each option is checked where it lives: two settings keys, the desktop entry in
        // the fixture's autostart folder, the auto-launch query, the scheduled task and the skip
        // rule file.
        const auto stored = storedFile();
        EXPECT_EQ(stored->value("RunInBackground").toBool(), !on);
        EXPECT_EQ(stored->value("SaveAllTabs").toBool(), !on);
        EXPECT_EQ(QFile::exists(path("autostart/quillonbeck.desktop")), !on);
        EXPECT_EQ(OptionsDialog::isAutoLaunch(), !on);
        EXPECT_EQ(TaskScheduler::isTaskEnabled(), !on);
        EXPECT_EQ(QFile::exists(machine.ruleFile()), !on);
    }
}

TEST_F(OptionsDialogTest, SearchPageLoadsAndSaves) {
    // The columns follow the names below (encoding detection, binary skipping, built-in PDF); the
    // two rows are opposite, so each box starts once checked and once unchecked.
    const bool rows[][3] = {{true, false, true}, {false, true, false}};
    for (const auto& row : rows) {
        Settings::instance()->setValue(AutoDetectEncoding, row[0]);
        Settings::instance()->setValue(SkipBinary, row[1]);
        Settings::instance()->setValue(UseBuiltInPDF, row[2]);
        open(OptionsDialog::SearchPage);
        const char* names[] = {"detectEncodingCheckBox", "skipBinaryCheckBox", "usePDFcheckBox"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(checkBox(names[i])->isChecked(), row[i]) << names[i];
            checkBox(names[i])->setChecked(!row[i]);
        }
        pressOk();
        const auto stored = storedFile();
        EXPECT_EQ(stored->value("AutoDetectEncoding").toBool(), !row[0]);
        EXPECT_EQ(stored->value("SkipBinary").toBool(), !row[1]);
        EXPECT_EQ(stored->value("UseBuiltInPDF").toBool(), !row[2]);
    }
}

// The verb is changed only when its check box was changed: directly in an elevated process, else
// by an elevated copy of the program whose outcome is read back.
TEST_F(OptionsDialogTest, FolderVerbIsChangedOnlyWhenAskedAndReadBack) {
    // Says what the elevated copy does when run: Performs applies the switch it is given, Refused
    // reports a failed start, and DoesNothing reports a start but changes nothing.
    enum Runner { Performs, Refused, DoesNothing };
    struct Row {
        const char* name;
        bool elevated;
        bool root; // elevated as root, not as its user with the index's capabilities
        bool wasOn;
        bool checked;
        Runner runner;
        const char* expectedSwitch; // empty: no elevated run
        bool verbAfter;
        const char* message; // empty: none
    } rows[] = {
        {"root, turned on", true, true, false, true, Performs, "", true, ""},
        {"root, turned off", true, true, true, false, Performs, "", false, ""},
        {"root, left on", true, true, true, true, Performs, "", true, ""},
        {"elevated as its user, turned on", true, false, false, true, Performs, "-enable-shell-integration",
         true, ""},
        {"user, turned on", false, false, false, true, Performs, "-enable-shell-integration", true, ""},
        {"user, turned off, refused", false, false, true, false, Refused, "-disable-shell-integration", true,
         "could not be started with administrator permissions"},
        {"user, turned on, nothing happened", false, false, false, true, DoesNothing,
         "-enable-shell-integration", false, "could not be changed"},
        {"user, left off", false, false, false, false, Performs, "", false, ""},
    };
    // A hand-written entry planted when the verb starts on; comparing its bytes afterwards shows
    // whether the dialog rewrote or removed it.
    const QByteArray planted = "[Desktop Entry]\nName=Written by hand\nExec=/bin/true\n";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Per-row reset: dropping the engine makes open() build a new FileSearcher with or without
        // the index to match this row's elevation, and the recorded messages and runs start empty.
        elevated = row.elevated;
        root = row.root;
        engine.reset();
        messages.clear();
        elevatedRuns.clear();
        // Each row starts from a known verb state: no file, or the planted one when wasOn.
        QFile::remove(platform::DesktopIntegration::folderVerbFile());
        if (row.wasOn)
            writeFile(platform::DesktopIntegration::folderVerbFile(), planted);
        // The fixture records the program path itself and hands this lambda only the arguments, so
        // value(0) is the switch; returning false is what the dialog sees as a refused start.
        elevatedRun = [&row](const QStringList& arguments) {
            if (row.runner == Performs)
                OptionsDialog::setContextMenu(arguments.value(0) == "-enable-shell-integration");
            // DoesNothing returns true without acting, which gives the row whose message says the
            // verb could not be changed.
            return row.runner != Refused;
        };

        open();
        EXPECT_EQ(checkBox("integrateCheckBox")->isChecked(), row.wasOn);
        checkBox("integrateCheckBox")->setChecked(row.checked);
        pressOk();

        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(OptionsDialog::isContextMenu(), row.verbAfter);
        // The switch is empty where no elevated run may happen: root rows, where the dialog acts
        // directly, and rows whose box was left alone.
        if (*row.expectedSwitch) {
            // One recorded run is the program file followed by its switch, e.g. {programFile,
            // "-enable-shell-integration"}.
            EXPECT_EQ(elevatedRuns, QList<QStringList>({{TaskScheduler::programFile(), row.expectedSwitch}}));
        } else {
            EXPECT_TRUE(elevatedRuns.isEmpty());
        }
        // Only rows with an unchanged box can check exact bytes, since a changed box may write the
        // entry in the dialog's own form.
        if (row.wasOn == row.checked) {
            EXPECT_EQ(readFile(platform::DesktopIntegration::folderVerbFile()),
                      row.wasOn ? planted : QByteArray())
                << "an unchanged check box leaves the entry alone";
        }
        if (*row.message) {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].contains(row.message)) << messages[0].toStdString();
        } else {
            EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
        }
    }
}

// A failing skip rule is reported in one message while OK still applies and saves the other
// options.
TEST_F(OptionsDialogTest, SkipRuleFailureIsToldWhileTheOtherOptionsApply) {
    QB_REQUIRE_ROOT();
    // The program's group may replace it: the rule must not name it.
    QFile::setPermissions(machine.program, QFile::permissions(machine.program) | QFile::WriteGroup);
    // Background starts off, so a stored true afterwards proves the other options were applied
    // despite the rule's failure.
    Settings::instance()->setValue(RunInBackground, false);
    open();
    checkBox("skipUACCheckBox")->setChecked(true);
    checkBox("backgroundCheckBox")->setChecked(true);
    pressOk();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Exactly one message, the rule's failure, and the dialog is still accepted.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(
        messages[0].contains("The rule that skips the administrator password prompt could not be changed"))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("writable by users other than root")) << messages[0].toStdString();
    // The rule is not written at all, not even in part.
    EXPECT_FALSE(QFile::exists(machine.ruleFile()));
    EXPECT_TRUE(storedFile()->value("RunInBackground").toBool());
}

TEST_F(OptionsDialogTest, SkipRuleIsWrittenOnlyWhenItsBoxChanges) {
    // Writing the rule takes the password prompt in an elevated instance (it runs as its user):
    // an OK that leaves the box as it was must not ask again.
    QB_REQUIRE_ROOT();
    open();
    checkBox("skipUACCheckBox")->setChecked(true);
    pressOk();
    ASSERT_TRUE(QFile::exists(machine.ruleFile()));
    // visudoCalls records each write of the rule; the first OK must make exactly one.
    const int writes = machine.visudoCalls().size();
    EXPECT_EQ(writes, 1);

    // Reopened with the rule present, the box opens ticked, and an OK with no change must not add
    // a call.
    open();
    EXPECT_TRUE(checkBox("skipUACCheckBox")->isChecked());
    pressOk();
    EXPECT_EQ(machine.visudoCalls().size(), writes) << "unchanged: the rule is left alone";
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();

    // Unticking and OK removes the rule file again.
    open();
    checkBox("skipUACCheckBox")->setChecked(false);
    pressOk();
    EXPECT_FALSE(QFile::exists(machine.ruleFile()));
}

// Ticking the skip-prompt option says what it grants and asks first: No unticks it and OK writes
// no rule; Yes keeps it for OK to apply. Unticking asks nothing.
TEST_F(OptionsDialogTest, TickingSkipPromptAsksFirst) {
    // Checks what the question says, the answer's effect on the box, and that nothing is written
    // before OK.
    QB_REQUIRE_ROOT();
    // No first, then Yes; answers gives the fixture's message hook one button, so the single
    // question raised by the tick gets it.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "yes" : "no");
        messages.clear();
        answers = {answer};
        open();
        QCheckBox* box = checkBox("skipUACCheckBox");
        ASSERT_FALSE(box->isChecked());
        // click() emits clicked as a user's tick does; setChecked() alone would not emit that
        // signal.
        box->click();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(
            messages[0].contains("any program you run can start Quillonbeck with administrator rights"))
            << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains("read every file")) << messages[0].toStdString();
        EXPECT_EQ(box->isChecked(), answer == QMessageBox::Yes);
        EXPECT_FALSE(QFile::exists(machine.ruleFile())) << "nothing is applied before OK";
        pressOk();
        // With Yes the rule exists after OK, so the unticking pass below starts from a ticked box.
        EXPECT_EQ(QFile::exists(machine.ruleFile()), answer == QMessageBox::Yes);
    }
    // After the Yes pass the rule file exists, so the box opens ticked and this click unticks it.
    open();
    messages.clear();
    checkBox("skipUACCheckBox")->click();
    EXPECT_TRUE(messages.isEmpty()) << "unticking asks nothing";
    EXPECT_FALSE(checkBox("skipUACCheckBox")->isChecked());
}

// Without elevation, the indexing page shows only a notice; the file handlers page still works,
// and no index key is written.
TEST_F(OptionsDialogTest, WithoutAdministratorRightsIndexingIsOnlyANotice) {
    elevated = false;
    open(OptionsDialog::FileHandlersPage);
    // The dialog opens on the file handlers page, whose filters widget shows without rights, while
    // the skip box stays hidden and the exclude table is never built.
    EXPECT_TRUE(dialog->findChild<OptionsPageFilters*>()->isVisibleTo(dialog.get()));
    EXPECT_FALSE(checkBox("skipUACCheckBox")->isVisibleTo(dialog.get()));
    EXPECT_EQ(dialog->findChild<QTableWidget*>("excludeTable"), nullptr);

    // The page list's current row is what changes the page shown.
    child<QListWidget>("listWidget")->setCurrentRow(OptionsDialog::IndexingPage);
    QLabel* notice = child<QLabel>("unavailableLabel");
    EXPECT_TRUE(notice->isVisibleTo(dialog.get()));
    EXPECT_EQ(notice->text(),
              "Indexing is unavailable when Quillonbeck is running without administrator permissions.");
    EXPECT_FALSE(dialog->findChild<OptionsPageFilters*>()->isVisibleTo(dialog.get()));

    pressOk();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const auto stored = storedFile();
    // Neither index list is written, since no indexing controls existed in this dialog.
    EXPECT_FALSE(stored->contains("IndexDrives/size"));
    EXPECT_FALSE(stored->contains("ExcludePaths/size"));
}

TEST_F(OptionsDialogTest, DrivesShowMountPointKindSizeStateAndCount) {
    // Read against the expected rows: the second value is the serial matched against indexDrives,
    // true shows as fixed, and the last is the size in bytes, where -1 gives an empty size cell.
    drives = {{"/", 0x1111, "ext4", true, 500000000000LL},
              {"/media/usb stick", 0x2222, "vfat", false, 16008609792LL},
              {"/data", 0x3333, "xfs", true, -1}};
    // Only the root drive has a count; drives without one get an empty count cell.
    counts = {{"/", 1234567}};
    IndexingSettings indexing;
    indexing.indexDrives = {0x1111, 0x3333};
    // startEngine turns the auto-add options off, so only the listed serials are indexed.
    startEngine(indexing);
    open(OptionsDialog::IndexingPage);

    QTableWidget* table = drivesTable();
    // Sizes are in units of 1024^3: 500000000000 / 1073741824 is 465.66, shown as 465.7 GB, and
    // 16008609792 / 1073741824 is 14.91, shown as 14.9 GB; 1234567 is grouped by the default
    // locale.
    const QStringList expected[] = {{"/", "ext4, fixed", "465.7 GB", "Indexed", "1,234,567"},
                                    {"/media/usb stick", "vfat, removable", "14.9 GB", "Not indexed", ""},
                                    {"/data", "xfs, fixed", "", "Not indexed", ""}};
    ASSERT_EQ(table->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(table->item(row, column)->text(), expected[row][column]) << row << "," << column;
    }
    // The box follows indexDrives: 0x1111 and 0x3333 are checked, even though /data still reads
    // Not indexed.
    EXPECT_EQ(table->item(0, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(table->item(1, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(table->item(2, 0)->checkState(), Qt::Checked);
    // Counts are right-aligned and vertically centred.
    EXPECT_EQ(table->item(0, 4)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(table->currentRow(), 0);
    // The drive cells can only be ticked, not edited.
    EXPECT_FALSE(table->item(0, 0)->flags() & Qt::ItemIsEditable);
}

// Each row is a drive with its serial when the page was loaded and when OK is pressed.
TEST_F(OptionsDialogTest, DrivesAreSavedByMountPointWithTheirLastKnownSerial) {
    struct Row {
        const char* mountPoint;
        // The serial the drives list gives when the page loads; atOk is what volumeSerialNumber
        // answers when OK is pressed.
        std::uint32_t atLoad;
        std::uint32_t atOk;
        bool checked;
    } rows[] = {
        {"/", 0x1111, 0x1111, true},
        {"/data", 0x3333, 0, false},           // cannot be read at OK: the serial seen at loading
        {"/media/usb", 0x2222, 0x4444, true},  // another volume mounted there since
        {"/media/broken", 0, 0, true},         // never read: names no drive
        {"/dev-stuff", 0x5555, 0x5555, false}, // same first character as "/data" and "/"
    };
    // Every drive is listed with its atLoad serial, and the serials map gives atOk for the same
    // mount point.
    for (const Row& row : rows) {
        drives.append({row.mountPoint, row.atLoad, "ext4", true, 1});
        serials.insert(row.mountPoint, row.atOk);
    }
    IndexingSettings indexing;
    indexing.dbPath = path("db");
    Settings::instance()->setValue(DBPath, indexing.dbPath);
    startEngine(indexing);
    open(OptionsDialog::IndexingPage);
    // Table row i matches rows[i], so the drives must keep their listed order.
    for (int i = 0; i < drivesTable()->rowCount(); ++i)
        drivesTable()->item(i, 0)->setCheckState(rows[i].checked ? Qt::Checked : Qt::Unchecked);
    child<QCheckBox>("fixedCheckBox")->setChecked(false);
    child<QCheckBox>("removableCheckBox")->setChecked(true);
    pressOk();

    // Called only to release and reopen the singleton, so the read below comes from the file.
    storedFile();
    const IndexingSettings stored = Settings::instance()->indexingSettings();
    // Worked through: / keeps 0x1111; /media/usb is saved with 0x4444 read at OK; /media/broken
    // reads 0 both times and is dropped; of the unchecked drives, /data falls back to 0x3333 from
    // loading and /dev-stuff keeps 0x5555.
    EXPECT_EQ(stored.indexDrives, QList<std::uint32_t>({0x1111, 0x4444}));
    EXPECT_EQ(stored.noIndexDrives, QList<std::uint32_t>({0x3333, 0x5555}));
    // The auto-add boxes are saved as set on the page, not as startEngine forced them.
    EXPECT_FALSE(stored.autoAddFixed);
    EXPECT_TRUE(stored.autoAddRemovable);
    EXPECT_EQ(stored.dbPath.toStdString(), path("db").toStdString());
}

TEST_F(OptionsDialogTest, ExcludeEntriesAreSavedWithoutEmptyRows) {
    Settings::instance()->setExcludePaths({{"$Recycle.Bin", true}, {".svn", false}, {"/srv/cache", true}});
    startEngine(IndexingSettings());
    open(OptionsDialog::IndexingPage);
    QTableWidget* table = excludeTable();
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(1, 0)->checkState(), Qt::Unchecked);

    // Two rows are appended at 3 and 4; the first stays empty and must not be saved.
    child<QPushButton>("addButton")->click(); // left empty
    child<QPushButton>("addButton")->click();
    table->item(4, 0)->setText("node_modules");
    table->item(0, 0)->setCheckState(Qt::Unchecked);
    // Row 2 is /srv/cache, which the remove button then deletes.
    table->setCurrentCell(2, 0);
    child<QPushButton>("removeButton")->click();
    pressOk();

    storedFile();
    const QList<ExcludePath> stored = Settings::instance()->excludePaths();
    // $Recycle.Bin is now unticked, .svn is unchanged, /srv/cache is gone, the empty row is
    // dropped, and node_modules is saved ticked, as a new row starts.
    EXPECT_EQ(stored, QList<ExcludePath>({{"$Recycle.Bin", false}, {".svn", false}, {"node_modules", true}}));
}

// The old "DB" folder's database files go only when the index really moves to another folder, and
// a path that cannot hold the database keeps the dialog open with nothing written.
TEST_F(OptionsDialogTest, DatabaseFolderChange) {
    const QString old = path("db");
    QDir().mkpath(path("elsewhere"));
    // A link to the old folder names the same place, so typing it must remove nothing.
    ASSERT_TRUE(QFile::link(old, path("dblink")));
    // A plain file where a folder is expected, which cannot hold the database.
    writeFile(path("afile"), "x");
    struct Row {
        QString typed;
        bool refused;
        bool oldFilesRemoved;
    } rows[] = {
        {old + "/", false, false},      {path("elsewhere/../db"), false, false},
        {path("dblink"), false, false}, {path("dblink/"), false, false},
        {path("newdb"), false, true},   {"", true, false},
        {"   ", true, false},           {"relative/db", true, false},
        {path("afile"), true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed.toStdString());
        // 1a2b3c stands for a file the index writes and keep.txt for one it does not; only the
        // first may go, and only for newdb.
        writeFile(old + "/DB/1a2b3c", kDatabaseStart);
        writeFile(old + "/DB/keep.txt", kDatabaseStart);
        Settings::instance()->setValue(DBPath, old);
        messages.clear();
        IndexingSettings indexing;
        indexing.dbPath = old;
        startEngine(indexing);
        open(OptionsDialog::GeneralPage);
        dbPathEdit()->setText(row.typed);
        // Auto-launch is ticked as well, so a refused OK can be seen to write nothing else.
        checkBox("autoLaunchCheckBox")->setChecked(true);
        pressOk();

        EXPECT_EQ(dialog->result(), row.refused ? QDialog::Rejected : QDialog::Accepted);
        EXPECT_EQ(QFile::exists(old + "/DB/1a2b3c"), !row.oldFilesRemoved);
        EXPECT_TRUE(QFile::exists(old + "/DB/keep.txt")) << "a file the index did not write stays";
        EXPECT_EQ(messages.size(), row.refused ? 1 : 0);
        // Accepted paths are stored trimmed and cleaned, e.g. old + "/" becomes old and
        // elsewhere/../db becomes the db folder.
        EXPECT_EQ(Settings::instance()->value(DBPath).toString(),
                  row.refused ? old : QDir::cleanPath(row.typed.trimmed()));
        if (row.refused) {
            // A refusal switches the page list to the indexing page.
            EXPECT_EQ(child<QListWidget>("listWidget")->currentRow(), int(OptionsDialog::IndexingPage));
            EXPECT_FALSE(OptionsDialog::isAutoLaunch()) << "a refused OK writes nothing";
        }
        // Auto-launch is reset so the next row's refused check starts from off.
        OptionsDialog::setAutoLaunch(false);
        // The dialog goes before the next startEngine replaces the engine it points at.
        dialog.reset();
    }
}

// Counting takes the index's locks, which an index job holds: while one runs the page shows that
// it is updating and asks for the counts only once the job has ended.
TEST_F(OptionsDialogTest, CountsAreAskedOnlyWhileNoIndexJobRuns) {
    drives = {{"/", 0x1111, "ext4", true, 1}};
    counts = {{"/", 42}};
    IndexingSettings indexing;
    indexing.dbPath = path("db");
    startEngine(indexing);
    open(OptionsDialog::IndexingPage);
    // Loading the page asks for the counts once.
    EXPECT_EQ(countRequests, 1);
    EXPECT_EQ(drivesTable()->item(0, 3)->text(), "Indexed");

    // Rebuild: the page turns read-only and shows the update; no count is asked meanwhile.
    QSignalSpy finished(engine.get(), &FileSearcher::updateFinished);
    child<QPushButton>("rebuildButton")->click();
    // A rebuild starts the job at once, making the page read-only.
    EXPECT_TRUE(engine->isIndexing());
    EXPECT_FALSE(dbPathEdit()->isEnabled());
    EXPECT_EQ(drivesTable()->item(0, 3)->text(), "Updating...");
    EXPECT_EQ(countRequests, 1);
    // wait() returns true once updateFinished is emitted within 30 seconds.
    ASSERT_TRUE(finished.wait(30000));
    // The job's end brings the count request that was held back while it ran.
    EXPECT_EQ(countRequests, 2);
    EXPECT_EQ(drivesTable()->item(0, 3)->text(), "Indexed");
    EXPECT_EQ(drivesTable()->item(0, 4)->text(), "42");

    // Opened while a job runs: all controls disabled, counts follow the job's end.
    dialog.reset();
    // The job starts before the dialog exists, so the page must see it while being built.
    engine->rebuildIndex();
    open(OptionsDialog::IndexingPage);
    EXPECT_FALSE(child<QPushButton>("addButton")->isEnabled());
    EXPECT_EQ(countRequests, 2);
    EXPECT_EQ(drivesTable()->item(0, 3)->text(), "Updating...");
    // The spy already holds the first job's signal; wait() still waits for a new emission.
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(countRequests, 3);
    EXPECT_EQ(drivesTable()->item(0, 4)->text(), "42");
}

// A path changed while a job runs is saved, but the old database files stay, and one message says
// so.
TEST_F(OptionsDialogTest, DatabaseFolderIsKeptWhileAnIndexJobRuns) {
    writeFile(path("db/DB/1a2b3c"), kDatabaseStart);
    IndexingSettings indexing;
    indexing.dbPath = path("db");
    startEngine(indexing);
    open(OptionsDialog::IndexingPage);
    dbPathEdit()->setText(path("newdb"));
    child<QPushButton>("rebuildButton")->click(); // its end is not delivered before OK
    pressOk();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(QFile::exists(path("db/DB/1a2b3c")));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("left in place")) << messages[0].toStdString();
    EXPECT_EQ(Settings::instance()->value(DBPath).toString(), path("newdb"));
}

TEST_F(OptionsDialogTest, BrowseRemembersThePickedFolderAtOnce) {
    Settings::instance()->setValue(DefaultDialogDir, path("start"));
    startEngine(IndexingSettings());
    open(OptionsDialog::IndexingPage);
    // An empty string plays a cancelled picker.
    pickedFolder = QString(); // cancelled
    child<QPushButton>("browseButton")->click();
    // A cancelled pick leaves DefaultDialogDir unchanged.
    EXPECT_EQ(Settings::instance()->value(DefaultDialogDir).toString(), path("start"));
    pickedFolder = path("picked");
    child<QPushButton>("browseButton")->click();
    // Both pickers start at the saved folder, since the cancelled pick changed nothing.
    EXPECT_EQ(pickerStarts, QStringList({path("start"), path("start")}));
    EXPECT_EQ(dbPathEdit()->text(), path("picked"));
    // Cancel closes the dialog, yet the picked folder was written at the moment it was picked.
    dialog->reject();
    EXPECT_EQ(storedFile()->value("DefaultDialogDir").toString(), path("picked"));
}

// Clearing the search history asks first: No keeps every entry, while Yes empties all four
// histories at once, before OK or Cancel.
TEST_F(OptionsDialogTest, ClearHistoryAsksFirstAndActsAtOnce) {
    const std::vector<SearchFieldModel*> histories = {fileNameHistoryModel(), pathHistoryModel(),
                                                      contentHistoryModel(), instantFileNameHistoryModel()};
    for (SearchFieldModel* history : histories)
        history->setEntries({"a.txt", "b.txt"});
    open();
    answers = {QMessageBox::No};
    child<QPushButton>("clearHistoryButton")->click();
    // The one question the button raises; with No every history keeps its two entries.
    ASSERT_EQ(messages, QStringList({"Do you really want to clear search history?"}));
    for (SearchFieldModel* history : histories)
        EXPECT_EQ(history->rowCount(), 2);

    answers = {QMessageBox::Yes};
    child<QPushButton>("clearHistoryButton")->click();
    // Rejecting after Yes shows the clearing does not wait for OK and is not undone by Cancel.
    dialog->reject();
    for (SearchFieldModel* history : histories)
        EXPECT_EQ(history->rowCount(), 0) << "cleared, and Cancel does not bring it back";
}

TEST(OptionsDialogFormatTest, CountsAreGroupedAsTheLanguageGroupsThem) {
    // The window makes the chosen language's locale the default one; "C" groups no digits of its
    // own and still gets them grouped.
    struct Row {
        QLocale locale;
        qint64 count;
        QString shown;
    };
    // Czech groups digits with a no-break space, so that expected string is built with this
    // character.
    const QChar nbsp(0x00a0);
    const Row rows[] = {{QLocale(QLocale::English), 999, QStringLiteral("999")},
                        {QLocale(QLocale::English), 1000, QStringLiteral("1,000")},
                        {QLocale(QLocale::English), 123456789, QStringLiteral("123,456,789")},
                        {QLocale(QLocale::German), 1000000, QStringLiteral("1.000.000")},
                        {QLocale(QLocale::Czech), 65536, QStringLiteral("65") + nbsp + QStringLiteral("536")},
                        {QLocale::c(), 1000000, QStringLiteral("1,000,000")},
                        {QLocale(QLocale::German), 0, QStringLiteral("0")}};
    // The current default is kept and restored, so later tests run with the same locale.
    const QLocale before;
    for (const Row& row : rows) {
        QLocale::setDefault(row.locale);
        // formatCount follows the default locale: 1000 becomes 1,000 in English and 1000000
        // becomes 1.000.000 in German, while 999 and 0 stay ungrouped.
        EXPECT_EQ(OptionsDialog::formatCount(row.count), row.shown)
            << row.locale.name().toStdString() << " " << row.count;
    }
    QLocale::setDefault(before);
}
