/*
 * Collects values in a string, writing it at 1 MiB or on flush; a failed write stays recorded.
 */
#include "engine/index/DriveFileWriter.h"

DriveFileWriter::DriveFileWriter(QIODevice* device) : m_device(device) {
    m_buffer.reserve(kChunkSize + 2048);
}

void DriveFileWriter::writeBytes(const char* data, int size) {
    m_buffer.append(data, std::size_t(size));
    if (m_buffer.size() >= kChunkSize)
        flush();
}

bool DriveFileWriter::flush() {
    if (!m_buffer.empty() &&
        m_device->write(m_buffer.data(), qint64(m_buffer.size())) != qint64(m_buffer.size()))
        m_ok = false;
    // Cleared even after a failed write; the result stays false.
    m_buffer.clear();
    return m_ok;
}
