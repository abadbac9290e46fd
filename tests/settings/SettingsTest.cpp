/*
 * Tests of Settings, which maps each SettingId to an INI key and a default value. Settings writes
 * the scalar defaults when it creates a file, and keeps list-valued settings in array form: file
 * columns, categories, exclude paths, filter CLSIDs and extensions, histories and drive lists. It
 * also bundles some values into IndexingSettings and ContentSearchSettings. Each test opens a path
 * in a QTemporaryDir and checks the results through a second Settings, a plain QSettings or the
 * raw file bytes, so the checks see what reached disk. The tests also cover the process-wide
 * instance()/release() pair, and a child run checks the error logged for an unwritable file.
 */
#include "settings/Settings.h"
#include "SettingsFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QPoint>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <list>
#include <stdexcept>

using namespace settingsfixture;

namespace {

// The four CLSIDs the tests expect as the DisabledFilters default, both from defaultValue and as
// written to the file.
const QStringList DefaultDisabledFilters = {QStringLiteral("{c3278e90-bea7-11cd-b579-08002b30bfeb}"),
                                            QStringLiteral("{c1243ca0-bf96-11cd-b579-08002b30bfeb}"),
                                            QStringLiteral("{e0ca5340-4534-11cf-b952-00aa0051fe20}"),
                                            QStringLiteral("{41b9be05-b3af-460c-bf0b-2cdd44a093b1}")};

// Points the generic data location at `folder` for the rest of this test process.
void setDataHome(const QString& folder) {
    // QStandardPaths on Linux derives the generic data location from XDG_DATA_HOME. The DBPath
    // default, defaultFileName() and the home trash path all follow that location, and the
    // variable is never restored.
    qputenv("XDG_DATA_HOME", folder.toLocal8Bit());
}

// Builds an IFilterInfo from Latin-1 literals; the extension list is empty unless one is given.
IFilterInfo filter(const char* clsid, const char* name, QStringList extensions = {}) {
    return IFilterInfo{QString::fromLatin1(clsid), QString::fromLatin1(name), extensions};
}

} // namespace

