/*
 * Keeps the numbered settings and a few list-valued ones in one QSettings file through
 * SettingsBase. A table of rows gives each SettingId its key and default. The constructor fills
 * that table and writes every missing default into the file. A read tries a plain key, then a
 * string-list array, then the default. List setters remove the whole array before writing it
 * again. Most setters commit at once. One shared store is created by `instance` and destroyed by
 * `release`.
 */
#include "settings/Settings.h"

#include "platform/UserFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QPoint>
#include <QSize>
#include <stdexcept>
#include <vector>

namespace {

// One row of the table: the setting's number, its key in the file and the value used when the file
// has none.
struct Row {
    SettingId id;
    QString key;
    QVariant defaultValue;
};

// Computed again on each call, so the default DBPath and the default settings file follow the data
// folder of that moment.
QString dataFolder() {
    return QDir::toNativeSeparators(platform::UserFolders::dataHome()) + QStringLiteral("/Quillonbeck");
}

// The table in the order construction writes missing defaults. The database path is taken from
// the data location at the moment of the call.
std::vector<Row> rowsInCreationOrder() {
    const auto text = [](const char* s) { return QVariant(QString::fromLatin1(s)); };
    return {
        {AutoDetectEncoding, QStringLiteral("AutoDetectEncoding"), true},
        {SkipBinary, QStringLiteral("SkipBinary"), true},
        {UseBuiltInPDF, QStringLiteral("UseBuiltInPDF"), true},
        {AutoAddFixed, QStringLiteral("AutoAddFixed"), true},
        {AutoAddRemovable, QStringLiteral("AutoAddRemovable"), false},
        {RunInBackground, QStringLiteral("RunInBackground"), true},
        {RunInBackgroundHintShown, QStringLiteral("RunInBackgroundHintShown"), false},
        {DefaultDialogDir, QStringLiteral("DefaultDialogDir"), text("")},
        {Language, QStringLiteral("Language"), text("")},
        {DBPath, QStringLiteral("DBPath"), dataFolder()},
        {ShowFilterBar, QStringLiteral("ShowFilterBar"), true},
        {ShowAdvancedOptions, QStringLiteral("ShowAdvancedOptions"), false},
        {ShowMaximumMatches, QStringLiteral("ShowMaximumMatches"), 100},
        {WordWrap, QStringLiteral("WordWrap"), false},
        {PreviewCharsBeforeMatch, QStringLiteral("PreviewCharsBeforeMatch"), 50},
        {PreviewCharsAfterMatch, QStringLiteral("PreviewCharsAfterMatch"), 50},
        {ShowFullMatchedLine, QStringLiteral("ShowFullMatchedLine"), false},
        {HighlightColor, QStringLiteral("HighlightColor"), text("0xEFCB05")},
        {SaveAllTabs, QStringLiteral("SaveAllTabs"), false},
        {AutoCompletePath, QStringLiteral("AutoCompletePath"), true},
        {SortColumn, QStringLiteral("SortColumn"), 0},
        {DisabledFilters, QStringLiteral("IFilters/DisabledFilters"),
         QStringList{QStringLiteral("{c3278e90-bea7-11cd-b579-08002b30bfeb}"),
                     QStringLiteral("{c1243ca0-bf96-11cd-b579-08002b30bfeb}"),
                     QStringLiteral("{e0ca5340-4534-11cf-b952-00aa0051fe20}"),
                     QStringLiteral("{41b9be05-b3af-460c-bf0b-2cdd44a093b1}")}},
        {MainWindowSize, QStringLiteral("MainWindow/Size"), QSize(930, 550)},
        {MainWindowPos, QStringLiteral("MainWindow/Pos"), QPoint(470, 270)},
        {MainWindowMaximized, QStringLiteral("MainWindow/Maximized"), QVariant()},
        {MainWindowLastLeftPaneWidth, QStringLiteral("MainWindow/LastLeftPaneWidth"), 200},
        {SearchWindowVisible, QStringLiteral("SearchWindow/Visible"), true},
        {SearchWindowPos, QStringLiteral("SearchWindow/Pos"), QPoint(0, 0)},
        {SearchWindowSize, QStringLiteral("SearchWindow/Size"), QSize(0, 0)},
        {SearchWindowArea, QStringLiteral("SearchWindow/Area"), 1}, // left dock area
        {SearchWindowFloating, QStringLiteral("SearchWindow/Floating"), false},
        // 4 rather than true: the file has always held the number, and readers take it as true.
        {CommandToolbarVisible, QStringLiteral("CommandToolbar/Visible"), 4},
        {CommandToolbarArea, QStringLiteral("CommandToolbar/Area"), 4}, // top toolbar area
        {InstantToolbarVisible, QStringLiteral("InstantToolbar/Visible"), 4},
        {InstantToolbarArea, QStringLiteral("InstantToolbar/Area"), 4},
        {AssertLogging, QStringLiteral("Debug/AssertLogging"), true},
    };
}

// Keys of the array-valued settings, which have no SettingId and no table row.
const QString FileColumnsKey = QStringLiteral("FileColumns");
const QString FileCategoriesKey = QStringLiteral("FileCategories");
const QString ExcludePathsKey = QStringLiteral("ExcludePaths");
const QString IndexDrivesKey = QStringLiteral("IndexDrives");
const QString NoIndexDrivesKey = QStringLiteral("NoIndexDrives");
const QString DisabledExtensionsKey = QStringLiteral("IFilters/DisabledExtensions");
const QString DisabledExtensions64Key = QStringLiteral("IFilters/DisabledExtensions64");

// A History value outside the four cases throws std::out_of_range rather than returning a key.
QString historyKey(Settings::History which) {
    switch (which) {
    case Settings::FileNameHistory:
        return QStringLiteral("FileNameHistory");
    case Settings::PathHistory:
        return QStringLiteral("PathHistory");
    case Settings::ContentHistory:
        return QStringLiteral("ContentHistory");
    case Settings::InstantFileNameHistory:
        return QStringLiteral("InstantFileNameHistory");
    }
    throw std::out_of_range("unknown history");
}

// The single store, created by `instance` and deleted by `release`.
Settings* s_instance = nullptr;

} // namespace

