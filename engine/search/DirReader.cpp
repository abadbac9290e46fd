/*
 * Reads one folder through platform::DirectoryReader: setFolder closes any open folder and resets
 * the state, advance opens the folder on its first call and steps through its entries, and
 * currentPath joins the stored prefix with the current entry's name.
 */
#include "engine/search/DirReader.h"

#include "engine/common/Logger.h"

#include <QFile>

void DirReader::setFolder(const QString& folder, bool followLink) {
    m_reader.close();
    m_folder = folder;
    m_prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    m_followLink = followLink;
    m_opened = false;
    m_entry = {};
}

bool DirReader::advance() {
    if (m_folder.isEmpty())
        return false;
    // The open is tried once per folder: a failed open is logged and not tried again.
    if (!m_opened) {
        m_opened = true;
        if (!m_reader.open(m_folder, m_followLink)) {
            Logger::instance()->log(
                LOG_WARNING, "FileSearch",
                QStringLiteral("Cannot read folder %1: %2").arg(m_folder, m_reader.errorText()));
            return false;
        }
    }
    if (m_reader.next(m_entry))
        return true;
    if (m_reader.failed())
        Logger::instance()->log(
            LOG_WARNING, "FileSearch",
            QStringLiteral("Cannot read folder %1: %2").arg(m_folder, m_reader.errorText()));
    // Closed at the end, so a finished folder holds no handle while a walk goes on.
    m_reader.close();
    m_entry = {};
    return false;
}

QString DirReader::next() {
    return advance() ? currentPath() : QString();
}

QString DirReader::currentPath() const {
    return m_prefix + QFile::decodeName(QByteArray::fromRawData(m_entry.name, m_entry.nameSize));
}