TEST(SettingsTest, DefaultsAreWrittenOnCreationInTheirOrder) {
    const QList<SettingId> order = {AutoDetectEncoding,
                                    SkipBinary,
                                    UseBuiltInPDF,
                                    AutoAddFixed,
                                    AutoAddRemovable,
                                    RunInBackground,
                                    RunInBackgroundHintShown,
                                    DefaultDialogDir,
                                    Language,
                                    DBPath,
                                    ShowFilterBar,
                                    ShowAdvancedOptions,
                                    ShowMaximumMatches,
                                    WordWrap,
                                    PreviewCharsBeforeMatch,
                                    PreviewCharsAfterMatch,
                                    ShowFullMatchedLine,
                                    HighlightColor,
                                    SaveAllTabs,
                                    AutoCompletePath,
                                    SortColumn,
                                    DisabledFilters,
                                    MainWindowSize,
                                    MainWindowPos,
                                    MainWindowMaximized,
                                    MainWindowLastLeftPaneWidth,
                                    SearchWindowVisible,
                                    SearchWindowPos,
                                    SearchWindowSize,
                                    SearchWindowArea,
                                    SearchWindowFloating,
                                    CommandToolbarVisible,
                                    CommandToolbarArea,
                                    InstantToolbarVisible,
                                    InstantToolbarArea,
                                    AssertLogging};
    // creationOrder() must list all 36 ids in exactly this order. The rows below match entries by
    // key, so their own order does not matter.
    EXPECT_EQ(Settings::creationOrder(), order);

    QTemporaryDir dir;
    // The data home sits inside the temporary folder, so the expected DBPath default below can be
    // written as dir/data plus the application folder.
    setDataHome(dir.path() + QStringLiteral("/data"));
    const QString path = dir.path() + QStringLiteral("/new/settings.ini");
    { Settings settings(path); }

    struct Row {
        SettingId id;
        const char* key;
        // stored is the value the default is expected to have. An empty QVariant, as for
        // MainWindowMaximized, means no value and is written as @Invalid().
        QVariant stored;
    };
    const QList<Row> rows = {
        {AutoDetectEncoding, "AutoDetectEncoding", true},
        {SkipBinary, "SkipBinary", true},
        {UseBuiltInPDF, "UseBuiltInPDF", true},
        {AutoAddFixed, "AutoAddFixed", true},
        {AutoAddRemovable, "AutoAddRemovable", false},
        {DisabledFilters, "IFilters/DisabledFilters", DefaultDisabledFilters},
        {RunInBackground, "RunInBackground", true},
        {RunInBackgroundHintShown, "RunInBackgroundHintShown", false},
        {DefaultDialogDir, "DefaultDialogDir", QString()},
        {Language, "Language", QString()},
        {DBPath, "DBPath", dir.path() + QStringLiteral("/data/Quillonbeck")},
        {ShowFilterBar, "ShowFilterBar", true},
        {ShowMaximumMatches, "ShowMaximumMatches", 100},
        {ShowAdvancedOptions, "ShowAdvancedOptions", false},
        {WordWrap, "WordWrap", false},
        {ShowFullMatchedLine, "ShowFullMatchedLine", false},
        {PreviewCharsBeforeMatch, "PreviewCharsBeforeMatch", 50},
        {PreviewCharsAfterMatch, "PreviewCharsAfterMatch", 50},
        {HighlightColor, "HighlightColor", QStringLiteral("0xEFCB05")},
        {SaveAllTabs, "SaveAllTabs", false},
        {AutoCompletePath, "AutoCompletePath", true},
        {SortColumn, "SortColumn", 0},
        {MainWindowSize, "MainWindow/Size", QSize(930, 550)},
        {MainWindowPos, "MainWindow/Pos", QPoint(470, 270)},
        {MainWindowMaximized, "MainWindow/Maximized", QVariant()},
        {MainWindowLastLeftPaneWidth, "MainWindow/LastLeftPaneWidth", 200},
        {SearchWindowVisible, "SearchWindow/Visible", true},
        {SearchWindowPos, "SearchWindow/Pos", QPoint(0, 0)},
        {SearchWindowSize, "SearchWindow/Size", QSize(0, 0)},
        {SearchWindowArea, "SearchWindow/Area", 1},
        {SearchWindowFloating, "SearchWindow/Floating", false},
        {CommandToolbarVisible, "CommandToolbar/Visible", 4},
        {CommandToolbarArea, "CommandToolbar/Area", 4},
        {InstantToolbarVisible, "InstantToolbar/Visible", 4},
        {InstantToolbarArea, "InstantToolbar/Area", 4},
        {AssertLogging, "Debug/AssertLogging", true},
    };
    // The row count is checked first, so that a missing row cannot let the loop pass.
    ASSERT_EQ(rows.size(), 36);
    // A plain QSettings reads the file back: the keys are the file's, not the store's.
    QSettings file(path, QSettings::IniFormat);
    // Exactly 36 keys reach the new file. The list-valued settings add nothing until they are
    // first read.
    EXPECT_EQ(file.allKeys().size(), 36);
    Settings settings(path);
    for (const Row& row : rows) {
        const QString key = QString::fromLatin1(row.key);
        EXPECT_TRUE(file.contains(key)) << row.key;
        // key() gives the full key, group included, as in "MainWindow/Size".
        EXPECT_EQ(settings.key(row.id), key) << row.key;
        EXPECT_EQ(settings.defaultValue(row.id), row.stored) << row.key;
        // Booleans and numbers come back from the file as text; compare the way readers read.
        EXPECT_EQ(file.value(key).toString(), row.stored.toString()) << row.key;
        // The list comparison is what checks DisabledFilters, whose stored value is a string list.
        EXPECT_EQ(file.value(key).toStringList(), row.stored.toStringList()) << row.key;
    }
    const QByteArray text = readFile(path);
    // An invalid QVariant is written in QSettings' @Invalid() form, and sizes and points in their
    // @Size and @Point forms.
    EXPECT_TRUE(text.contains("Maximized=@Invalid()\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Size=@Size(930 550)\n"));
    EXPECT_TRUE(text.contains("Pos=@Point(470 270)\n"));
    // The invalid Maximized default reads as false.
    EXPECT_FALSE(settings.value(MainWindowMaximized).toBool());
    // CommandToolbarVisible defaults to 4, and any non-zero number reads as true.
    EXPECT_TRUE(settings.value(CommandToolbarVisible).toBool());
    EXPECT_EQ(settings.value(MainWindowSize).toSize(), QSize(930, 550));
    EXPECT_EQ(settings.value(DisabledFilters).toStringList(), DefaultDisabledFilters);
    // The list defaults reach the file only when first read.
    EXPECT_FALSE(text.contains("FileCategories"));
    EXPECT_FALSE(text.contains("ExcludePaths"));
}