// Only the first call chooses the file. After instance("a.ini"), instance("b.ini") still returns
// the store on "a.ini".
Settings* Settings::instance(const QString& fileName) {
    if (!s_instance) {
        if (fileName.isEmpty()) {
            // A store on an empty name keeps nothing: every change would be lost at exit.
            qWarning("Settings: no settings file named, using %s", qUtf8Printable(defaultFileName()));
            s_instance = new Settings(defaultFileName());
        } else {
            s_instance = new Settings(fileName);
        }
    }
    return s_instance;
}

Settings* Settings::instance() {
    return instance(QString());
}

// Commits before deleting, so pending writes reach the file. A second release does nothing, and a
// later `instance` creates a new store.
void Settings::release() {
    if (!s_instance)
        return;
    s_instance->commit();
    delete s_instance;
    s_instance = nullptr;
}

QString Settings::defaultFileName() {
    return dataFolder() + QStringLiteral("/settings.ini");
}

// The rows are rebuilt on each call, so this reads the data folder again.
QList<SettingId> Settings::creationOrder() {
    QList<SettingId> order;
    for (const Row& r : rowsInCreationOrder())
        order.append(r.id);
    return order;
}

Settings::Settings(const QString& fileName) : SettingsBase(fileName) {
    for (Row& r : rowsInCreationOrder()) {
        // AssertLogging is the last row, so the default categories and exclude paths are set once,
        // on the last pass of the loop.
        if (r.id == AssertLogging) {
            // Documents include every format the content search converts; executables are files
            // with an execute bit ("+x") and the kinds that run without one.
            m_defaultCategories = {
                {QStringLiteral("Document"),
                 QStringLiteral("csv;doc;docx;epub;fb2;htm;html;ini;log;md;mobi;mth;odp;ods;odt;pdf;ppt;pptx;"
                                "rtf;text;txt;wri;xls;xlsx")},
                {QStringLiteral("Executable"), QStringLiteral("+x;appimage;bat;bin;cmd;exe;msi;run;sh")},
                {QStringLiteral("Picture"), QStringLiteral("bmp;gif;ico;jpeg;jpg;png;psd;tiff")},
                {QStringLiteral("Music"), QStringLiteral("flac;m3u;m4a;mid;mp3;ogg;wav;wma")},
                {QStringLiteral("Video"), QStringLiteral("3gp;avi;flv;mp4;mkv;mpg;mov;swf;wmv")},
            };
            // The freedesktop trash folders: the home trash and those at the top of other volumes
            // (".Trash/<uid>" and ".Trash-<uid>").
            m_defaultExcludePaths = {
                {platform::UserFolders::dataHome() + QStringLiteral("/Trash"), true},
                {QStringLiteral(".Trash"), true},
                {QStringLiteral(".Trash-%1").arg(QFileInfo(QDir::homePath()).ownerId()), true},
                {QStringLiteral(".svn"), true},
            };
        }
        // The row must be in `m_table` before `contains`, which looks the key up there;
        // `m_table.at` would otherwise throw std::out_of_range.
        m_table[r.id] = {r.key, r.defaultValue};
        // Written without a check: the log does not exist yet at start-up. The next write or
        // release() reports a file that cannot be written.
        if (!contains(r.id))
            QSettings::setValue(r.key, r.defaultValue);
    }
}

