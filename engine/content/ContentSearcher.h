#pragma once

#include "engine/common/ContentSearchSettings.h"
#include "engine/content/ContentOutcome.h"
#include "engine/content/FileMatches.h"
#include "engine/content/TextReader.h"

#include <QHash>
#include <QIODevice>
#include <QList>
#include <QString>
#include <atomic>
#include <memory>
#include <shared_mutex>

class FileSearchRequest;
class Helper64;
class ToPlainTextConverter;

// Answers the content condition of a search: does the text of one file match the request's
// content query (`find`, many pool threads at once), and which of its lines match (`findAll`, the
// match preview). Text comes from the converters listed for the file's extension (tried in order);
// a file without a converter, or whose converters all fail, is searched as its own bytes. A file
// whose converter could read part of it only is searched in the text it gave and, like one whose
// conversion failed, reported as not searched completely (`ContentOutcome::shortfall`). Only
// regular files (and links to them) are read: a FIFO, socket or device never matches and is
// never opened, so it cannot hold a search up.
//
// Every conversion runs bounded in time on a thread of its own (BoundedConversion): a cancel
// reaches the caller within moments and a conversion past its limit is given up, whatever the
// converter does. A converter given up that has not stopped keeps the converters alive until it
// ends, so the content searcher may be destroyed meanwhile.
//
// The extension table and the settings flags are guarded by a read-write lock, so `setSettings`
// may run on the GUI thread while searches run. Extensions are keyed without case.
//
// Lines are read by a TextReader, at most `kMaxLineLength` UTF-16 units at a time: a longer line
// (a file without line ends) is searched, counted and numbered as consecutive pieces of that
// length, so memory per search stays bounded; a term that straddles a piece boundary is not found.
class ContentSearcher {
public:
    static constexpr int kMaxLineLength = TextReader::kMaxLineLength;

    ContentSearcher(Helper64* helper, const QString& tempDir);
    ~ContentSearcher();
    ContentSearcher(const ContentSearcher&) = delete;
    ContentSearcher& operator=(const ContentSearcher&) = delete;

    // Copies the settings and rebuilds the extension table.
    void setSettings(const ContentSearchSettings& settings);

    // True when the file's text matches `request.includeText`. With `count` the hits of every
    // term in the whole text are added to it (the file is then read to its end). A converted
    // temporary text file is deleted before returning. Throws FileSearchCancelException when the
    // request is cancelled. With `outcome` what became of the file is given there, for the caller
    // to count and report, instead of being logged file by file.
    bool find(const FileSearchRequest& request, const QString& fileName, int* count = nullptr,
              ContentOutcome* outcome = nullptr);
    // Whether converting the file runs a program of its own (the PDF extractor): the costliest
    // checks, which a search starts first.
    bool isCostly(const QString& fileName) const;
    // Whether such a program could start now without waiting for the conversions running.
    bool hasConversionRoom() const;

    // A conversion may take `baseMs` plus one second per MiB of the file, at most ten minutes
    // (or `baseMs` when that is more); a conversion still running then is given up and its file
    // counted as not searched completely.
    static constexpr qint64 kDefaultConversionTimeLimit = 30 * 1000;
    static constexpr qint64 kMaxConversionTimeLimit = 10 * 60 * 1000;
    void setConversionTimeLimit(qint64 baseMs) { timeLimitBase = baseMs; }
    static qint64 conversionTimeLimit(qint64 baseMs, qint64 fileSize);

    // Fills `matches` with every line holding a term hit and the text file they come from (a
    // converted text file then belongs to `matches`); the result is the verdict of the whole text.
    bool findAll(const FileSearchRequest& request, const QString& fileName, FileMatches* matches);

private:
    using ConverterList = QList<ToPlainTextConverter*>;
    struct Converters;
    enum class Conversion { None, Converted, Failed, TimedOut };

    // The converters listed for the file's extension, in order; empty when it has none.
    ConverterList convertersFor(const QString& fileName) const;
    static bool notRegular(const QString& fileName, ContentOutcome* outcome);
    // Tries the file's converters in order, each bounded in time (BoundedConversion): with `text`
    // the text goes there, else into a file named through `textFile`. None when the file has no
    // converter. A conversion past its time limit gives the file up (no further converter is
    // tried). Why the file cannot be searched whole goes to `shortfall`: also with Converted,
    // when the converter gave the text of part of the file only (that text is searched), and with
    // Failed, what the converters said. Throws FileSearchCancelException when the request is
    // cancelled meanwhile.
    Conversion convert(const FileSearchRequest& request, const QString& fileName, QString* textFile,
                       QByteArray* text, QString* encoding, QString* shortfall);
    bool findInStream(const FileSearchRequest& request, const QString& fileName, QIODevice* device,
                      const QString& encoding, FileMatches* matches, int* count, ContentOutcome* outcome);

    // The converters and the budget the conversions of every search share (see ConversionBudget),
    // shared with the conversions that run: one given up keeps them until it ends.
    std::shared_ptr<Converters> owned;
    std::atomic<qint64> timeLimitBase{kDefaultConversionTimeLimit};

    mutable std::shared_mutex lock;
    QHash<QString, ConverterList> converters; // guarded by lock; lists do not own the converters
    ContentSearchSettings settings;           // guarded by lock
};