TEST(SettingsTest, StoredValuesSurviveConstructionAndReadThroughQtConversions) {
    QTemporaryDir dir;
    // Keys under [General] are top-level keys in QSettings, which is why they are read back below
    // without a group.
    const QString path =
        writeFile(dir.path() + QStringLiteral("/settings.ini"),
                  "[General]\nHighlightColor=red\nShowMaximumMatches=lots\nSkipBinary=false\n"
                  "SortColumn=3\nLanguage=de\n"
                  "[MainWindow]\nSize=@Size(10 20)\nMaximized=true\n"
                  "[CommandToolbar]\nVisible=0\n");
    {
        Settings settings(path);
        EXPECT_EQ(settings.value(HighlightColor).toString(), QStringLiteral("red"));
        // defaultValue stays the table's default whatever the file holds.
        EXPECT_EQ(settings.defaultValue(HighlightColor).toString(), QStringLiteral("0xEFCB05"));
        // The stored text "lots" is kept as it is; only the integer conversion turns it into 0.
        EXPECT_EQ(settings.value(ShowMaximumMatches).toInt(), 0); // not a number
        EXPECT_FALSE(settings.value(SkipBinary).toBool());
        EXPECT_EQ(settings.value(SortColumn).toInt(), 3);
        EXPECT_EQ(settings.value(MainWindowSize).toSize(), QSize(10, 20));
        // The text "true" converts to true, and "0" on the next line converts to false.
        EXPECT_TRUE(settings.value(MainWindowMaximized).toBool());
        EXPECT_FALSE(settings.value(CommandToolbarVisible).toBool());
        // Language is the only setting changed; every other stored value must come through
        // unchanged.
        settings.setValue(Language, QStringLiteral("cz"));
    }
    QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("HighlightColor")).toString(), QStringLiteral("red"));
    EXPECT_EQ(file.value(QStringLiteral("ShowMaximumMatches")).toString(), QStringLiteral("lots"));
    EXPECT_EQ(file.value(QStringLiteral("MainWindow/Size")).toSize(), QSize(10, 20));
    EXPECT_EQ(file.value(QStringLiteral("Language")).toString(), QStringLiteral("cz"));
    // The file held 8 keys. The constructor added the 28 missing defaults without overwriting
    // those 8, which gives 36.
    EXPECT_EQ(file.allKeys().size(), 36);
}

TEST(SettingsTest, DisabledFiltersReadFromPlainOrArrayForm) {
    const struct {
        const char* name;
        const char* ini;
        QStringList expected;
    } rows[] = {
        {"plain list",
         "[IFilters]\nDisabledFilters={a}, {b}\n",
         {QStringLiteral("{a}"), QStringLiteral("{b}")}},
        {"plain single", "[IFilters]\nDisabledFilters={a}\n", {QStringLiteral("{a}")}},
        {"array",
         "[IFilters]\nDisabledFilters\\1\\value={a}\nDisabledFilters\\2\\value={b}\nDisabledFilters\\size="
         "2\n",
         {QStringLiteral("{a}"), QStringLiteral("{b}")}},
        {"plain wins over array",
         "[IFilters]\nDisabledFilters={p}\nDisabledFilters\\1\\value={a}\nDisabledFilters\\size=1\n",
         {QStringLiteral("{p}")}},
        {"empty array", "[IFilters]\nDisabledFilters\\size=0\n", {}},
        {"entry without size", "[IFilters]\nDisabledFilters\\1\\value={a}\n", {}},
    };
    for (const auto& row : rows) {
        QTemporaryDir dir;
        const QString path = writeFile(dir.path() + QStringLiteral("/settings.ini"), row.ini);
        // The second pass opens the file after the first store has had a chance to write to it,
        // such as defaults added at construction, and the lists must read the same.
        for (int start = 0; start < 2; ++start) {
            Settings settings(path);
            // contains() is true for every row, including the empty array and the array with no
            // size.
            EXPECT_TRUE(settings.contains(DisabledFilters)) << row.name;
            EXPECT_EQ(settings.value(DisabledFilters).toStringList(), row.expected)
                << row.name << " start " << start;
            // disabledFilters() and value(DisabledFilters) must agree for both forms.
            EXPECT_EQ(settings.disabledFilters(), row.expected) << row.name;
        }
    }
}

