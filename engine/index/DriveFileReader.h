#pragma once

#include <QFile>
#include <QtEndian>
#include <vector>

// Big-endian reader over a drive's database file, read in blocks by plain reads. The file is
// never mapped: a file truncated while it is read then reads short and is refused, where a
// mapping would fault. Offsets and sizes are 64-bit throughout. `left()` counts from the size the
// file had when it was opened, so a file that grows meanwhile is read no further.
class DriveFileReader {
public:
    // The largest run of bytes `ensure` makes readable at once (a record is far less).
    static constexpr int MaxRead = 64 * 1024;

    explicit DriveFileReader(QFile& file);
    qint64 left() const { return m_unread + (m_end - m_pos); }
    template <typename T>
    bool read(T* value) {
        if (!ensure(int(sizeof(T))))
            return false;
        *value = take<T>();
        return true;
    }
    // The next value, once ensure() has made it readable.
    template <typename T>
    T take() {
        const T value = qFromBigEndian<T>(m_buffer.data() + m_pos);
        m_pos += int(sizeof(T));
        return value;
    }
    // Makes `n` bytes (at most MaxRead) readable at current(); false when the file ends first.
    bool ensure(int n);
    bool skip(qint64 n);
    const char* current() const { return m_buffer.data() + m_pos; }

private:
    static constexpr int kBlockSize = 1 << 20;
    static_assert(MaxRead < kBlockSize, "a read fits in one block");
    QFile& m_file;
    std::vector<char> m_buffer;
    qint64 m_unread; // bytes of the file (as opened) not yet in the buffer
    int m_pos = 0;
    int m_end = 0;
};
