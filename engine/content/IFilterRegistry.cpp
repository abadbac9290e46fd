/*
 * Builds the list of installed IFilter handlers from the local machine's class registrations in
 * two passes. The first pass walks the keys under `Software\Classes` that begin with a dot and
 * reads each one's `PersistentHandler` default. It lower-cases that value and groups the
 * extensions by it in a map, so results come out ordered by handler id. The second pass follows
 * each handler's add-in entry for `IID_IFilter` to a filter class and reads the class name. A
 * filter is listed only when its `InprocServer32` key opens.
 */
#include "engine/content/IFilterRegistry.h"

#include "platform/DebugOutput.h"
#include "platform/IFilter.h"
#include "platform/Registry.h"

#include <QMap>

using namespace platform;

namespace {

// Passed to the registry wrappers as the name and value size limits.
constexpr DWORD kNameChars = 260;
constexpr DWORD kValueBytes = 260;

void debugError(const char* what, DWORD code) {
    outputDebugString(QString::fromLatin1(what) + QString::number(code) + QLatin1Char('\n'));
}

// Reads the default value of `path`; false (with the debug line for a failure that Windows
// reports) when the key does not open or the value cannot be read.
bool readDefault(const QString& path, QString* value, bool reportOpen, bool reportQuery) {
    HKEY key = nullptr;
    // Every read opens `HKEY_LOCAL_MACHINE` for read access only.
    DWORD status = regOpenKeyEx(HKEY_LOCAL_MACHINE, path, KEY_READ, &key);
    if (status != ERROR_SUCCESS) {
        if (reportOpen)
            debugError("RegOpenKeyEx failed, error ", status);
        return false;
    }
    status = regQueryValueEx(key, QString(), value, kValueBytes);
    // The key is closed before the query status is tested, so it is closed on both outcomes.
    regCloseKey(key);
    if (status != ERROR_SUCCESS) {
        if (reportQuery)
            debugError("RegQueryValueEx failed, error ", status);
        return false;
    }
    return true;
}

} // namespace

std::list<IFilterInfo> getInstalledIFilters() {
    std::list<IFilterInfo> result;
    const QString classes = QStringLiteral("Software\\Classes");
    HKEY classesKey = nullptr;
    DWORD status = regOpenKeyEx(HKEY_LOCAL_MACHINE, classes, KEY_READ, &classesKey);
    if (status != ERROR_SUCCESS) {
        debugError("RegOpenKeyEx failed, error ", status);
        return result;
    }

    QMap<QString, QStringList> handlers; // lower-cased handler CLSID -> extensions
    for (DWORD index = 0;; ++index) {
        QString name;
        status = regEnumKeyEx(classesKey, index, &name, kNameChars);
        // The normal end of the enumeration. Any other error stops it and keeps the handlers
        // gathered so far.
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        if (status != ERROR_SUCCESS) {
            debugError("RegEnumKeyEx failed, error ", status);
            break;
        }
        if (!name.startsWith(QLatin1Char('.')))
            continue;
        QString handler;
        // Failures are not reported here, because most extensions have no `PersistentHandler`.
        if (!readDefault(classes + QLatin1Char('\\') + name + QStringLiteral("\\PersistentHandler"), &handler,
                         false, false))
            continue;
        // ASCII letters are folded by hand, so values that differ only in case share one map
        // entry.
        for (QChar& c : handler) {
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                c = QChar(c.unicode() + ('a' - 'A'));
        }
        // An empty default is skipped, and the extension keeps no dot.
        if (!handler.isEmpty())
            handlers[handler].append(name.mid(1));
    }
    regCloseKey(classesKey);

    const QString clsidRoot = classes + QStringLiteral("\\CLSID\\");
    for (auto it = handlers.cbegin(); it != handlers.cend(); ++it) {
        HKEY addins = nullptr;
        status = regOpenKeyEx(HKEY_LOCAL_MACHINE,
                              clsidRoot + it.key() + QStringLiteral("\\PersistentAddinsRegistered\\") +
                                  IID_IFilter,
                              KEY_READ, &addins);
        if (status != ERROR_SUCCESS) {
            debugError("RegOpenKeyEx failed, error ", status);
            continue;
        }
        QString filter;
        status = regQueryValueEx(addins, QString(), &filter, kValueBytes);
        regCloseKey(addins);
        // The add-in key's default value names the filter's class. An empty or unreadable value
        // skips the handler.
        if (status != ERROR_SUCCESS || filter.isEmpty())
            continue;
        QString name;
        if (!readDefault(clsidRoot + filter, &name, true, true))
            continue;
        HKEY server = nullptr;
        status = regOpenKeyEx(HKEY_LOCAL_MACHINE, clsidRoot + filter + QStringLiteral("\\InprocServer32"),
                              KEY_READ, &server);
        if (status != ERROR_SUCCESS) {
            debugError("RegOpenKeyEx failed, error ", status);
            continue;
        }
        // Opened only to check that it exists.
        regCloseKey(server);
        // The class id is kept as read, not lower-cased.
        result.push_back(IFilterInfo{filter, name, it.value()});
    }
    return result;
}