TEST(SettingsTest, IdOutsideTheTableThrowsAndTouchesNothing) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/settings.ini");
    Settings settings(path);
    // Syncing first puts the defaults written at construction on disk, so the snapshot compares
    // only what the bad calls might change.
    settings.sync();
    const QByteArray before = readFile(path);
    // With 36 valid ids, 0 to 35, the values -1, 36 and 1000 fall below, just past and far past
    // the table.
    for (const int id : {-1, 36, 1000}) {
        const auto bad = static_cast<SettingId>(id);
        EXPECT_THROW(settings.value(bad), std::out_of_range) << id;
        EXPECT_THROW(settings.contains(bad), std::out_of_range) << id;
        EXPECT_THROW(settings.defaultValue(bad), std::out_of_range) << id;
        // setValue throws as well, and the byte comparison after the loop shows that nothing was
        // written for the bad id.
        EXPECT_THROW(settings.setValue(bad, 1), std::out_of_range) << id;
    }
    settings.sync();
    EXPECT_EQ(readFile(path), before);
}

TEST(SettingsTest, InstanceKeepsItsFirstFileUntilReleased) {
    QTemporaryDir dir;
    const QString first = dir.path() + QStringLiteral("/first.ini");
    Settings* store = Settings::instance(first);
    EXPECT_EQ(store->fileName(), first);
    // A later call with a different path returns the same object and ignores the path, so
    // second.ini is never created.
    EXPECT_EQ(Settings::instance(dir.path() + QStringLiteral("/second.ini")), store);
    EXPECT_EQ(Settings::instance(), store);
    store->setValue(Language, QStringLiteral("de"));
    Settings::release();
    // After release(), a new store on the first path reads "de", so the value was on disk by then.
    EXPECT_EQ(Settings(first).value(Language).toString(), QStringLiteral("de"));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/second.ini")));

    // A store of its own leaves the process-wide one alone.
    Settings own(dir.path() + QStringLiteral("/own.ini"));
    // A store made directly is not the shared instance, so after the release this call creates a
    // new instance on its own path.
    Settings* next = Settings::instance(dir.path() + QStringLiteral("/second.ini"));
    EXPECT_EQ(next->fileName(), dir.path() + QStringLiteral("/second.ini"));
    Settings::release();
}

TEST(SettingsTest, InstanceBeforeCreationOpensTheDataFolderFileNotAnEmptyName) {
    QTemporaryDir dir;
    setDataHome(dir.path());
    const QString expected = dir.path() + QStringLiteral("/Quillonbeck/settings.ini");
    // defaultFileName() is the data home, the application folder and settings.ini.
    EXPECT_EQ(Settings::defaultFileName(), expected);
    // instance() with no path opens that default file.
    Settings* store = Settings::instance();
    EXPECT_EQ(store->fileName(), expected);
    store->setValue(WordWrap, true);
    Settings::release();
    EXPECT_TRUE(Settings(expected).value(WordWrap).toBool());

    // An empty path is treated like no path and also opens the default file.
    EXPECT_EQ(Settings::instance(QString())->fileName(), expected);
    Settings::release();
}

