#pragma once

// The registry calls the engine and the options dialog make (open a key, enumerate its subkeys, read a value,
// close), answered by a key store of the project's own: one file per hive, "<root>/<hive>.ini", whose
// sections are key paths with "\" between key names and whose lines are "name=value" ("@" names
// the default value). Key and value names compare without case, as on Windows; a key exists when
// a section names it or a key below it. Subkeys enumerate in case-insensitive name order.
// Thread-safe; the files are re-read when they change.

#include "platform/WinTypes.h"

#include <QString>

namespace platform {

struct RegistryKey;
using HKEY = RegistryKey*;

extern const HKEY HKEY_LOCAL_MACHINE;
extern const HKEY HKEY_CURRENT_USER;

constexpr DWORD KEY_READ = 0x20019;
constexpr DWORD KEY_WRITE = 0x20006;

// Opens `subKey` below `root` (a hive or an open key); ERROR_FILE_NOT_FOUND when it is missing.
DWORD regOpenKeyEx(HKEY root, const QString& subKey, DWORD access, HKEY* result);
// The name of subkey number `index`; ERROR_NO_MORE_ITEMS past the last one, ERROR_MORE_DATA when
// the name has `maxChars` characters or more (room for the terminator, as on Windows).
DWORD regEnumKeyEx(HKEY key, DWORD index, QString* name, DWORD maxChars);
// The value `valueName` (empty: the default value) as text; ERROR_FILE_NOT_FOUND when it is not
// set, ERROR_MORE_DATA when its UTF-16 form with terminator needs more than `maxBytes`.
DWORD regQueryValueEx(HKEY key, const QString& valueName, QString* value, DWORD maxBytes);
DWORD regCloseKey(HKEY key);

// Writing, for installation and for tests: creates the key with its parents and sets the value.
DWORD regSetValue(HKEY root, const QString& subKey, const QString& valueName, const QString& value);
// Removes the key with everything below it.
DWORD regDeleteTree(HKEY root, const QString& subKey);

// The folder of the hive files; the generic configuration folder plus "/Quillonbeck/registry"
// unless set (tests set a temporary folder).
QString registryRoot();
void setRegistryRoot(const QString& folder);

} // namespace platform
