#pragma once

#include <QIODevice>
#include <QtEndian>
#include <string>

// Big-endian writer for a drive's database file, in chunks of a mebibyte. A failed write is kept
// and answered by `flush`.
class DriveFileWriter {
public:
    explicit DriveFileWriter(QIODevice* device);
    template <typename T>
    void write(T value) {
        char bytes[sizeof(T)];
        qToBigEndian<T>(value, bytes);
        m_buffer.append(bytes, sizeof(T));
    }
    void writeBytes(const char* data, int size);
    // Writes what is buffered; false when any write so far failed.
    bool flush();

private:
    static constexpr std::size_t kChunkSize = 1 << 20;
    QIODevice* m_device;
    std::string m_buffer;
    bool m_ok = true;
};