Settings::~Settings() = default;

// `at` throws std::out_of_range for an id that has no row.
const std::pair<QString, QVariant>& Settings::row(SettingId id) const {
    return m_table.at(id);
}

// A setting also counts as present when it is stored as a list: QSettings arrays keep
// "<key>/size", and their elements are numbered from 1.
bool Settings::contains(SettingId id) {
    const QString& k = row(id).first;
    return QSettings::contains(k) || QSettings::contains(k + QStringLiteral("/1/value")) ||
           QSettings::contains(k + QStringLiteral("/size"));
}

// For DisabledFilters written by writeStringList, no plain key exists, so the array branch returns
// the string list.
QVariant Settings::value(SettingId id) {
    const auto& [k, def] = row(id);
    if (QSettings::contains(k))
        return QSettings::value(k);
    if (QSettings::contains(k + QStringLiteral("/1/value")) ||
        QSettings::contains(k + QStringLiteral("/size")))
        return readStringList(k);
    return def;
}

// Every single write is committed to the file at once.
void Settings::setValue(SettingId id, const QVariant& value) {
    QSettings::setValue(row(id).first, value);
    commit();
}

QVariant Settings::defaultValue(SettingId id) const {
    return row(id).second;
}

QString Settings::key(SettingId id) const {
    return row(id).first;
}

// Types and widths are read from the same array, so index i of both lists describes the same
// column. A missing entry reads as 0.
QList<int> Settings::fileColumnTypes() {
    QList<int> types;
    const int size = beginReadList(FileColumnsKey);
    for (int i = 0; i < size; ++i) {
        setArrayIndex(i);
        types.append(QSettings::value(QStringLiteral("type")).toInt());
    }
    endReadList(FileColumnsKey);
    return types;
}

QList<int> Settings::fileColumnWidths() {
    QList<int> widths;
    const int size = beginReadList(FileColumnsKey);
    for (int i = 0; i < size; ++i) {
        setArrayIndex(i);
        widths.append(QSettings::value(QStringLiteral("width")).toInt());
    }
    endReadList(FileColumnsKey);
    return widths;
}

void Settings::setFileColumns(const QList<FileColumn>& columns) {
    // Removing first means a shorter list leaves nothing behind. Without it, after five columns
    // and then three, entries 4 and 5 would stay in the file.
    remove(FileColumnsKey);
    beginWriteArray(FileColumnsKey);
    for (int i = 0; i < columns.size(); ++i) {
        setArrayIndex(i);
        QSettings::setValue(QStringLiteral("type"), columns.at(i).first);
        QSettings::setValue(QStringLiteral("width"), columns.at(i).second);
    }
    endArray();
    commit();
}

QList<Settings::FileCategory> Settings::fileCategories() {
    // The first read with no array in the file writes the defaults there, so reading has a side
    // effect.
    if (!QSettings::contains(FileCategoriesKey + QStringLiteral("/size")))
        setFileCategories(m_defaultCategories);
    QList<FileCategory> categories;
    const int size = beginReadList(FileCategoriesKey);
    for (int i = 0; i < size; ++i) {
        setArrayIndex(i);
        categories.append({QSettings::value(QStringLiteral("name"), QString()).toString(),
                           QSettings::value(QStringLiteral("extensions"), QString()).toString()});
    }
    endReadList(FileCategoriesKey);
    return categories;
}

void Settings::setFileCategories(const QList<FileCategory>& categories) {
    remove(FileCategoriesKey);
    beginWriteArray(FileCategoriesKey);
    for (int i = 0; i < categories.size(); ++i) {
        setArrayIndex(i);
        QSettings::setValue(QStringLiteral("name"), categories.at(i).first);
        QSettings::setValue(QStringLiteral("extensions"), categories.at(i).second);
    }
    endArray();
    commit();
}

QList<ExcludePath> Settings::excludePaths() {
    if (!QSettings::contains(ExcludePathsKey + QStringLiteral("/size")))
        setExcludePaths(m_defaultExcludePaths);
    QList<ExcludePath> paths;
    const int size = beginReadList(ExcludePathsKey);
    for (int i = 0; i < size; ++i) {
        setArrayIndex(i);
        // An entry without "active" reads as inactive.
        paths.append({QSettings::value(QStringLiteral("path"), QString()).toString(),
                      QSettings::value(QStringLiteral("active"), false).toBool()});
    }
    endReadList(ExcludePathsKey);
    return paths;
}

