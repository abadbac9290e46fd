/*
 * Builds and removes the program's two desktop entries, the autostart entry in the user's
 * autostart folder and the folder verb in the applications folder of the installation prefix, each
 * at one fixed file name. Both folders can be replaced by test overrides, which one mutex guards.
 * Each writer fills a DesktopEntry, writes it and then reads the file back through
 * isAutostartEnabled or hasFolderVerb, so true means the file on disk does what was wanted. The
 * autostart folder is created when missing; the applications folder never is. Writing or removing
 * the folder verb ends with a MIME cache refresh that runs only where a cache already exists.
 */
#include "platform/DesktopIntegration.h"

#include "platform/DesktopEntry.h"
#include "platform/Process.h"
#include "platform/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <mutex>

namespace platform {
namespace DesktopIntegration {

namespace {

// One lock for both overrides; an empty override means the default folder is used.
std::mutex foldersMutex;
QString autostartOverride;    // guarded by foldersMutex
QString applicationsOverride; // guarded by foldersMutex

// Sets `error` only when the caller passed one and always returns false, so callers can write `ok
// || failure(...)`.
bool failure(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}

// Removes `path` if it is there, and tells whether it is gone.
bool removeFile(const QString& path, QString* error) {
    QFile file(path);
    if (file.exists() && !file.remove())
        return failure(error, QStringLiteral("cannot remove %1: %2").arg(path, file.errorString()));
    // Checks again after the removal, so a path that was never there counts as removed.
    return !QFileInfo::exists(path) || failure(error, QStringLiteral("%1 is still there").arg(path));
}

bool makeFolder(const QString& folder, QString* error) {
    return QDir().mkpath(folder) || failure(error, QStringLiteral("cannot create the folder %1").arg(folder));
}

// Refreshes the MIME cache of `folder` when the system keeps one there; never makes one, which
// nothing would remove with the package.
void updateDesktopDatabase(const QString& folder) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (tool.isEmpty() || !QFileInfo::exists(folder + QStringLiteral("/mimeinfo.cache")))
        return;
    QProcess process;
    process.start(tool, {folder});
    // Waits at most 10 seconds and then kills the tool; its outcome is never checked, so a failed
    // refresh does not fail the caller.
    if (!process.waitForFinished(10000))
        process.kill();
}

} // namespace

QString autostartFolder() {
    {
        std::lock_guard<std::mutex> lock(foldersMutex);
        // The override is copied out under the lock, which is released before the default path is
        // built.
        if (!autostartOverride.isEmpty())
            return autostartOverride;
    }
    // Honours XDG_CONFIG_HOME.
    return UserFolders::configHome() + QStringLiteral("/autostart");
}

QString applicationsFolderOf(const QString& programFolder) {
    const QString installed = QStringLiteral("/" QB_PROGRAM_DIR);
    const QString folder = QDir::cleanPath(programFolder);
    // Strips the installed program folder from the cleaned path to get the prefix: a folder "<p>/"
    // QB_PROGRAM_DIR gives the prefix "<p>". Because `installed` starts with "/", the match always
    // begins at a path separator.
    const QString prefix = folder.endsWith(installed) ? folder.left(folder.size() - installed.size())
                                                      : QStringLiteral(QB_INSTALL_PREFIX);
    return QDir::cleanPath(prefix + QStringLiteral("/" QB_APPLICATIONS_DIR));
}

QString applicationsFolder() {
    {
        std::lock_guard<std::mutex> lock(foldersMutex);
        if (!applicationsOverride.isEmpty())
            return applicationsOverride;
    }
    return applicationsFolderOf(QFileInfo(executablePath()).path());
}

void setFoldersForTesting(const QString& autostart, const QString& applications) {
    std::lock_guard<std::mutex> lock(foldersMutex);
    autostartOverride = autostart;
    applicationsOverride = applications;
}

QString autostartFile() {
    return autostartFolder() + QStringLiteral("/quillonbeck.desktop");
}

QString folderVerbFile() {
    return applicationsFolder() + QStringLiteral("/quillonbeck-search-folder.desktop");
}

bool writeAutostartEntry(const QString& program, QString* error) {
    DesktopEntry entry;
    entry.set(QStringLiteral("Type"), QStringLiteral("Application"));
    entry.set(QStringLiteral("Name"), QStringLiteral("Quillonbeck"));
    entry.set(QStringLiteral("Exec"), DesktopEntry::execLine({program, QStringLiteral("-minimize")}));
    entry.set(QStringLiteral("Terminal"), QStringLiteral("false"));
    const QString path = autostartFile();
    // Only the autostart folder is created here, because it belongs to the user.
    if (!makeFolder(QFileInfo(path).path(), error) || !entry.write(path, error))
        return false;
    // Reads the file back, so a write that cannot be read or is not enabled is reported as a
    // failure.
    return isAutostartEnabled() || failure(error, QStringLiteral("%1 does not start the program").arg(path));
}

bool removeAutostartEntry(QString* error) {
    return removeFile(autostartFile(), error);
}

bool isAutostartEnabled() {
    DesktopEntry entry;
    if (!DesktopEntry::read(autostartFile(), &entry))
        return false;
    // A missing key reads as empty, which counts as enabled.
    return entry.value(QStringLiteral("Hidden")) != QLatin1String("true") &&
           entry.value(QStringLiteral("X-GNOME-Autostart-enabled")) != QLatin1String("false");
}

bool writeFolderVerb(const QString& program, const QString& name, QString* error) {
    DesktopEntry entry;
    entry.set(QStringLiteral("Type"), QStringLiteral("Application"));
    entry.set(QStringLiteral("Name"), name);
    // "%f" is the field code the desktop replaces with the folder; it must stay unescaped.
    entry.set(QStringLiteral("Exec"),
              DesktopEntry::execLine({program, QStringLiteral("-path")}) + QStringLiteral(" %f"));
    entry.set(QStringLiteral("MimeType"), QStringLiteral("inode/directory;"));
    entry.set(QStringLiteral("NoDisplay"), QStringLiteral("true"));
    entry.set(QStringLiteral("Terminal"), QStringLiteral("false"));
    // The package's own folder, which holds the program's desktop entry: never made here, so that
    // removing the package leaves no folder behind.
    const QString folder = applicationsFolder();
    // Checked before writing, so nothing is left behind in a prefix where the program is not
    // installed.
    if (!QFileInfo(folder).isDir())
        return failure(
            error,
            QStringLiteral("the folder %1 is missing: the program is not installed there").arg(folder));
    if (!entry.write(folderVerbFile(), error))
        return false;
    updateDesktopDatabase(folder);
    return hasFolderVerb() || failure(error, QStringLiteral("%1 cannot be read back").arg(folderVerbFile()));
}

bool removeFolderVerb(QString* error) {
    // The cache is refreshed even when the removal failed; the result of the removal is what is
    // returned.
    const bool removed = removeFile(folderVerbFile(), error);
    updateDesktopDatabase(applicationsFolder());
    return removed;
}

bool hasFolderVerb() {
    DesktopEntry entry;
    // A file without an Exec value counts as absent.
    return DesktopEntry::read(folderVerbFile(), &entry) && !entry.value(QStringLiteral("Exec")).isEmpty();
}

} // namespace DesktopIntegration
} // namespace platform