TEST(SettingsTest, ListValuedSettingsRoundTrip) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/settings.ini");
    // Each FileColumn pairs a column type with its width, and a width of 0 must round-trip too.
    const QList<Settings::FileColumn> columns = {{0, 250}, {3, 80}, {1, 0}};
    const QList<Settings::FileCategory> categories = {{QStringLiteral("Source"), QStringLiteral("cpp;h")},
                                                      {QStringLiteral("Empty"), QString()}};
    const QList<ExcludePath> excludes = {{QStringLiteral("/home/u/tmp"), true},
                                         {QStringLiteral("node_modules"), false},
                                         {QStringLiteral("back\\slash name"), true}};
    const QStringList clsids = {QStringLiteral("{X}"), QStringLiteral("{y}")};
    const QStringList extensions = {QStringLiteral("pdf"), QStringLiteral("TXT")};
    const QStringList extensions64 = {QStringLiteral("docx")};
    // The four histories are in History order, matching historyKeys below: FileNameHistory,
    // PathHistory, ContentHistory, InstantFileNameHistory.
    const QStringList histories[] = {{QStringLiteral("*.txt"), QStringLiteral("a;b !c")},
                                     {QStringLiteral("/home"), QStringLiteral("/tmp")},
                                     {QStringLiteral("\"quoted\" text")},
                                     {}};
    {
        // This store is destroyed before the one below opens, so the checks read the file rather
        // than this object.
        Settings settings(path);
        settings.setFileColumns(columns);
        settings.setFileCategories(categories);
        settings.setExcludePaths(excludes);
        settings.setDisabledFilters(clsids);
        settings.setDisabledExtensions(extensions);
        settings.setDisabledExtensions64(extensions64);
        for (int h = 0; h < 4; ++h)
            settings.setHistory(static_cast<Settings::History>(h), histories[h]);
    }
    Settings settings(path);
    EXPECT_EQ(settings.fileColumnTypes(), (QList<int>{0, 3, 1}));
    EXPECT_EQ(settings.fileColumnWidths(), (QList<int>{250, 80, 0}));
    EXPECT_EQ(settings.fileCategories(), categories);
    EXPECT_EQ(settings.excludePaths(), excludes);
    EXPECT_EQ(settings.disabledFilters(), clsids);
    EXPECT_EQ(settings.value(DisabledFilters).toStringList(), clsids);
    EXPECT_EQ(settings.disabledExtensions(), extensions);
    EXPECT_EQ(settings.disabledExtensions64(), extensions64);
    const char* historyKeys[] = {"FileNameHistory", "PathHistory", "ContentHistory",
                                 "InstantFileNameHistory"};
    for (int h = 0; h < 4; ++h) {
        EXPECT_EQ(settings.history(static_cast<Settings::History>(h)), histories[h]) << h;
        // Histories are plain string-list arrays under top-level keys, so the generic
        // readStringList reads them as well.
        EXPECT_EQ(settings.readStringList(QString::fromLatin1(historyKeys[h])), histories[h]) << h;
    }

    // Emptied lists stay empty: only the size keys remain.
    settings.setFileColumns({});
    settings.setFileCategories({});
    settings.setExcludePaths({});
    settings.setDisabledFilters({});
    // The first store is still open, so these checks expect the emptied lists to be on disk at
    // once.
    Settings reopened(path);
    EXPECT_TRUE(reopened.fileColumnTypes().isEmpty());
    EXPECT_TRUE(reopened.fileCategories().isEmpty());
    EXPECT_TRUE(reopened.excludePaths().isEmpty());
    EXPECT_TRUE(reopened.value(DisabledFilters).toStringList().isEmpty());
    const QByteArray text = readFile(path);
    // An emptied list leaves only size=0 in its group, and that counts as a stored list and not a
    // missing one.
    EXPECT_TRUE(text.contains("[FileCategories]\nsize=0\n")) << text.toStdString();
    // DisabledFilters is an array inside the IFilters group, so its size key is written with a
    // backslash separator.
    EXPECT_TRUE(text.contains("DisabledFilters\\size=0\n")) << text.toStdString();
}

TEST(SettingsTest, FileColumnsAndExcludeEntriesWithMissingOrInvalidFields) {
    QTemporaryDir dir;
    // Column 1 has a width that is not a number, and column 2 has no type.
    const QString path = writeFile(dir.path() + QStringLiteral("/settings.ini"),
                                   "[FileColumns]\n1\\type=2\n1\\width=wide\n2\\width=90\nsize=2\n"
                                   "[ExcludePaths]\n1\\path=a\n1\\active=false\n2\\path=b\n3\\path=c\n"
                                   "3\\active=true\nsize=3\n");
    Settings settings(path);
    // A missing or non-numeric field reads as 0.
    EXPECT_EQ(settings.fileColumnTypes(), (QList<int>{2, 0}));
    EXPECT_EQ(settings.fileColumnWidths(), (QList<int>{0, 90}));
    const QList<ExcludePath> expected = {
        {QStringLiteral("a"), false}, {QStringLiteral("b"), false}, {QStringLiteral("c"), true}};
    EXPECT_EQ(settings.excludePaths(), expected);
    // indexingSettings() keeps only the paths of active entries, which here is just c.
    EXPECT_EQ(settings.indexingSettings().excludePaths, QStringList{QStringLiteral("c")});
}

