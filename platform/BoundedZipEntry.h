#pragma once

#include <QIODevice>
#include <memory>

class QuaZip;
class QuaZipFile;

// The current entry of an open archive as a read-only sequential device that refuses to inflate
// without bound: a zip bomb stops with a read error after at most `kMaxRatio` times the entry's
// compressed size (plus 1 MiB), and never beyond `kMaxBytes`, so hostile archives cost bounded
// memory and time. `exceeded()` tells a bomb from an ordinary read error.
//
// The entries read from one archive also share one budget (`archiveBudget`), so that many small
// entries, each within its own bound, cannot add up to a bomb either.
class BoundedZipEntry : public QIODevice {
public:
    static constexpr qint64 kMaxRatio = 100;
    static constexpr qint64 kMaxBytes = 256LL * 1024 * 1024;

    // The bytes that all entries of an archive of `archiveSize` bytes may inflate to together:
    // the same ratio over the whole archive, never beyond `cap`.
    static qint64 archiveBudget(qint64 archiveSize, qint64 cap = kMaxBytes);

    // With `budget`, every byte read is also taken from it (the caller keeps it for all entries
    // of the archive), and the read fails once it is spent.
    explicit BoundedZipEntry(QuaZip* zip, qint64* budget = nullptr);
    ~BoundedZipEntry() override;

    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return true; }
    bool atEnd() const override;
    qint64 bytesAvailable() const override;

    // The archive library's error code of the last failed open or read.
    int zipError() const;
    bool exceeded() const { return limitHit; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    std::unique_ptr<QuaZipFile> file;
    qint64* budget;
    qint64 limit = 0;
    qint64 inflated = 0;
    bool limitHit = false;
};
