/*
 * Carries out the workspace's file operations through platform::DesktopShell: file lists on the
 * clipboard via createDataObject, plain text with names escaped by ByteNameCodec, moving files to
 * the trash behind one confirmation with a capped failure report, and opening a file or starting
 * an executable. Every failure goes to logWarning. The functions keep no state between calls.
 */
#include "workspace/shell/ShellUtils.h"

#include "engine/common/Logger.h"
#include "platform/ByteNameCodec.h"
#include "platform/shell/DesktopShell.h"
#include "workspace/results/CountText.h"
#include "workspace/shell/DataObject.h"

#include <QFileInfo>
#include <QMimeData>
#include <QObject>
#include <QUrl>

using platform::ByteNameCodec;
using platform::DesktopShell;

namespace {

void logWarning(const QString& message) {
    Logger::instance()->log(LOG_WARNING, "ShellUtils", message);
}

// At most this many failed files are named in the report; the log names all of them.
constexpr int reportedFailures = 20;

} // namespace

bool copyFiles(const QStringList& files) {
    return putFilesOnClipboard(files, ClipboardOperation::Copy);
}

bool cutFiles(const QStringList& files) {
    return putFilesOnClipboard(files, ClipboardOperation::Cut);
}

bool putFilesOnClipboard(const QStringList& files, ClipboardOperation operation) {
    if (files.isEmpty())
        return false;
    // The data object marks the files as copied or cut; a refusal is logged and reported as false.
    if (!DesktopShell::instance()->setClipboardData(createDataObject(files, operation))) {
        logWarning(QStringLiteral("OleSetClipboard failed"));
        return false;
    }
    return true;
}

QString namesText(const QStringList& names) {
    QStringList texts;
    texts.reserve(names.size());
    for (const QString& name : names)
        texts << ByteNameCodec::escapedText(name);
    // Two names give "a\nb"; a single name gives no line feed at all.
    return texts.join(QLatin1Char('\n'));
}

void copyText(QWidget* /*owner*/, const QString& text) {
    // indexOf gives -1 when there is no NUL, and the whole text is kept; for "ab\0c" it gives 2,
    // and left(2) keeps "ab".
    const int end = text.indexOf(QChar(0));
    auto* data = new QMimeData;
    data->setText(end < 0 ? text : text.left(end));
    if (!DesktopShell::instance()->setClipboardData(data))
        logWarning(QStringLiteral("SetClipboardData failed"));
}

QVector<bool> deleteFiles(QWidget* owner, const QStringList& files, bool silent) {
    // All false at first, so an empty list or a declined question reports every file as still in
    // place.
    QVector<bool> gone(files.size(), false);
    if (files.isEmpty())
        return gone;
    DesktopShell* shell = DesktopShell::instance();
    if (!silent) {
        const QString question =
            files.size() == 1
                ? QObject::tr("Do you really want to move \"%1\" to the trash?")
                      .arg(ByteNameCodec::displayText(QFileInfo(files.first()).fileName()))
                : CountText::grouped(QObject::tr("Do you really want to move these %n items to the trash?",
                                                 nullptr, files.size()),
                                     files.size());
        if (!shell->confirm(owner, QObject::tr("Move to Trash"), question))
            return gone;
    }
    QStringList failures;
    int failed = 0;
    // Each file is tried on its own, so one failure does not stop the rest.
    for (int i = 0; i < files.size(); ++i) {
        const QString& file = files.at(i);
        QString error;
        if (shell->moveToTrash(file, &error)) {
            gone[i] = true;
            continue;
        }
        const QFileInfo info(file);
        // QFileInfo::exists follows symbolic links, so a link whose target is missing reports
        // false; the isSymLink check keeps such a link counted as still present.
        if (!info.exists() && !info.isSymLink()) {
            // Removed by someone else meanwhile: its row is stale all the same.
            logWarning(QStringLiteral("%1 is no longer there").arg(file));
            gone[i] = true;
            continue;
        }
        logWarning(QStringLiteral("Cannot move %1 to the trash: %2").arg(file, error));
        // `failed` counts every failure, but only the first 20 are listed: 25 failures give 20
        // lines and then "...".
        if (++failed <= reportedFailures)
            failures << QStringLiteral("%1 (%2)").arg(ByteNameCodec::displayText(file), error);
    }
    // In silent mode failures are only logged and no dialog is shown.
    if (!silent && failed > 0) {
        if (failed > reportedFailures)
            failures << QStringLiteral("...");
        shell->warn(owner, QObject::tr("Move to Trash"),
                    QObject::tr("Could not move to the trash:\n\n%1").arg(failures.join(QLatin1Char('\n'))));
    }
    return gone;
}

bool shellOpen(QWidget* /*owner*/, const QString& file, const QStringList& parameters) {
    if (file.isEmpty())
        return false;
    const QFileInfo info(file);
    if (!info.exists()) {
        logWarning(QStringLiteral("Cannot open %1: it does not exist").arg(file));
        return false;
    }
    DesktopShell* shell = DesktopShell::instance();
    // All three are needed to start a program: an executable opened without parameters goes
    // through openUrl like any other file.
    const bool program = !parameters.isEmpty() && info.isFile() && info.isExecutable();
    const bool started =
        program ? shell->startDetached(info.absoluteFilePath(), parameters)
                : shell->openUrl(QUrl::fromEncoded(ByteNameCodec::fileUrl(info.absoluteFilePath())));
    if (!started)
        logWarning(QStringLiteral("Cannot open %1").arg(file));
    return started;
}
