/*
 * Reads the database file through one 1 MiB buffer: ensure moves the unread tail to the front and
 * refills behind it, and skip advances in the buffer or seeks past it. m_unread starts at the size
 * at construction and only shrinks.
 */
#include "engine/index/DriveFileReader.h"

#include <cstring>

DriveFileReader::DriveFileReader(QFile& file) : m_file(file), m_unread(file.size()) {
    m_buffer.resize(kBlockSize);
}

bool DriveFileReader::ensure(int n) {
    if (m_end - m_pos >= n)
        return true;
    // Fails before any read when the bytes left cannot cover `n`.
    if (left() < n)
        return false;
    std::memmove(m_buffer.data(), m_buffer.data() + m_pos, std::size_t(m_end - m_pos));
    m_end -= m_pos;
    m_pos = 0;
    while (m_end < n) {
        const qint64 wanted = qMin<qint64>(m_unread, kBlockSize - m_end);
        const qint64 got = m_file.read(m_buffer.data() + m_end, wanted);
        if (got <= 0)
            return false; // truncated meanwhile, or a read error
        m_unread -= got;
        m_end += int(got);
    }
    return true;
}

bool DriveFileReader::skip(qint64 n) {
    if (n < 0 || left() < n)
        return false;
    const qint64 buffered = m_end - m_pos;
    if (n <= buffered) {
        m_pos += int(n);
        return true;
    }
    m_pos = m_end;
    // The file stands where the buffer's last read ended, so 100 buffered bytes and n of 300 seek
    // 200 ahead.
    if (!m_file.seek(m_file.pos() + (n - buffered)))
        return false;
    m_unread -= n - buffered;
    return true;
}