// The defaults are the Linux ones: documents in every format the content search converts,
// executables by their execute bit ("+x") and the kinds that run without one, and the freedesktop
// trash folders in place of Windows' recycle bin.
TEST(SettingsTest, DefaultCategoriesAndExcludeEntriesReachTheFileWhenFirstRead) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/settings.ini");
    const QList<Settings::FileCategory> defaults = {
        {QStringLiteral("Document"),
         QStringLiteral(
             "csv;doc;docx;epub;fb2;htm;html;ini;log;md;mobi;mth;odp;ods;odt;pdf;ppt;pptx;rtf;text;"
             "txt;wri;xls;xlsx")},
        {QStringLiteral("Executable"), QStringLiteral("+x;appimage;bat;bin;cmd;exe;msi;run;sh")},
        {QStringLiteral("Picture"), QStringLiteral("bmp;gif;ico;jpeg;jpg;png;psd;tiff")},
        {QStringLiteral("Music"), QStringLiteral("flac;m3u;m4a;mid;mp3;ogg;wav;wma")},
        {QStringLiteral("Video"), QStringLiteral("3gp;avi;flv;mp4;mkv;mpg;mov;swf;wmv")},
    };
    // This path is built from GenericDataLocation just as the store builds it, so it follows
    // whatever XDG_DATA_HOME an earlier test in this process set.
    const QString homeTrash =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
    // ownerId() of the home folder is the user's numeric id, which names the per-user trash
    // folder.
    const QString userTrash = QStringLiteral(".Trash-%1").arg(QFileInfo(QDir::homePath()).ownerId());
    const QList<ExcludePath> excludes = {{homeTrash, true},
                                         {QStringLiteral(".Trash"), true},
                                         {userTrash, true},
                                         {QStringLiteral(".svn"), true}};
    {
        Settings settings(path);
        // This first read of an empty file returns the defaults and also writes them, which the
        // plain QSettings below checks.
        EXPECT_EQ(settings.fileCategories(), defaults);
        EXPECT_EQ(settings.indexingSettings().excludePaths,
                  (QStringList{homeTrash, QStringLiteral(".Trash"), userTrash, QStringLiteral(".svn")}));
    }
    QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("FileCategories/size")).toInt(), 5);
    // Array indexes start at 1, so the fifth category, Video, is under index 5.
    EXPECT_EQ(file.value(QStringLiteral("FileCategories/5/name")).toString(), QStringLiteral("Video"));
    EXPECT_EQ(file.value(QStringLiteral("ExcludePaths/size")).toInt(), 4);
    EXPECT_EQ(Settings(path).excludePaths(), excludes);

    // A file written by an earlier version keeps its lists, the Windows ones included.
    const QString older =
        writeFile(dir.path() + QStringLiteral("/older.ini"),
                  "[FileCategories]\n1\\name=Executable\n1\\extensions=\"bat;cmd;exe;msi\"\nsize=1\n"
                  "[ExcludePaths]\n1\\path=$Recycle.Bin\n1\\active=true\nsize=1\n");
    // Lists already in the file are returned as they are, with no defaults merged in. The quotes
    // around the extensions are removed by INI parsing.
    Settings kept(older);
    EXPECT_EQ(kept.fileCategories(), (QList<Settings::FileCategory>{
                                         {QStringLiteral("Executable"), QStringLiteral("bat;cmd;exe;msi")}}));
    EXPECT_EQ(kept.excludePaths(), (QList<ExcludePath>{{QStringLiteral("$Recycle.Bin"), true}}));

    // An empty list written on purpose does not bring the defaults back.
    const QString emptyPath = writeFile(dir.path() + QStringLiteral("/empty.ini"),
                                        "[FileCategories]\nsize=0\n[ExcludePaths]\nsize=0\n");
    // size=0 counts as a stored empty list, so no defaults are written or returned.
    Settings empty(emptyPath);
    EXPECT_TRUE(empty.fileCategories().isEmpty());
    EXPECT_TRUE(empty.excludePaths().isEmpty());
    EXPECT_TRUE(empty.indexingSettings().excludePaths.isEmpty());
}

