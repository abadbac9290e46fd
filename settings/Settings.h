#pragma once

#include "engine/common/ContentSearchSettings.h"
#include "engine/common/IndexingSettings.h"
#include "engine/content/IFilterInfo.h"
#include "settings/ExcludePath.h"
#include "settings/SettingId.h"
#include "settings/SettingsBase.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <map>
#include <utility>

// The settings store: "settings.ini" with its 36 numbered settings, the list-valued settings and
// the two records handed to the engine. Used on the GUI thread only; it has no lock. The engine
// never reads it and gets copies of `indexingSettings()` and `contentSettings()` instead.
//
// On construction every numbered setting that the file lacks gets its default written, in a
// fixed order (`creationOrder()`). The defaults of the file categories and exclude entries reach
// the file only when those lists are first read. Construction logs nothing, because start-up
// creates the store before the log; write failures of construction surface at the next write
// or at `release()`.
//
// An id outside the table is a caller error: the look-up throws std::out_of_range and nothing is
// read or written.
class Settings : public SettingsBase {
public:
    // (name, extensions without dots separated by ";")
    using FileCategory = QPair<QString, QString>;
    // (column type, width in pixels)
    using FileColumn = QPair<int, int>;

    enum History { FileNameHistory, PathHistory, ContentHistory, InstantFileNameHistory };
    static constexpr int MaxHistoryEntries = 20;

    // The process-wide store. The first call creates it on `fileName`; later calls return it and
    // ignore the name. An empty name opens `defaultFileName()`, with a warning, rather than a
    // store that keeps nothing.
    static Settings* instance(const QString& fileName);
    // The process-wide store; when start-up has not created it yet, it is created on
    // `defaultFileName()` with a warning.
    static Settings* instance();
    // Writes the store's pending changes (logging a failure), deletes it and empties the
    // process-wide pointer. The next `instance` call creates a new store.
    static void release();
    // The data folder's "settings.ini": the generic data location plus "/Quillonbeck".
    static QString defaultFileName();
    // The order in which construction writes missing defaults.
    static QList<SettingId> creationOrder();

    // A store of its own on `fileName`, independent of the process-wide one.
    explicit Settings(const QString& fileName);
    ~Settings() override;

    // True when the file holds the key as a plain value, or a string-list array under it (also
    // an empty one).
    bool contains(SettingId id);
    // The plain value, else the string-list array as a QStringList, else the default.
    QVariant value(SettingId id);
    void setValue(SettingId id, const QVariant& value);
    QVariant defaultValue(SettingId id) const;
    QString key(SettingId id) const;

    QList<int> fileColumnTypes();
    QList<int> fileColumnWidths();
    void setFileColumns(const QList<FileColumn>& columns);

    // Writes the default categories first when the file has no "FileCategories/size"; an
    // existing empty list stays empty.
    QList<FileCategory> fileCategories();
    void setFileCategories(const QList<FileCategory>& categories);

    // Writes the default entries first when the file has no "ExcludePaths/size".
    QList<ExcludePath> excludePaths();
    void setExcludePaths(const QList<ExcludePath>& paths);

    QStringList disabledFilters();
    QStringList disabledExtensions();
    QStringList disabledExtensions64();
    void setDisabledFilters(const QStringList& clsids);
    void setDisabledExtensions(const QStringList& extensions);
    void setDisabledExtensions64(const QStringList& extensions);

    // A search history in the order of its list; at most `MaxHistoryEntries` entries are kept.
    QStringList history(History which);
    void setHistory(History which, const QStringList& entries);

    IndexingSettings indexingSettings();
    // Writes the drive lists, the two auto-add flags and the database path; the exclude entries
    // have their own writer.
    void setIndexingSettings(const IndexingSettings& settings);
    // The disabled handlers are listed in the spelling the file holds, plus the spelling of every
    // installed registration that names the same CLSID in other letter case, so that a reader
    // comparing texts exactly still leaves those registrations out.
    ContentSearchSettings contentSettings();

    // Caches the installed handlers the engine reports; the lists are not refreshed later.
    template <class Searcher>
    void loadInstalledIFilters(Searcher& searcher) {
        const auto filters32 = searcher.getIFilters();
        const auto filters64 = searcher.getIFilters64();
        setInstalledIFilters(QList<IFilterInfo>(filters32.begin(), filters32.end()),
                             QList<IFilterInfo>(filters64.begin(), filters64.end()));
    }
    void setInstalledIFilters(const QList<IFilterInfo>& filters32, const QList<IFilterInfo>& filters64);
    QList<IFilterInfo> ifilters32() const { return m_ifilters32; }
    QList<IFilterInfo> ifilters64() const { return m_ifilters64; }
    // The name of the first registration (32-bit, then 64-bit) whose CLSID equals `clsid`
    // ignoring case; the CLSID itself when that name is empty; empty when none matches.
    QString ifilterName(const QString& clsid) const;

private:
    const std::pair<QString, QVariant>& row(SettingId id) const;

    QList<IFilterInfo> m_ifilters32;
    QList<IFilterInfo> m_ifilters64;
    std::map<SettingId, std::pair<QString, QVariant>> m_table; // id -> (key, default)
    QList<FileCategory> m_defaultCategories;
    QList<ExcludePath> m_defaultExcludePaths;
};
