#pragma once

// What the content benchmarks share: the program's default content settings, a description of a
// folder of text by the kinds of its files, ripgrep's answer and time, and CPU time read from
// /proc.

#include "bench/Median.h"
#include "engine/common/ContentSearchSettings.h"
#include "engine/search/FileSearchResults.h"
#include "engine/search/FileSearcher.h"
#include "settings/Settings.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace contentbench {

// The content settings a new user's program gives the engine: those of a fresh settings file
// (auto-detect encoding, skip binary files, the built-in PDF converter) with the handlers the
// engine has installed.
inline ContentSearchSettings programContentSettings(FileSearcher& engine, const QString& settingsFile) {
    Settings settings(settingsFile);
    settings.loadInstalledIFilters(engine);
    return settings.contentSettings();
}

// Files by kind, to show what the folder holds.
inline QString describeFolder(const QString& path, qint64* totalBytes) {
    QMap<QString, QPair<int, qint64>> kinds;
    int files = 0;
    *totalBytes = 0;
    for (QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        it.next();
        const QString suffix = it.fileInfo().suffix().toLower();
        const QString kind =
            QStringList{"h", "gz", "txt", "html", "pdf"}.contains(suffix) ? suffix : QStringLiteral("other");
        kinds[kind].first += 1;
        kinds[kind].second += it.fileInfo().size();
        *totalBytes += it.fileInfo().size();
        ++files;
    }
    QStringList parts;
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
        parts << QStringLiteral("%1 .%2 (%3 MB)")
                     .arg(it.value().first)
                     .arg(it.key())
                     .arg(it.value().second / 1e6, 0, 'f', 1);
    return QStringLiteral("%1 files, %2 MB: %3")
        .arg(files)
        .arg(*totalBytes / 1e6, 0, 'f', 1)
        .arg(parts.join(", "));
}

// CPU time in milliseconds of this process (all its threads) or of its waited-for children, from
// /proc/self/stat (clock ticks of 10 ms): what a search costs whatever else the machine runs.
inline double cpuMs(bool children) {
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // utime and stime are fields 14 and 15 of the line, cutime and cstime 16 and 17.
    const int first = children ? 13 : 11;
    return (fields.value(first).toDouble() + fields.value(first + 1).toDouble()) * 10.0;
}

// The files `rg -uu -l -i -F` finds, sorted; its time from start to end in `ms`.
inline QStringList ripgrep(const QString& term, const QString& folder, double* ms) {
    QProcess rg;
    QElapsedTimer timer;
    timer.start();
    rg.start(QStringLiteral("rg"), {QStringLiteral("-uu"), QStringLiteral("-l"), QStringLiteral("-i"),
                                    QStringLiteral("-F"), QStringLiteral("--"), term, folder});
    rg.waitForFinished(-1);
    *ms = timer.nsecsElapsed() / 1e6;
    QStringList files =
        QString::fromLocal8Bit(rg.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    files.sort();
    return files;
}

// The paths of the results, sorted.
inline QStringList engineFiles(const FileSearchResults& results) {
    QStringList files;
    for (int row = 0; row < results.count(); ++row)
        files << results.fullPath(row);
    files.sort();
    return files;
}

} // namespace contentbench
