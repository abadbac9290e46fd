#pragma once

#include <QIODevice>
#include <QString>
#include <atomic>

// The contract of the converter family that turns one document into plain text for the content
// searcher. Converters keep no state between calls (only their temporary folder), so one object
// serves concurrent calls from many threads.
class ToPlainTextConverter {
public:
    virtual ~ToPlainTextConverter();

    // Converts `fileName` (or `input`, read instead of the file when given). With `output` the text
    // goes there and `textFile` is left alone; without it the converter writes a new file in the
    // temporary folder and stores its path through `textFile` (the caller then owns the file).
    // `inputEncoding` names the input's codec where a converter uses it; `canceled` is polled.
    // True: text was produced (possibly empty). False: this converter failed on the file and
    // leaves no file behind; the caller may try the next converter. A converter that could read
    // part of the file only (an item or chunk that failed) keeps the text of the rest, returns true
    // and says what it missed through `noteShortfall`; one that fails may say why the same way.
    virtual bool convert(const QString& fileName, QIODevice* input, QString* textFile, QIODevice* output,
                         const QString& inputEncoding, const std::atomic<bool>* canceled) = 0;
    // The codec name for reading the produced text; empty when the text starts with a byte-order
    // mark that the reader may detect.
    virtual QString encoding() const = 0;

    void setTempDir(const QString& dir) { tempDir = dir; }
    const QString& temporaryFolder() const { return tempDir; }

    // The key under which converters are listed for a file: its extension in lower case, since
    // file systems and users spell extensions in any case ("REPORT.PDF" is a PDF file).
    static QString extensionKey(const QString& fileName);

    // The most text, in bytes, that converting one file of `sourceSize` bytes may produce:
    // 64 times the source (at least 1 MiB, for small files that hold much compressed text), never
    // more than 4 GiB. A conversion that produces more has failed: a crafted document must not
    // fill the temporary folder or memory.
    static qint64 textCeiling(qint64 sourceSize);
    static constexpr qint64 kMaxTextBytes = qint64(4) << 30;

    // The most bytes that converting one file of `sourceSize` bytes may read of its input: the
    // text ceiling of that size, never more than kMaxReadBytes. A sane document is read once, so
    // it never comes near; a file that grows while it is read, or a device that lies about its
    // size, would be read without end. A conversion that reaches the bound gives the file up
    // and fails. What a conversion inflates from an archive is bounded apart, by the archive's
    // size (BoundedZipEntry::archiveBudget, at most 256 MiB per archive).
    static qint64 readCeiling(qint64 sourceSize);
    // 1 GiB: no document that a converter reads as a whole (HTML, FictionBook, a Mobi book) comes
    // near it; a longer file is searched as its own bytes instead.
    static constexpr qint64 kMaxReadBytes = qint64(1) << 30;

    // Why a conversion could not read its whole file, gathered from the converters that run on
    // the thread while the report lives (the innermost report of the thread takes the notes). The
    // caller of a conversion opens one on the converting thread and reads it when the converter
    // has returned: a conversion that succeeded with a shortfall gave text of part of the file.
    class Report {
    public:
        Report();
        ~Report();
        Report(const Report&) = delete;
        Report& operator=(const Report&) = delete;

        // The first reason noted, with the number of further ones; empty when none was.
        QString shortfall() const;

    private:
        friend class ToPlainTextConverter;
        Report* const outer;
        QString first;
        int further = 0;
    };

    // Notes what a conversion could not read in the thread's report; without one (a caller that
    // does not ask) the reason is logged as a warning of `module`.
    static void noteShortfall(const char* module, const QString& reason);

protected:
    // Notes `reason` as why the conversion failed; false.
    static bool fail(const char* module, const QString& reason);

    QString tempDir;
};