void Settings::setExcludePaths(const QList<ExcludePath>& paths) {
    remove(ExcludePathsKey);
    beginWriteArray(ExcludePathsKey);
    for (int i = 0; i < paths.size(); ++i) {
        setArrayIndex(i);
        QSettings::setValue(QStringLiteral("path"), paths.at(i).path);
        QSettings::setValue(QStringLiteral("active"), paths.at(i).active);
    }
    endArray();
    commit();
}

QStringList Settings::disabledFilters() {
    // Goes through `value`, so a plain key as well as an array is accepted. The extension lists
    // are read as arrays only.
    return value(DisabledFilters).toStringList();
}

QStringList Settings::disabledExtensions() {
    return readStringList(DisabledExtensionsKey);
}

QStringList Settings::disabledExtensions64() {
    return readStringList(DisabledExtensions64Key);
}

void Settings::setDisabledFilters(const QStringList& clsids) {
    writeStringList(key(DisabledFilters), clsids);
}

void Settings::setDisabledExtensions(const QStringList& extensions) {
    writeStringList(DisabledExtensionsKey, extensions);
}

void Settings::setDisabledExtensions64(const QStringList& extensions) {
    writeStringList(DisabledExtensions64Key, extensions);
}

QStringList Settings::history(History which) {
    return readStringList(historyKey(which));
}

void Settings::setHistory(History which, const QStringList& entries) {
    // Only the first MaxHistoryEntries entries are kept; a shorter list is written whole.
    writeStringList(historyKey(which), entries.mid(0, MaxHistoryEntries));
}

IndexingSettings Settings::indexingSettings() {
    IndexingSettings settings;
    settings.indexDrives = readUIntList(IndexDrivesKey);
    settings.noIndexDrives = readUIntList(NoIndexDrivesKey);
    settings.autoAddFixed = value(AutoAddFixed).toBool();
    settings.autoAddRemovable = value(AutoAddRemovable).toBool();
    settings.dbPath = value(DBPath).toString();
    // Calling excludePaths can write the default exclude list to the file. Only active entries are
    // passed on.
    for (const ExcludePath& entry : excludePaths()) {
        if (entry.active)
            settings.excludePaths.append(entry.path);
    }
    return settings;
}

// Exclude paths are not written here, only the drive lists, the two flags and DBPath. One commit
// at the end covers them all.
void Settings::setIndexingSettings(const IndexingSettings& settings) {
    writeUIntList(IndexDrivesKey, settings.indexDrives);
    writeUIntList(NoIndexDrivesKey, settings.noIndexDrives);
    QSettings::setValue(key(AutoAddFixed), settings.autoAddFixed);
    QSettings::setValue(key(AutoAddRemovable), settings.autoAddRemovable);
    QSettings::setValue(key(DBPath), settings.dbPath);
    commit();
}

ContentSearchSettings Settings::contentSettings() {
    ContentSearchSettings settings;
    settings.filters = m_ifilters32;
    settings.filters64 = m_ifilters64;
    settings.disabledFilters = disabledFilters();
    const QStringList stored = settings.disabledFilters;
    // Stored clsids may differ in case from the installed ones. Stored "{ABC}" with installed
    // "{abc}" adds "{abc}", so exact comparisons with the installed clsid match too. `contains`
    // without a flag compares case-sensitively, which keeps one spelling from being added twice.
    for (const QList<IFilterInfo>* filters : {&m_ifilters32, &m_ifilters64}) {
        for (const IFilterInfo& info : *filters) {
            if (stored.contains(info.clsid, Qt::CaseInsensitive) &&
                !settings.disabledFilters.contains(info.clsid))
                settings.disabledFilters.append(info.clsid);
        }
    }
    settings.disabledExtensions = disabledExtensions();
    settings.disabledExtensions64 = disabledExtensions64();
    settings.autoDetectEncoding = value(AutoDetectEncoding).toBool();
    settings.skipBinary = value(SkipBinary).toBool();
    settings.useBuiltInPDF = value(UseBuiltInPDF).toBool();
    return settings;
}

// Kept only in memory, never in the file; contentSettings and ifilterName read them.
void Settings::setInstalledIFilters(const QList<IFilterInfo>& filters32,
                                    const QList<IFilterInfo>& filters64) {
    m_ifilters32 = filters32;
    m_ifilters64 = filters64;
}

QString Settings::ifilterName(const QString& clsid) const {
    // Matches without regard to case and tries the 32-bit list first. A filter without a name
    // gives back the clsid itself, and an unknown clsid gives an empty string.
    for (const QList<IFilterInfo>* filters : {&m_ifilters32, &m_ifilters64}) {
        for (const IFilterInfo& info : *filters) {
            if (info.clsid.compare(clsid, Qt::CaseInsensitive) == 0)
                return info.name.isEmpty() ? clsid : info.name;
        }
    }
    return QString();
}
