#pragma once

#include <QIODevice>
#include <limits>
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
//
// A damaged entry ends: the first failed read (broken compressed data, a bound reached) or empty
// read ends the entry for good, so `atEnd()` turns true and every later read gives nothing, and
// `failed()` tells that its end was no proper end. An entry read to its end whose checksum or
// size does not match the archive's word has failed too. So a reader that loops until the end of
// the device always stops. The bytes inflated before damaged data are still given (all but at
// most `kPieceBytes` of them): the entry inflates in pieces, and a read that fails after some
// pieces gives those and fails on the next read.
//
// The sizes an archive states (up to 2^64 in zip64 records) never overflow a bound: they are
// clamped before any arithmetic.
class BoundedZipEntry : public QIODevice {
public:
    static constexpr qint64 kMaxRatio = 100;
    static constexpr qint64 kMaxBytes = 256LL * 1024 * 1024;
    static constexpr qint64 kPieceBytes = 4 * 1024;
    // Stands for a stated size that no entry can have.
    static constexpr qint64 kNoSuchSize = std::numeric_limits<qint64>::max();

    // The bytes an entry of `compressedSize` bytes (or an archive of that size) may inflate to:
    // `kMaxRatio` times its size plus 1 MiB, never beyond `cap`, whatever the size.
    static qint64 boundFor(quint64 compressedSize, qint64 cap);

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
    // A bound was reached.
    bool exceeded() const { return limitHit; }
    // The entry could not be read to its proper end: a bound was reached, its data is damaged or
    // its checksum does not match. The reason is the device's errorString().
    bool failed() const { return limitHit || readError; }
    // The bytes given so far.
    qint64 bytesInflated() const { return inflated; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    // Ends the entry with a failure.
    qint64 fail(const QString& reason);
    // Reads one piece of at most `maxSize` bytes: the count, 0 at the end, -1 once failed.
    qint64 readPiece(char* data, qint64 maxSize);

    QuaZip* zip;
    std::unique_ptr<QuaZipFile> file; // opens and closes the entry (closing checks its checksum)
    qint64* budget;
    qint64 limit = 0;
    qint64 inflated = 0;
    qint64 expected = -1; // the size the archive gives, -1 when unknown
    int lastZipError = 0;
    bool limitHit = false;
    bool readError = false;
    bool ended = false; // no more bytes will come, whether the end was proper or not
};
