/*
 * Breadth-first walk built on one DirReader. The constructor queues the given folders and trims
 * the exclude entries. advance reads the current folder's entries, and when they run out,
 * openNextFolder pops the queue and passes over empty or excluded paths. In recursive mode each
 * subfolder found is checked against the excludes and appended to the queue.
 */
#include "engine/search/DirWalker.h"

#include <QFile>

namespace {

const QLatin1Char slash('/');

QString withoutTrailingSlash(const QString& folder) {
    QString path = folder;
    // Trailing slashes go but the root stays: "///" gives "/", and "/a/b/" gives "/a/b".
    while (path.size() > 1 && path.endsWith(slash))
        path.chop(1);
    return path;
}

} // namespace

DirWalker::DirWalker(const QStringList& folders, const QStringList& excludes, bool recursive,
                     const QSet<QString>& stops)
    : m_stops(stops), m_recursive(recursive) {
    for (const QString& folder : folders)
        m_queue.push_back({folder, /*followLink=*/true});
    for (const QString& entry : excludes) {
        const QString text = withoutTrailingSlash(entry);
        if (!text.isEmpty())
            m_excludes.push_back({text, text.startsWith(slash)});
    }
}

bool DirWalker::isExcluded(const QString& path) const {
    for (const Exclude& exclude : m_excludes) {
        const QString& text = exclude.text;
        if (exclude.anchored) {
            if (text.size() == 1) { // the root holds everything
                if (path.startsWith(slash))
                    return true;
                continue;
            }
            // A whole-component prefix: "/a/tmp" takes "/a/tmp" and "/a/tmp/x" but not "/a/tmp2",
            // whose next character is "2".
            if (path.startsWith(text) && (path.size() == text.size() || path.at(text.size()) == slash))
                return true;
            continue;
        }
        // Every occurrence is tried. "bin" in "/cabinet" sits at 3 after "a" and fails. In
        // "/usr/bin" it sits at 5 after "/" and ends at the path's end, so it excludes.
        for (int from = path.indexOf(text); from >= 0; from = path.indexOf(text, from + 1)) {
            const int end = from + text.size();
            if ((from == 0 || path.at(from - 1) == slash) && (end == path.size() || path.at(end) == slash))
                return true;
        }
    }
    return false;
}

bool DirWalker::openNextFolder() {
    while (!m_queue.empty()) {
        Folder folder = std::move(m_queue.front());
        m_queue.pop_front();
        if (folder.path.isEmpty() || isExcluded(folder.path))
            continue;
        m_dirPath = withoutTrailingSlash(folder.path);
        m_reader.setFolder(folder.path, folder.followLink);
        return true;
    }
    // An empty folder closes the last one, and every later read ends at once.
    m_reader.setFolder(QString(), false);
    return false;
}

// A loop rather than recursion: skipped entries and finished folders never nest calls.
bool DirWalker::advance() {
    for (;;) {
        if (!m_reader.advance()) {
            if (!openNextFolder())
                return false;
            continue;
        }
        if (!m_recursive || !m_reader.isDir())
            return true;
        const QString path = m_reader.currentPath();
        if (isExcluded(path))
            continue;
        // Links and the mount points of other file systems are returned but not queued. Queued
        // subfolders refuse a link when they are opened.
        if (!m_reader.isLink() && !m_stops.contains(path))
            m_queue.push_back({path, /*followLink=*/false});
        return true;
    }
}

QString DirWalker::next() {
    return advance() ? m_reader.currentPath() : QString();
}

QString DirWalker::fileName() const {
    return QFile::decodeName(QByteArray::fromRawData(m_reader.name(), m_reader.nameSize()));
}
