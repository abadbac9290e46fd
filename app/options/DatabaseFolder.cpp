/*
 * Checks and cleans the folder that holds the index's "DB" folder. problem validates typed text
 * for the user, and isSameFolder compares two paths after canonicalFolder has resolved them. The
 * two removers share databaseFiles, which lists only regular, non-link files in the DB folder
 * whose name and first bytes match the database format. Apart from problem, every function needs
 * an absolute path and gives an empty result on an empty or relative one.
 */
#include "app/options/DatabaseFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace DatabaseFolder {

namespace {

// The start of every database file: its version string "1.0" as a length-prefixed UTF-16
// big-endian string, or the marker of a null version string.
const QByteArray kHeader("\0\0\0\x06\0001\0.\0000", 10);
const QByteArray kNullVersion("\xff\xff\xff\xff", 4);

// An empty or relative path gives an empty string, so isSameFolder treats two such texts as equal.
QString canonicalFolder(const QString& path) {
    if (path.isEmpty() || QDir::isRelativePath(path))
        return QString();
    QString existing = QDir::cleanPath(path);
    QString rest;
    // The nearest existing parent is resolved; the missing part is appended as written.
    while (!QFileInfo::exists(existing)) {
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        rest = existing.mid(slash) + rest;
        // A slash at index 0, as in "/x", leaves "/" as the parent that is tested next.
        existing = slash <= 0 ? QStringLiteral("/") : existing.left(slash);
    }
    return QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + rest);
}

bool isDatabaseFile(const QFileInfo& info) {
    // The name must be one to eight lower-case hexadecimal digits with no leading zero, so "0",
    // "00ab" and "ABC" are all refused.
    static const QRegularExpression serialName(QStringLiteral("^[1-9a-f][0-9a-f]{0,7}$"));
    // Links are refused before the file is opened, so a link is never followed to a file
    // elsewhere.
    if (info.isSymLink() || !info.isFile() || !serialName.match(info.fileName()).hasMatch())
        return false;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A file shorter than the header reads fewer bytes and matches neither test.
    const QByteArray start = file.read(kHeader.size());
    return start == kHeader || start.startsWith(kNullVersion);
}

// The database files in `dbPath`/DB, none when the path cannot hold the folder or "DB" is a link.
QFileInfoList databaseFiles(const QString& dbPath) {
    QFileInfoList files;
    if (dbPath.isEmpty() || QDir::isRelativePath(dbPath))
        return files;
    // cleanPath drops a trailing slash, so "/var/idx/" also gives "/var/idx/DB".
    const QFileInfo folder(QDir::cleanPath(dbPath) + QStringLiteral("/DB"));
    if (folder.isSymLink() || !folder.isDir())
        return files;
    // Hidden and system entries are listed too; QDir::Files still lists links to files, which
    // isDatabaseFile then refuses.
    const QFileInfoList entries =
        QDir(folder.filePath()).entryInfoList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (isDatabaseFile(entry))
            files.append(entry);
    }
    return files;
}

} // namespace

QString problem(const QString& path) {
    const QString trimmed = path.trimmed();
    // Only the trimmed text is tested and shown in the messages, so surrounding spaces never make
    // a path fail.
    if (trimmed.isEmpty())
        return QCoreApplication::translate("OptionsDialog", "Please enter the folder for the file database.");
    if (QDir::isRelativePath(trimmed))
        return QCoreApplication::translate(
                   "OptionsDialog", "The file database path must be a full path, starting with \"/\": %1")
            .arg(trimmed);
    const QFileInfo info(trimmed);
    // A path that does not exist yet passes; only an existing non-folder is refused.
    if (info.exists() && !info.isDir())
        return QCoreApplication::translate("OptionsDialog",
                                           "The file database path names a file, not a folder: %1")
            .arg(trimmed);
    return QString();
}

bool isSameFolder(const QString& first, const QString& second) {
    return canonicalFolder(first) == canonicalFolder(second);
}

int removeDatabaseFiles(const QString& dbPath) {
    int removed = 0;
    for (const QFileInfo& file : databaseFiles(dbPath)) {
        // A file that cannot be removed is skipped and not counted.
        if (QFile::remove(file.filePath()))
            ++removed;
    }
    if (!dbPath.isEmpty() && !QDir::isRelativePath(dbPath))
        QDir().rmdir(QDir::cleanPath(dbPath) + QStringLiteral("/DB")); // only when empty
    return removed;
}

QStringList removeStaleDatabaseFiles(const QString& dbPath, int days, const QDateTime& now) {
    QStringList removed;
    // The limit is `days` before `now`; with 90, a file last written exactly 90 days ago is
    // removed, because the test is <=.
    const QDateTime limit = now.addDays(-days);
    for (const QFileInfo& file : databaseFiles(dbPath)) {
        if (file.lastModified() <= limit && QFile::remove(file.filePath()))
            removed.append(file.fileName());
    }
    return removed;
}

} // namespace DatabaseFolder
