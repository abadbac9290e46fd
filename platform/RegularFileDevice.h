#pragma once

#include <QIODevice>
#include <QString>

// A regular file opened for reading from start to end with the fewest system calls: one open
// (which cannot block on a FIFO put in the file's place), one look at what was opened, then
// reads straight into the caller's buffer, no read-ahead of its own. For the content search,
// which opens every file of a folder tree once. Anything but a regular file (a FIFO, socket,
// device or folder, following links) is refused, as platform::openRegularFile refuses it.
namespace platform {

class RegularFileDevice : public QIODevice {
public:
    RegularFileDevice() = default;
    ~RegularFileDevice() override;

    // False when `path` cannot be opened or is no regular file.
    bool openFile(const QString& path);
    // The size the file had when it was opened.
    qint64 size() const override { return m_size; }
    bool seek(qint64 pos) override;
    void close() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    int m_fd = -1;
    qint64 m_size = 0;
};

} // namespace platform