TEST(SettingsTest, IndexingSettingsRoundTripKeepsExcludeEntriesOfTheFile) {
    QTemporaryDir dir;
    const QString path = writeFile(dir.path() + QStringLiteral("/settings.ini"),
                                   "[General]\nAutoAddFixed=false\nDBPath=/srv/qb\n"
                                   "[IndexDrives]\n1\\value=ABCDEF01\n2\\value=not-hex\n3\\value=2\nsize=3\n"
                                   "[ExcludePaths]\n1\\path=/home/u/cache\n1\\active=true\n"
                                   "2\\path=build\n2\\active=false\nsize=2\n");
    Settings settings(path);
    IndexingSettings read = settings.indexingSettings();
    // "not-hex" is skipped, and the other entries read as hexadecimal whatever their case.
    EXPECT_EQ(read.indexDrives, (QList<std::uint32_t>{0xabcdef01u, 2u}));
    // There is no NoIndexDrives group, so that list reads as empty.
    EXPECT_TRUE(read.noIndexDrives.isEmpty());
    EXPECT_FALSE(read.autoAddFixed);
    EXPECT_FALSE(read.autoAddRemovable);
    EXPECT_EQ(read.dbPath, QStringLiteral("/srv/qb"));
    // Only the active exclude entry reaches the bundle.
    EXPECT_EQ(read.excludePaths, QStringList{QStringLiteral("/home/u/cache")});

    IndexingSettings stored;
    stored.indexDrives = {0xffffffffu, 0u, 0x10u};
    stored.noIndexDrives = {0xC0FFEEu};
    stored.autoAddFixed = true;
    stored.autoAddRemovable = true;
    stored.dbPath = QStringLiteral("/var/lib/qb");
    // The exclude paths given here are not stored: the expected value below keeps the ones that
    // were read from the file.
    stored.excludePaths = QStringList{QStringLiteral("ignored")};
    settings.setIndexingSettings(stored);

    IndexingSettings expected = stored;
    expected.excludePaths = read.excludePaths;
    EXPECT_EQ(Settings(path).indexingSettings(), expected);
    const QByteArray text = readFile(path);
    // The number written as 0xC0FFEE is stored in lower-case hexadecimal.
    EXPECT_TRUE(text.contains("[NoIndexDrives]\n1\\value=c0ffee\nsize=1\n")) << text.toStdString();
}

namespace {

// Provides the two getters that loadInstalledIFilters calls: the 32-bit list as a std::list and
// the 64-bit list as a QList.
struct FakeSearcher {
    std::list<IFilterInfo> getIFilters() const { return filters32; }
    QList<IFilterInfo> getIFilters64() const { return filters64; }
    std::list<IFilterInfo> filters32;
    QList<IFilterInfo> filters64;
};

} // namespace

TEST(SettingsTest, ContentSettingsCarryFlagsListsAndInstalledHandlers) {
    QTemporaryDir dir;
    const QString path = writeFile(dir.path() + QStringLiteral("/settings.ini"),
                                   "[General]\nAutoDetectEncoding=false\nUseBuiltInPDF=0\n"
                                   "[IFilters]\nDisabledFilters\\1\\value={d}\nDisabledFilters\\size=1\n"
                                   "DisabledExtensions\\1\\value=rtf\nDisabledExtensions\\size=1\n"
                                   "DisabledExtensions64\\1\\value=odt\nDisabledExtensions64\\2\\value=ods\n"
                                   "DisabledExtensions64\\size=2\n");
    Settings settings(path);
    ContentSearchSettings before = settings.contentSettings();
    // No handlers are listed until loadInstalledIFilters or setInstalledIFilters supplies them.
    EXPECT_TRUE(before.filters.isEmpty());
    EXPECT_TRUE(before.filters64.isEmpty());
    EXPECT_EQ(before.disabledFilters, QStringList{QStringLiteral("{d}")});
    EXPECT_EQ(before.disabledExtensions, QStringList{QStringLiteral("rtf")});
    EXPECT_EQ(before.disabledExtensions64, (QStringList{QStringLiteral("odt"), QStringLiteral("ods")}));
    EXPECT_FALSE(before.autoDetectEncoding);
    // SkipBinary is not in the file, so its default, true, applies; UseBuiltInPDF=0 reads as
    // false.
    EXPECT_TRUE(before.skipBinary);
    EXPECT_FALSE(before.useBuiltInPDF);

    FakeSearcher searcher;
    searcher.filters32 = {filter("{a}", "Plain", {QStringLiteral("txt")}), filter("{b}", "Office")};
    searcher.filters64 = {filter("{c}", "Open")};
    settings.loadInstalledIFilters(searcher);
    // The std::list is copied into a QList so it can be compared with what ifilters32() returns.
    const QList<IFilterInfo> expected32(searcher.filters32.begin(), searcher.filters32.end());
    EXPECT_EQ(settings.ifilters32(), expected32);
    EXPECT_EQ(settings.ifilters64(), searcher.filters64);
    const ContentSearchSettings after = settings.contentSettings();
    EXPECT_EQ(after.filters, expected32);
    EXPECT_EQ(after.filters64, searcher.filters64);
    EXPECT_EQ(after, before);
}

