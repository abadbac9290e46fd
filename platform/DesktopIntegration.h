#pragma once

#include <QString>

namespace platform {

// What the Windows registry held for the program, as files Linux desktops read: the start at
// log-in is an XDG autostart entry, the verb on a folder's context menu an application entry for
// inode/directory (listed under "Open With" by file managers). Each has one fixed file name, so
// an entry is found and removed whatever language named it.
//
// The autostart entry is the user's own (an elevated instance runs as its user); the applications
// folder needs root. Every function reports what actually holds:
// a writer returns false, with the reason, when the entry is not in the wanted state afterwards.
namespace DesktopIntegration {

// The user's autostart folder: $XDG_CONFIG_HOME/autostart (~/.config/autostart without it).
QString autostartFolder();
// The applications folder of the program's own installation prefix, where the package puts its
// desktop entry: "<prefix>/share/applications" for a program installed as
// "<prefix>/lib/quillonbeck/quillonbeck" (/usr for the package), so that the entry is removed with
// the package. A program that is not installed (a build) uses the prefix it was built for.
QString applicationsFolder();
// The same for a program in `programFolder`.
QString applicationsFolderOf(const QString& programFolder);
// Tests put both folders into their fixture; an empty text restores the default.
void setFoldersForTesting(const QString& autostartFolder, const QString& applicationsFolder);

// "quillonbeck.desktop" in the autostart folder.
QString autostartFile();
// "quillonbeck-search-folder.desktop" in the applications folder.
QString folderVerbFile();

// Starts `program` with "-minimize" at log-in.
bool writeAutostartEntry(const QString& program, QString* error);
bool removeAutostartEntry(QString* error);
// The entry exists and the desktop was not told to skip it (Hidden or X-GNOME-Autostart-enabled).
bool isAutostartEnabled();

// Opens a folder with `program` "-path" <folder>, shown as `name`; then refreshes the desktop's
// MIME cache (update-desktop-database) where the system keeps one. Fails when the applications
// folder is missing (it is never made).
bool writeFolderVerb(const QString& program, const QString& name, QString* error);
bool removeFolderVerb(QString* error);
// The entry exists with a command.
bool hasFolderVerb();

} // namespace DesktopIntegration

} // namespace platform
