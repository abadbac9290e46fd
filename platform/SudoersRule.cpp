/*
 * Builds, checks and places per-user sudoers drop-in files, and starts a program through sudo.
 * install checks the program with isSafeProgram and builds the text with ruleText from the
 * canonical path. It writes that text to a mkstemp file in folder(), has visudo check it, and
 * renames it onto filePath. It then reads it back with isInstalled and only after that clears the
 * shared file. The folder and tool overrides are file-scope strings read and written under one
 * mutex, so test setters and lookups on different threads do not race. The tools are looked up
 * again on each call.
 */
#include "platform/SudoersRule.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace SudoersRule {

namespace {

// Bounds the start wait, the finish wait and the wait after a kill separately, so one tool run can
// block for up to about thirty seconds.
const int kToolTimeoutMs = 10000;

std::mutex toolsMutex;
QString folderOverride; // guarded by toolsMutex
QString visudoOverride; // guarded by toolsMutex
QString sudoOverride;   // guarded by toolsMutex

// An override is returned as given, without checking that it exists.
QString findTool(const QString& override, const QString& name) {
    if (!override.isEmpty())
        return override;
    // PATH is searched first, then fixed system folders, for a PATH that lacks /usr/sbin or /sbin.
    QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                                      QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
    return found;
}

QString visudoTool() {
    std::lock_guard<std::mutex> lock(toolsMutex);
    return findTool(visudoOverride, QStringLiteral("visudo"));
}

QString sudoTool() {
    std::lock_guard<std::mutex> lock(toolsMutex);
    return findTool(sudoOverride, QStringLiteral("sudo"));
}

void setError(QString* error, const QString& text) {
    if (error)
        *error = text;
}

QString systemError(int number) {
    return QString::fromLocal8Bit(std::strerror(number));
}

// Runs a tool to its end; its exit code, or -1 when it could not be started or did not end.
int runTool(const QString& tool, const QStringList& arguments, QString* output) {
    QProcess process;
    // Merged channels let the error text returned to callers include what the tool wrote to
    // stderr, such as why visudo rejected a file.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments);
    if (!process.waitForStarted(kToolTimeoutMs)) {
        *output = process.errorString();
        return -1;
    }
    if (!process.waitForFinished(kToolTimeoutMs)) {
        // Killed and reaped so no child outlives the call; the result stays -1 whatever the
        // process exited with.
        process.kill();
        process.waitForFinished(kToolTimeoutMs);
        *output = QStringLiteral("no answer within %1 s").arg(kToolTimeoutMs / 1000);
        return -1;
    }
    *output = QString::fromLocal8Bit(process.readAll()).trimmed();
    // A crash yields -1 even when exitCode holds a value, so callers that accept only 0 never
    // accept a tool that died.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The program path as a sudoers command: the characters sudoers lets a path escape are escaped;
// an empty result for a path it cannot express or would match as a pattern.
QString commandPath(const QString& program, QString* error) {
    // Sudoers commands must be fully qualified paths, so a relative one is refused before any
    // character is looked at.
    if (!program.startsWith(QLatin1Char('/'))) {
        setError(error, QStringLiteral("the program path %1 is not absolute").arg(program));
        return QString();
    }
    QString out;
    for (const QChar c : program) {
        // Control characters and the backslash cannot be written at all, and *, ? and [ ] would
        // make the command a pattern matching other files, so any of them rejects the whole path.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QLatin1Char('\\') || c == QLatin1Char('*') ||
            c == QLatin1Char('?') || c == QLatin1Char('[') || c == QLatin1Char(']')) {
            setError(error, QStringLiteral("the program path %1 holds a character a sudoers rule cannot name "
                                           "exactly")
                                .arg(program));
            return QString();
        }
        if (c == QLatin1Char(',') || c == QLatin1Char(':') || c == QLatin1Char('=') ||
            c == QLatin1Char(' ') || c == QLatin1Char('#'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

bool ownedByRootAndGuarded(const QString& path, bool isProgram, QString* reason) {
    struct stat info {};
    // lstat judges a symbolic link itself rather than its target; isSafeProgram passes canonical
    // paths, so links are already resolved there.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        setError(reason, QStringLiteral("%1: %2").arg(path, systemError(errno)));
        return false;
    }
    // Only the program must be a regular file; folders are checked for their owner and write bits
    // alone.
    if (isProgram && !S_ISREG(info.st_mode)) {
        setError(reason, QStringLiteral("%1 is not a regular file").arg(path));
        return false;
    }
    if (info.st_uid != 0) {
        setError(reason, QStringLiteral("%1 is not owned by root").arg(path));
        return false;
    }
    // Example: a root-owned folder with mode 1777 passes because of the sticky bit, while a
    // program with mode 0775 fails because group members could rewrite it.
    const bool writableByOthers = (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    // In a sticky folder only the owner of an entry (here root) may rename or remove it.
    if (writableByOthers && (isProgram || (info.st_mode & S_ISVTX) == 0)) {
        setError(reason, QStringLiteral("%1 is writable by users other than root").arg(path));
        return false;
    }
    return true;
}

// The single rule file of earlier versions, which served every user.
QString sharedFilePath() {
    return folder() + QStringLiteral("/quillonbeck-skipuac");
}

// Removes the shared file when it holds a rule for `user` (any program): that rule is replaced by
// the user's own file, or is what the user asked to remove.
void removeSharedRuleOf(const QString& user) {
    QFile file(sharedFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    file.close();
    // Matched by prefix only, so the shared file is removed whichever program its rule names; a
    // file holding another user's rule is kept.
    if (text.startsWith(user.toUtf8() + " ALL=(root) NOPASSWD: "))
        QFile::remove(sharedFilePath());
}

} // namespace

QString folder() {
    std::lock_guard<std::mutex> lock(toolsMutex);
    // Read under the mutex so a concurrent setFolderForTesting cannot change the string mid-read.
    return folderOverride.isEmpty() ? QStringLiteral("/etc/sudoers.d") : folderOverride;
}

QString filePath(const QString& user) {
    QString name = user;
    // Example: user a.b gets the file name suffix a%2Eb.
    name.replace(QLatin1Char('.'), QLatin1String("%2E"));
    return folder() + QStringLiteral("/quillonbeck-skipuac-") + name;
}

void setFolderForTesting(const QString& path) {
    std::lock_guard<std::mutex> lock(toolsMutex);
    folderOverride = path;
}

void setVisudoForTesting(const QString& program) {
    std::lock_guard<std::mutex> lock(toolsMutex);
    visudoOverride = program;
}

void setSudoForTesting(const QString& program) {
    std::lock_guard<std::mutex> lock(toolsMutex);
    sudoOverride = program;
}

QString ruleText(const QString& user, const QString& program, QString* error) {
    // A leading "%", "#", "+" or ":" would name a group, an id or a netgroup, and a name in
    // capitals an alias ("ALL" is every user).
    static const QRegularExpression userName(QStringLiteral("^[A-Za-z_][A-Za-z0-9._-]*\\$?$"));
    static const QRegularExpression aliasName(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    // Example: alice passes, ALICE and ALL fail as alias names, and %wheel fails the first
    // pattern.
    if (!userName.match(user).hasMatch() || aliasName.match(user).hasMatch()) {
        setError(error,
                 QStringLiteral("the user name \"%1\" cannot be written into a sudoers rule").arg(user));
        return QString();
    }
    const QString command = commandPath(program, error);
    if (command.isEmpty())
        return QString();
    // Example: alice and /usr/bin/tool give alice ALL=(root) NOPASSWD: /usr/bin/tool "" followed
    // by a newline.
    return QStringLiteral("%1 ALL=(root) NOPASSWD: %2 \"\"\n").arg(user, command);
}

bool isSafeProgram(const QString& program, QString* reason) {
    // canonicalFilePath is empty for a missing file or a broken link, so this also serves as the
    // existence check.
    const QString file = QFileInfo(program).canonicalFilePath();
    if (file.isEmpty()) {
        setError(reason, QStringLiteral("%1 cannot be found").arg(program));
        return false;
    }
    if (!ownedByRootAndGuarded(file, true, reason))
        return false;
    // Walks up from the program's folder to / and checks each folder, so a writable ancestor that
    // could move a folder aside is caught; isRoot ends the loop only after / itself has been
    // checked.
    for (QDir dir = QFileInfo(file).dir();; dir.cdUp()) {
        if (!ownedByRootAndGuarded(dir.path(), false, reason))
            return false;
        if (dir.isRoot())
            return true;
    }
}

bool install(const QString& user, const QString& program, QString* error) {
    QString reason;
    if (!isSafeProgram(program, &reason)) {
        setError(error, QStringLiteral("%1 may be replaced by other users (%2)").arg(program, reason));
        return false;
    }
    // The rule names the file itself: a link on the way could be changed to point elsewhere.
    const QString text = ruleText(user, QFileInfo(program).canonicalFilePath(), error);
    if (text.isEmpty())
        return false;
    // visudo is required before anything is written, so no rule is placed without its check.
    const QString visudo = visudoTool();
    if (visudo.isEmpty()) {
        setError(error, QStringLiteral("visudo is not installed, so the rule cannot be checked"));
        return false;
    }
    if (!QFileInfo(folder()).isDir()) {
        setError(error, QStringLiteral("the folder %1 does not exist").arg(folder()));
        return false;
    }

    // The temporary name holds dots, so sudo skips it while it is being written and checked.
    QByteArray temporary = QFile::encodeName(folder() + QStringLiteral("/.quillonbeck-skipuac.XXXXXX"));
    // mkstemp replaces the XXXXXX in place and creates the file exclusively with owner-only
    // permissions, so temporary then holds the real name.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        setError(error, QStringLiteral("cannot create a file in %1: %2").arg(folder(), systemError(errno)));
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    // The steps run in order and stop at the first failure: the content, mode 0440, root ownership
    // only when running as root, then fsync so the file's bytes are on disk before the rename.
    bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() &&
                   ::fchmod(fd, 0440) == 0 && (::geteuid() != 0 || ::fchown(fd, 0, 0) == 0) &&
                   ::fsync(fd) == 0;
    // Saved before close can change errno.
    const int writeErrno = errno;
    written = ::close(fd) == 0 && written;
    const QString temporaryPath = QFile::decodeName(temporary);
    if (!written) {
        QFile::remove(temporaryPath);
        setError(error, QStringLiteral("cannot write %1: %2").arg(temporaryPath, systemError(writeErrno)));
        return false;
    }
    QString output;
    // visudo -cf checks only the given file; a nonzero code, or -1 from runTool, removes the
    // temporary file so no unchecked rule stays in the folder.
    const int code = runTool(visudo, {QStringLiteral("-cf"), temporaryPath}, &output);
    if (code != 0) {
        QFile::remove(temporaryPath);
        setError(error, QStringLiteral("visudo refused the rule: %1").arg(output));
        return false;
    }
    const QString target = filePath(user);
    // The rename replaces any existing rule of this user in one step within the same folder, so
    // sudo sees either the old file or the new one, never a partial one.
    if (std::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0) {
        const int renameErrno = errno;
        QFile::remove(temporaryPath);
        setError(error,
                 QStringLiteral("cannot put the rule into %1: %2").arg(target, systemError(renameErrno)));
        return false;
    }
    // The read-back compares owner, write bits and exact bytes against the rule built again from
    // program.
    if (!isInstalled(user, program)) {
        setError(error, QStringLiteral("%1 does not hold the rule after writing it").arg(target));
        return false;
    }
    // The shared file is touched only after the new file is confirmed, so an earlier failure
    // leaves the user's old rule working.
    removeSharedRuleOf(user);
    return true;
}

bool remove(const QString& user, QString* error) {
    // Done first and whatever the outcome below; its own failures are not reported.
    removeSharedRuleOf(user);
    const QString path = filePath(user);
    QFile file(path);
    if (file.exists() && !file.remove()) {
        setError(error, QStringLiteral("cannot remove %1: %2").arg(path, file.errorString()));
        return false;
    }
    // The path is checked again after removal, so success is reported only when nothing is left at
    // it.
    if (QFileInfo::exists(path)) {
        setError(error, QStringLiteral("%1 is still there").arg(path));
        return false;
    }
    return true;
}

bool isInstalled(const QString& user, const QString& program) {
    QFile file(filePath(user));
    if (!file.open(QIODevice::ReadOnly))
        return file.exists(); // there, but only root may read it
    // Built from the canonical path as install does, so the comparison fails once the program has
    // moved or a link on the way points elsewhere.
    const QString expected = ruleText(user, QFileInfo(program).canonicalFilePath(), nullptr);
    struct stat info {};
    // sudo ignores a rule file that others could write.
    return !expected.isEmpty() && ::fstat(file.handle(), &info) == 0 && info.st_uid == 0 &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0 && file.readAll() == expected.toUtf8();
}

bool run(const QString& program, QString* error) {
    QString reason;
    if (!isSafeProgram(program, &reason)) {
        setError(error, QStringLiteral("%1 may be replaced by other users (%2)").arg(program, reason));
        return false;
    }
    const QString sudo = sudoTool();
    if (sudo.isEmpty()) {
        setError(error, QStringLiteral("sudo is not installed"));
        return false;
    }
    const QString file = QFileInfo(program).canonicalFilePath();
    QString output;
    // sudo -n -l with the command asks, without prompting, whether the command is allowed; a
    // nonzero exit means a password would be needed or no rule allows it.
    if (runTool(sudo, {QStringLiteral("-n"), QStringLiteral("-l"), file}, &output) != 0) {
        setError(error, QStringLiteral("sudo does not allow %1 without a password: %2").arg(file, output));
        return false;
    }
    // Started detached so the caller does not wait; -n again keeps sudo from prompting if the rule
    // changed in between.
    if (!QProcess::startDetached(sudo, {QStringLiteral("-n"), file})) {
        setError(error, QStringLiteral("cannot start %1").arg(sudo));
        return false;
    }
    return true;
}

} // namespace SudoersRule
} // namespace platform
