/*
 * Finds a text filter for a file through a chain of registry keys: the file's extension leads to a
 * persistent handler, the handler to a filter class, and the class to a server name. That name,
 * lowercased, selects a factory in a process-wide table guarded by a mutex. The table starts with
 * three built-in servers. registerBuiltInIFilters writes the keys that lead to them, so
 * LoadIFilter finds a built-in filter only after those keys exist. A missing key gives
 * FILTER_E_UNKNOWNFORMAT, and a server without a factory gives REGDB_E_CLASSNOTREG.
 */
#include "platform/IFilter.h"

#include "platform/PlainTextFilter.h"
#include "platform/Registry.h"
#include "platform/ZipTextFilter.h"

#include <QMap>
#include <mutex>

namespace platform {

const QString IID_IFilter = QStringLiteral("{89BCB740-6119-101A-BCB7-00DD010655AF}");

IFilter::~IFilter() = default;

// Ignores the flag by default.
void IFilter::setCancelFlag(const std::atomic<bool>*) {}

namespace {

const QString kClasses = QStringLiteral("Software\\Classes\\");

struct BuiltIn {
    QString persistentHandler;
    QString filter;
    QString name;
    QString server;
    QStringList extensions;
};

// Each entry ties its extensions to a handler, a filter class and a server name. The Office Open
// XML and OpenDocument entries use distinct server names that both map to ZipTextFilter in
// servers().
const QVector<BuiltIn>& builtIns() {
    static const QVector<BuiltIn> list{
        {QStringLiteral("{5e941d80-bf96-11cd-b579-08002b30bfeb}"),
         QStringLiteral("{c1243ca0-bf96-11cd-b579-08002b30bfeb}"),
         QStringLiteral("Plain Text filter"),
         QStringLiteral("quillonbeck:plaintext"),
         {QStringLiteral("txt"), QStringLiteral("text"), QStringLiteral("log"), QStringLiteral("csv")}},
        {QStringLiteral("{6d1d8a6f-50e2-4f3a-9f7c-1d3b1b6a0c01}"),
         QStringLiteral("{6d1d8a6f-50e2-4f3a-9f7c-1d3b1b6a0c02}"),
         QStringLiteral("Office Open XML filter"),
         QStringLiteral("quillonbeck:ooxml"),
         {QStringLiteral("docx"), QStringLiteral("xlsx"), QStringLiteral("pptx")}},
        {QStringLiteral("{6d1d8a6f-50e2-4f3a-9f7c-1d3b1b6a0c03}"),
         QStringLiteral("{6d1d8a6f-50e2-4f3a-9f7c-1d3b1b6a0c04}"),
         QStringLiteral("OpenDocument filter"),
         QStringLiteral("quillonbeck:odf"),
         {QStringLiteral("odt"), QStringLiteral("ods"), QStringLiteral("odp")}},
    };
    return list;
}

std::mutex serversMutex;
// Built on first use as a function-local static. Keys are lowercase because every lookup and
// registration lowercases the server name.
QMap<QString, IFilterFactory>& servers() { // guarded by serversMutex
    static QMap<QString, IFilterFactory> map{
        {QStringLiteral("quillonbeck:plaintext"), [] { return static_cast<IFilter*>(new PlainTextFilter); }},
        {QStringLiteral("quillonbeck:ooxml"), [] { return static_cast<IFilter*>(new ZipTextFilter); }},
        {QStringLiteral("quillonbeck:odf"), [] { return static_cast<IFilter*>(new ZipTextFilter); }},
    };
    return map;
}

// Reads the unnamed default value of a key under HKEY_LOCAL_MACHINE. A missing key or a failed
// read gives an empty string, which callers treat as not registered.
QString defaultValue(const QString& path) {
    HKEY key = nullptr;
    if (regOpenKeyEx(HKEY_LOCAL_MACHINE, path, KEY_READ, &key) != ERROR_SUCCESS)
        return QString();
    QString value;
    const DWORD status = regQueryValueEx(key, QString(), &value, 520);
    regCloseKey(key);
    return status == ERROR_SUCCESS ? value : QString();
}

} // namespace

HRESULT LoadIFilter(const QString& fileName, void*, IFilter** filter) {
    if (!filter)
        return E_INVALIDARG;
    *filter = nullptr;
    const int slash = fileName.lastIndexOf(QLatin1Char('/'));
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Only a dot after the last slash starts an extension: for "/a.b/file" the dot is at 2 and the
    // slash at 4, so the file has none. A name without a dot gives -1, which is also refused.
    if (dot <= slash)
        return FILTER_E_UNKNOWNFORMAT;
    // The extension keeps its dot, for example ".txt", matching the keys registerIFilter writes
    // with a dot added.
    const QString extension = fileName.mid(dot);
    const QString handler = defaultValue(kClasses + extension + QStringLiteral("\\PersistentHandler"));
    if (handler.isEmpty())
        return FILTER_E_UNKNOWNFORMAT;
    const QString clsid = defaultValue(kClasses + QStringLiteral("CLSID\\") + handler +
                                       QStringLiteral("\\PersistentAddinsRegistered\\") + IID_IFilter);
    if (clsid.isEmpty())
        return FILTER_E_UNKNOWNFORMAT;
    const QString server =
        defaultValue(kClasses + QStringLiteral("CLSID\\") + clsid + QStringLiteral("\\InprocServer32"));
    IFilterFactory factory;
    {
        // The factory is copied out under the lock and called after it, so the lock is not held
        // while the filter is created and loaded.
        std::lock_guard<std::mutex> lock(serversMutex);
        factory = servers().value(server.toLower());
    }
    if (!factory)
        return REGDB_E_CLASSNOTREG;
    IFilter* created = factory();
    const HRESULT hr = created->load(fileName);
    // A filter that fails to load is released here, and `*filter` stays null.
    if (FAILED(hr)) {
        created->Release();
        return hr;
    }
    *filter = created;
    return S_OK;
}

void registerIFilterServer(const QString& server, IFilterFactory factory) {
    std::lock_guard<std::mutex> lock(serversMutex);
    servers().insert(server.toLower(), std::move(factory));
}

void unregisterIFilterServer(const QString& server) {
    std::lock_guard<std::mutex> lock(serversMutex);
    servers().remove(server.toLower());
}

bool registerIFilter(const QStringList& extensions, const QString& persistentHandler, const QString& filter,
                     const QString& name, const QString& server) {
    bool ok = true;
    // Writes only values that differ from what is stored, so registering again changes nothing. A
    // failed write clears `ok`, but the remaining keys are still written.
    const auto set = [&](const QString& path, const QString& value) {
        if (defaultValue(path) != value)
            ok = regSetValue(HKEY_LOCAL_MACHINE, path, QString(), value) == ERROR_SUCCESS && ok;
    };
    const QString filterKey = kClasses + QStringLiteral("CLSID\\") + filter;
    set(filterKey, name);
    set(filterKey + QStringLiteral("\\InprocServer32"), server);
    set(kClasses + QStringLiteral("CLSID\\") + persistentHandler +
            QStringLiteral("\\PersistentAddinsRegistered\\") + IID_IFilter,
        filter);
    for (const QString& extension : extensions)
        set(kClasses + QLatin1Char('.') + extension + QStringLiteral("\\PersistentHandler"),
            persistentHandler);
    return ok;
}

bool registerBuiltInIFilters() {
    bool ok = true;
    // `ok` comes last in the expression, so every entry is registered even after an earlier one
    // fails.
    for (const BuiltIn& entry : builtIns())
        ok = registerIFilter(entry.extensions, entry.persistentHandler, entry.filter, entry.name,
                             entry.server) &&
             ok;
    return ok;
}

} // namespace platform
