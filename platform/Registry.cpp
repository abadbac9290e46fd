/*
 * Keeps registry-style keys and values in one INI-like UTF-8 text file per hive below a root
 * folder. Each file is parsed into sections, one per key path, and cached under storeMutex. A
 * cached hive is reused while the file's size and modification time are unchanged. A writer copies
 * the hive, changes the copy, writes it through QSaveFile and drops the cache entry so the next
 * read parses the new file. A key handle is either one of the two static hive objects or a heap
 * object made by regOpenKeyEx and freed by regCloseKey. Key and value names match without regard
 * to case.
 */
#include "platform/Registry.h"

#include "platform/UserFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QTextStream>
#include <QVector>
#include <mutex>

namespace platform {

struct RegistryKey {
    QString hive; // "HKEY_LOCAL_MACHINE", ...
    QString path; // key path below the hive, "\" between names, no leading or trailing "\"
};

namespace {

RegistryKey localMachine{QStringLiteral("HKEY_LOCAL_MACHINE"), QString()};
RegistryKey currentUser{QStringLiteral("HKEY_CURRENT_USER"), QString()};

struct Section {
    QString path;                  // as spelled in the file
    QMap<QString, QString> names;  // lower-case value name -> name as spelled
    QMap<QString, QString> values; // lower-case value name -> value
};

struct Hive {
    // The file's size and modification time when it was parsed; size -1 means there was no file.
    QDateTime modified;
    qint64 size = -1;
    QVector<Section> sections;
};

std::mutex storeMutex;
QString rootFolder;            // guarded by storeMutex
QMap<QString, Hive> hiveCache; // guarded by storeMutex

// Only these two static objects are hive roots; any other handle came from regOpenKeyEx.
bool isHive(HKEY key) {
    return key == &localMachine || key == &currentUser;
}

// Trims backslashes at both ends of sub before joining: base "Software\A" and sub "\B\" give
// "Software\A\B", and an empty sub gives base.
QString joinPath(const QString& base, const QString& sub) {
    QString cleaned = sub;
    while (cleaned.startsWith(QLatin1Char('\\')))
        cleaned.remove(0, 1);
    while (cleaned.endsWith(QLatin1Char('\\')))
        cleaned.chop(1);
    if (base.isEmpty())
        return cleaned;
    return cleaned.isEmpty() ? base : base + QLatin1Char('\\') + cleaned;
}

// With no folder set, the default lies below the user's configuration folder.
QString rootLocked() {
    if (rootFolder.isEmpty())
        return UserFolders::configHome() + QStringLiteral("/Quillonbeck/registry");
    return rootFolder;
}

QString hiveFile(const QString& hive) {
    return rootLocked() + QLatin1Char('/') + hive + QStringLiteral(".ini");
}

// Returns a reference into hiveCache, valid only while storeMutex is held and until the entry is
// removed.
Hive& loadHiveLocked(const QString& hive) {
    const QFileInfo info(hiveFile(hive));
    Hive& cached = hiveCache[hive];
    const qint64 size = info.exists() ? info.size() : -1;
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    // A missing file never counts as cached, so each call looks for it again.
    if (cached.size == size && cached.modified == modified && size != -1)
        return cached;
    cached = Hive();
    cached.size = size;
    cached.modified = modified;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return cached;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    Section* current = nullptr;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // A "[path]" line opens a section. Lines before the first section are ignored.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            cached.sections.append(Section{joinPath(QString(), line.mid(1, line.size() - 2)), {}, {}});
            current = &cached.sections.last();
        } else if (current) {
            const int equals = line.indexOf(QLatin1Char('='));
            // Skips lines without '=' and lines whose name is empty. A name of "@" stands for the
            // default value, stored under the empty name.
            if (equals <= 0)
                continue;
            QString name = line.left(equals);
            if (name == QLatin1String("@"))
                name.clear();
            // A later line with the same name in any case replaces both the spelling and the
            // value.
            current->names.insert(name.toLower(), name);
            current->values.insert(name.toLower(), line.mid(equals + 1));
        }
    }
    return cached;
}

bool saveHiveLocked(const QString& hive, Hive& data) {
    QDir().mkpath(rootLocked());
    // QSaveFile writes a temporary file and replaces the hive file only on commit, so a failed
    // write leaves the old file whole.
    QSaveFile file(hiveFile(hive));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    for (const Section& section : data.sections) {
        out << '[' << section.path << "]\n";
        for (auto it = section.values.cbegin(); it != section.values.cend(); ++it) {
            const QString name = section.names.value(it.key());
            // Values come out in the order of their lower-case names, and the empty default name
            // is written back as "@".
            out << (name.isEmpty() ? QStringLiteral("@") : name) << '=' << it.value() << '\n';
        }
    }
    out.flush();
    if (!file.commit())
        return false;
    // Dropping the entry makes the next load parse the file just written.
    hiveCache.remove(hive);
    return true;
}