TEST(SettingsTest, ClsidsAreComparedWithoutCaseEverywhere) {
    QTemporaryDir dir;
    Settings settings(dir.path() + QStringLiteral("/settings.ini"));
    // "{AB-CD}" is registered twice among the 32-bit handlers and once more among the 64-bit ones,
    // each time spelled differently. "{ef}" has no name.
    settings.setInstalledIFilters(
        {filter("{AB-CD}", "Upper 32"), filter("{ef}", ""), filter("{ab-cd}", "Second")},
        {filter("{Ab-Cd}", "Mixed 64"), filter("{64}", "Only 64")});
    const struct {
        const char* clsid;
        const char* name;
    } names[] = {
        {"{ab-cd}", "Upper 32"},
        {"{AB-CD}", "Upper 32"},
        {"{EF}", "{EF}"}, // the given CLSID when nameless
        {"{64}", "Only 64"},
        {"{zz}", ""},
        {"", ""},
    };
    for (const auto& row : names)
        EXPECT_EQ(settings.ifilterName(QString::fromLatin1(row.clsid)), QString::fromLatin1(row.name))
            << row.clsid;

    // A disabled CLSID stored in other letter case still disables every registration of it,
    // even for a reader that compares texts exactly.
    settings.setDisabledFilters({QStringLiteral("{aB-cD}"), QStringLiteral("{unknown}")});
    // The bundle keeps the stored entries first, then adds each installed registration's exact
    // spelling that matches one of them without regard to case: the 32-bit spellings in order,
    // then the 64-bit one. "{unknown}" matches nothing and adds nothing.
    const QStringList disabled = settings.contentSettings().disabledFilters;
    EXPECT_EQ(disabled,
              (QStringList{QStringLiteral("{aB-cD}"), QStringLiteral("{unknown}"), QStringLiteral("{AB-CD}"),
                           QStringLiteral("{ab-cd}"), QStringLiteral("{Ab-Cd}")}));
    // The file keeps what the user stored.
    EXPECT_EQ(settings.disabledFilters(),
              (QStringList{QStringLiteral("{aB-cD}"), QStringLiteral("{unknown}")}));
}

TEST(SettingsTest, HistoryIsStoredAsItsFirstTwentyEntries) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/settings.ini");
    QStringList entries;
    for (int i = 0; i < 25; ++i)
        entries.append(QStringLiteral("query %1").arg(i));
    // 25 entries are offered, numbered 0 to 24.
    Settings(path).setHistory(Settings::ContentHistory, entries);
    Settings settings(path);
    // Only entries 0 to 19 are stored, and a longer list is cut rather than refused.
    EXPECT_EQ(settings.history(Settings::ContentHistory), entries.mid(0, 20));
    // The call is qualified because Settings' own value, which takes a SettingId, hides the
    // QSettings overload that takes a key.
    EXPECT_EQ(settings.QSettings::value(QStringLiteral("ContentHistory/size")).toInt(), 20);
}

// The child half of the next test: runs only when started by it.
TEST(SettingsLogChild, DISABLED_ReleaseUnwritableStore) {
    // Under "file", which the parent made a regular file, no write can succeed.
    Settings* store = Settings::instance(childFolder() + QStringLiteral("/file/settings.ini"));
    store->setValue(Language, QStringLiteral("de"));
    // release() tries to write the change again and fails a second time.
    Settings::release();
}

TEST(SettingsTest, UnwritableSettingsFileLogsAnErrorOnEveryWriteAndOnRelease) {
    QTemporaryDir dir;
    writeFile(dir.path() + QStringLiteral("/file"), "not a folder");
    const QStringList log =
        runChildCase(QStringLiteral("SettingsLogChild.DISABLED_ReleaseUnwritableStore"), dir.path());
    // The test expects exactly one error line from the failed setValue and one from release().
    ASSERT_EQ(log.size(), 2) << log.join(QLatin1Char('\n')).toStdString();
    for (const QString& line : log)
        EXPECT_TRUE(line.contains(QStringLiteral("\tERROR\tSettings\tCannot write the settings file")))
            << line.toStdString();
}