// A key exists when it has its own section or any section below it, so parent keys need no section
// of their own. The empty path is the hive root.
bool keyExistsLocked(const Hive& data, const QString& path) {
    if (path.isEmpty())
        return true;
    const QString prefix = path + QLatin1Char('\\');
    for (const Section& section : data.sections) {
        if (section.path.compare(path, Qt::CaseInsensitive) == 0 ||
            section.path.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool resolve(HKEY root, const QString& subKey, QString* hive, QString* path) {
    if (!root)
        return false;
    *hive = root->hive;
    *path = joinPath(root->path, subKey);
    return true;
}

} // namespace

const HKEY HKEY_LOCAL_MACHINE = &localMachine;
const HKEY HKEY_CURRENT_USER = &currentUser;

// The third parameter is ignored. Each successful call allocates a handle that regCloseKey must
// free.
DWORD regOpenKeyEx(HKEY root, const QString& subKey, DWORD, HKEY* result) {
    QString hive, path;
    if (!result || !resolve(root, subKey, &hive, &path))
        return ERROR_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(storeMutex);
    if (!keyExistsLocked(loadHiveLocked(hive), path))
        return ERROR_FILE_NOT_FOUND;
    *result = new RegistryKey{hive, path};
    return ERROR_SUCCESS;
}

DWORD regEnumKeyEx(HKEY key, DWORD index, QString* name, DWORD maxChars) {
    if (!key || !name)
        return ERROR_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(storeMutex);
    const Hive& data = loadHiveLocked(key->hive);
    const QString prefix = key->path.isEmpty() ? QString() : key->path + QLatin1Char('\\');
    QMap<QString, QString> children; // lower-case name -> first spelling
    for (const Section& section : data.sections) {
        // Skips sections outside the key and the key's own section.
        if (!section.path.startsWith(prefix, Qt::CaseInsensitive) || section.path.size() == prefix.size())
            continue;
        // Takes the first name below the key. For key "Software", sections "Software\A\X" and
        // "software\a" give the single child "A", the first spelling seen.
        const QString child = section.path.mid(prefix.size()).section(QLatin1Char('\\'), 0, 0);
        if (!child.isEmpty() && !children.contains(child.toLower()))
            children.insert(child.toLower(), child);
    }
    if (index >= DWORD(children.size()))
        return ERROR_NO_MORE_ITEMS;
    // Children are ordered by lower-case name, and index counts in that order.
    const QString found = (children.cbegin() + int(index)).value();
    // maxChars must leave room for a terminator, so a 5-character name needs 6.
    if (DWORD(found.size()) >= maxChars)
        return ERROR_MORE_DATA;
    *name = found;
    return ERROR_SUCCESS;
}

DWORD regQueryValueEx(HKEY key, const QString& valueName, QString* value, DWORD maxBytes) {
    if (!key || !value)
        return ERROR_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(storeMutex);
    const Hive& data = loadHiveLocked(key->hive);
    for (const Section& section : data.sections) {
        if (section.path.compare(key->path, Qt::CaseInsensitive) != 0)
            continue;
        const auto found = section.values.constFind(valueName.toLower());
        if (found == section.values.constEnd())
            continue;
        // The size is counted as UTF-16 with a terminator, so "abc" needs 8 bytes. The first
        // section spelling the key with that value answers.
        if (DWORD((found.value().size() + 1) * 2) > maxBytes)
            return ERROR_MORE_DATA;
        *value = found.value();
        return ERROR_SUCCESS;
    }
    return ERROR_FILE_NOT_FOUND;
}

DWORD regCloseKey(HKEY key) {
    // Hive roots are static and cannot be closed.
    if (!key || isHive(key))
        return ERROR_INVALID_HANDLE;
    delete key;
    return ERROR_SUCCESS;
}

DWORD regSetValue(HKEY root, const QString& subKey, const QString& valueName, const QString& value) {
    QString hive, path;
    // A newline or '=' in these places could not be written back as one "name=value" line.
    if (!resolve(root, subKey, &hive, &path) || value.contains(QLatin1Char('\n')) ||
        valueName.contains(QLatin1Char('=')))
        return ERROR_INVALID_PARAMETER;
    std::lock_guard<std::mutex> lock(storeMutex);
    // A copy, so a failed save leaves the cached hive as it was.
    Hive data = loadHiveLocked(hive);
    Section* target = nullptr;
    // When several sections spell the same path, the last one takes the value.
    for (Section& section : data.sections) {
        if (section.path.compare(path, Qt::CaseInsensitive) == 0)
            target = &section;
    }
    if (!target) {
        data.sections.append(Section{path, {}, {}});
        target = &data.sections.last();
    }
    target->names.insert(valueName.toLower(), valueName);
    target->values.insert(valueName.toLower(), value);
    return saveHiveLocked(hive, data) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

DWORD regDeleteTree(HKEY root, const QString& subKey) {
    QString hive, path;
    if (!resolve(root, subKey, &hive, &path))
        return ERROR_INVALID_PARAMETER;
    std::lock_guard<std::mutex> lock(storeMutex);
    Hive data = loadHiveLocked(hive);
    const QString prefix = path + QLatin1Char('\\');
    const int before = data.sections.size();
    data.sections.erase(std::remove_if(data.sections.begin(), data.sections.end(),
                                       [&](const Section& s) {
                                           // An empty path matches every section, so the whole
                                           // hive is emptied.
                                           return path.isEmpty() ||
                                                  s.path.compare(path, Qt::CaseInsensitive) == 0 ||
                                                  s.path.startsWith(prefix, Qt::CaseInsensitive);
                                       }),
                        data.sections.end());
    // When nothing was removed, the file is not rewritten.
    if (data.sections.size() == before)
        return ERROR_FILE_NOT_FOUND;
    return saveHiveLocked(hive, data) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

QString registryRoot() {
    std::lock_guard<std::mutex> lock(storeMutex);
    return rootLocked();
}

void setRegistryRoot(const QString& folder) {
    std::lock_guard<std::mutex> lock(storeMutex);
    rootFolder = folder;
    // Cached hives were read from the old folder, so they are dropped.
    hiveCache.clear();
}

} // namespace platform
