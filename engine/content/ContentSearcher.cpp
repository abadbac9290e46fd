#include "engine/content/ContentSearcher.h"

#include "engine/common/FileSearchCancelException.h"
#include "engine/common/Logger.h"
#include "engine/common/ScopedFileRemover.h"
#include "engine/content/BoundedConversion.h"
#include "engine/content/ConversionBudget.h"
#include "engine/content/EPUBConverter.h"
#include "engine/content/EncodingDetection.h"
#include "engine/content/HtmlConverter.h"
#include "engine/content/IFilter64Converter.h"
#include "engine/content/IFilterConverter.h"
#include "engine/content/MobiConverter.h"
#include "engine/content/PDFConverter.h"
#include "engine/content/TextReader.h"
#include "engine/query/ExpressionMatcher.h"
#include "engine/search/FileSearchRequest.h"
#include "platform/RegularFile.h"
#include "platform/RegularFileDevice.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <algorithm>
#include <mutex>

namespace {

const char* const kModule = "ContentSearcher";

QString keyOf(const QString& extension) {
    return extension.toLower();
}

bool containsKey(const QStringList& extensions, const QString& key) {
    for (const QString& extension : extensions) {
        if (keyOf(extension) == key)
            return true;
    }
    return false;
}

// The content query of the search a thread served last, compiled once per search and thread
// rather than once per file: the terms are prepared and a boolean query's verdicts evaluated
// once. Keyed by the request object, its id and its text, so a later search never meets the
// matchers of an earlier one.
struct CompiledQuery {
    const FileSearchRequest* request = nullptr;
    FileSearchRequest::Id id = -1;
    QString text;
    bool scopeLine = false;
    bool caseSensitive = false;
    int format = -1;
    std::unique_ptr<ExpressionMatcher> verdict;
    std::unique_ptr<ExpressionMatcher> perLine; // the same query without accumulation
};

// The compiled matchers of `request` for this thread, reset for a new file.
CompiledQuery& compiledQuery(const FileSearchRequest& request) {
    thread_local CompiledQuery compiled;
    if (compiled.request != &request || compiled.id != request.id || compiled.text != request.includeText ||
        compiled.scopeLine != request.textScopeLine || compiled.caseSensitive != request.textCaseSensitive ||
        compiled.format != request.textFormat) {
        compiled.verdict.reset(new ExpressionMatcher(request.includeText, request.matchOptions(false)));
        compiled.perLine.reset();
        compiled.request = &request;
        compiled.id = request.id;
        compiled.text = request.includeText;
        compiled.scopeLine = request.textScopeLine;
        compiled.caseSensitive = request.textCaseSensitive;
        compiled.format = request.textFormat;
    }
    compiled.verdict->reset();
    if (compiled.perLine)
        compiled.perLine->reset();
    return compiled;
}

// Marks what became of a file in the caller's outcome, or, without one, logs it.
void note(ContentOutcome* outcome, bool ContentOutcome::*what, int level, const QString& message) {
    if (outcome)
        outcome->*what = true;
    else
        Logger::instance()->log(level, kModule, message);
}

// Gives the reason to the caller's outcome, or, without one, to the log.
void noteShortfall(ContentOutcome* outcome, const QString& fileName, const QString& reason) {
    if (outcome)
        outcome->shortfall += (outcome->shortfall.isEmpty() ? QString() : QStringLiteral("; ")) + reason;
    else
        Logger::instance()->log(
            LOG_WARNING, kModule,
            QStringLiteral("%1 could not be searched completely: %2").arg(fileName, reason));
}

const char* const kConversionFailed = "no converter could turn it into text, so its bytes were searched";

} // namespace

struct ContentSearcher::Converters {
    Converters(Helper64* helper, const QString& tempDir)
        : budget(ConversionBudget::kDefaultTotal,
                 ConversionBudget::slotsFor(QThreadPool::globalInstance()->maxThreadCount())),
          ifilter64(helper), epub(&html), mobi(&html) {
        for (ToPlainTextConverter* converter :
             std::initializer_list<ToPlainTextConverter*>{&pdf, &ifilter, &ifilter64, &html, &epub, &mobi})
            converter->setTempDir(tempDir);
        pdf.setBudget(&budget);
    }

    ConversionBudget budget;
    PDFConverter pdf;
    IFilterConverter ifilter;
    IFilter64Converter ifilter64;
    HtmlConverter html;
    EPUBConverter epub;
    MobiConverter mobi;
};

ContentSearcher::ContentSearcher(Helper64* helper, const QString& tempDir)
    : owned(std::make_shared<Converters>(helper, tempDir)) {}

ContentSearcher::~ContentSearcher() = default;

void ContentSearcher::setSettings(const ContentSearchSettings& newSettings) {
    QHash<QString, ConverterList> table;
    if (newSettings.useBuiltInPDF)
        table[QStringLiteral("pdf")].append(&owned->pdf);
    const auto addFilters = [&](const QList<IFilterInfo>& filters, const QStringList& disabled,
                                ToPlainTextConverter* converter) {
        for (const IFilterInfo& filter : filters) {
            if (newSettings.disabledFilters.contains(filter.clsid))
                continue;
            for (const QString& extension : filter.extensions) {
                const QString key = keyOf(extension);
                if (!key.isEmpty() && !containsKey(disabled, key))
                    table[key].append(converter);
            }
        }
    };
    addFilters(newSettings.filters, newSettings.disabledExtensions, &owned->ifilter);
    addFilters(newSettings.filters64, newSettings.disabledExtensions64, &owned->ifilter64);
    table[QStringLiteral("epub")].append(&owned->epub);
    table[QStringLiteral("fb2")].append(&owned->html);
    table[QStringLiteral("mobi")].append(&owned->mobi);

    std::unique_lock<std::shared_mutex> locker(lock);
    settings = newSettings;
    converters.swap(table);
}

ContentSearcher::ConverterList ContentSearcher::convertersFor(const QString& fileName) const {
    const QString key = ToPlainTextConverter::extensionKey(fileName);
    if (key.isEmpty())
        return ConverterList();
    std::shared_lock<std::shared_mutex> locker(lock);
    // A shared copy: a concurrent setSettings replaces the lists, never edits them.
    return converters.value(key);
}

bool ContentSearcher::isCostly(const QString& fileName) const {
    return convertersFor(fileName).contains(&owned->pdf);
}

bool ContentSearcher::hasConversionRoom() const {
    return owned->budget.inUse() < owned->budget.slotCount();
}

qint64 ContentSearcher::conversionTimeLimit(qint64 baseMs, qint64 fileSize) {
    const qint64 perMiB = std::max<qint64>(0, fileSize) / (1024 * 1024) * 1000;
    return std::min(baseMs + perMiB, std::max(baseMs, kMaxConversionTimeLimit));
}

ContentSearcher::Conversion ContentSearcher::convert(const FileSearchRequest& request,
                                                     const QString& fileName, QString* textFile,
                                                     QByteArray* text, QString* encoding,
                                                     QString* shortfall) {
    const ConverterList list = convertersFor(fileName);
    if (list.isEmpty())
        return Conversion::None;
    const qint64 size = QFileInfo(fileName).size();
    const qint64 ceiling = ToPlainTextConverter::textCeiling(size);
    const qint64 timeLimit = conversionTimeLimit(timeLimitBase.load(), size);
    QString reasons; // why the converters tried so far failed, as they said
    for (ToPlainTextConverter* converter : list) {
        QString said;
        switch (BoundedConversion::run(converter, owned, fileName, &request.canceled, timeLimit, textFile,
                                       text, encoding, &said)) {
        case BoundedConversion::Result::Converted:
            break;
        case BoundedConversion::Result::Failed:
            if (!said.isEmpty() && !reasons.contains(said))
                reasons += (reasons.isEmpty() ? QString() : QStringLiteral("; ")) + said;
            continue;
        case BoundedConversion::Result::TimedOut:
            *shortfall = QStringLiteral("its conversion took longer than %1 s and was given up")
                             .arg(double(timeLimit) / 1000.0);
            return Conversion::TimedOut;
        case BoundedConversion::Result::Canceled:
            throw FileSearchCancelException(QStringLiteral("Request %1 canceled").arg(request.id),
                                            QStringLiteral("ContentSearcher"), __LINE__);
        }
        // Converters that cannot stop at the ceiling themselves are held to it here: their text
        // is bounded by their input, but may still be far more than a search should read.
        const qint64 produced = !textFile->isEmpty() ? QFileInfo(*textFile).size() : text ? text->size() : 0;
        if (produced <= ceiling) {
            // Text of part of the file: searched, and the file counted as not searched whole.
            if (!said.isEmpty())
                *shortfall =
                    QStringLiteral("part of it could not be read (%1); the rest was searched").arg(said);
            return Conversion::Converted;
        }
        if (!textFile->isEmpty())
            QFile::remove(*textFile);
        textFile->clear();
        if (text)
            text->clear();
        *shortfall = QStringLiteral("its text exceeds %1 bytes, so its bytes were searched").arg(ceiling);
    }
    if (shortfall->isEmpty())
        *shortfall = reasons.isEmpty() ? QLatin1String(kConversionFailed)
                                       : QStringLiteral("no converter could turn it into text (%1), so its "
                                                        "bytes were searched")
                                             .arg(reasons);
    return Conversion::Failed;
}

bool ContentSearcher::find(const FileSearchRequest& request, const QString& fileName, int* count,
                           ContentOutcome* outcome) {
    QString textPath;
    QString encoding;
    bool converted = false;
    if (!convertersFor(fileName).isEmpty()) {
        // Converters read the file by its name: a FIFO or device must not reach them.
        if (!platform::isRegularFile(fileName))
            return notRegular(fileName, outcome);
        QByteArray text;
        QString shortfall;
        switch (convert(request, fileName, &textPath, &text, &encoding, &shortfall)) {
        case Conversion::TimedOut:
            noteShortfall(outcome, fileName, shortfall);
            return false; // given up: not searched at all
        case Conversion::Failed:
            noteShortfall(outcome, fileName, shortfall);
            break;
        case Conversion::Converted:
            converted = true;
            if (!shortfall.isEmpty())
                noteShortfall(outcome, fileName, shortfall);
            break;
        case Conversion::None:
            break;
        }
        if (converted && textPath.isEmpty()) {
            QBuffer buffer(&text);
            buffer.open(QIODevice::ReadOnly);
            return findInStream(request, fileName, &buffer, encoding, nullptr, count, outcome);
        }
    }
    ScopedFileRemover remover(textPath);
    const QString textFile = converted ? textPath : fileName;
    platform::RegularFileDevice file;
    if (!file.openFile(textFile)) {
        // Asked only now, so that a file of text costs no look-up of its own.
        if (!converted && !platform::isRegularFile(fileName))
            return notRegular(fileName, outcome);
        // A search names such files itself, up to a bound: a folder the user may not read must
        // not put one line per file into the log.
        if (outcome)
            outcome->shortfall = QStringLiteral("it cannot be read");
        else
            Logger::instance()->log(LOG_WARNING, kModule,
                                    QStringLiteral("find - Failed to open %1").arg(textFile));
        return false;
    }
    return findInStream(request, fileName, &file, converted ? encoding : QString(), nullptr, count, outcome);
}

bool ContentSearcher::notRegular(const QString& fileName, ContentOutcome* outcome) {
    note(outcome, &ContentOutcome::notRegular, LOG_DEBUG,
         QStringLiteral("find - Not a regular file %1").arg(fileName));
    return false;
}

bool ContentSearcher::findAll(const FileSearchRequest& request, const QString& fileName,
                              FileMatches* matches) {
    // A special file is no text: the record names none, so nothing opens it to show it either.
    if (!platform::isRegularFile(fileName)) {
        Logger::instance()->log(LOG_INFO, kModule,
                                QStringLiteral("findAll - Not a regular file %1").arg(fileName));
        return false;
    }
    QString textPath;
    QString encoding;
    QString shortfall;
    const Conversion conversion = convert(request, fileName, &textPath, nullptr, &encoding, &shortfall);
    const bool converted = conversion == Conversion::Converted;
    if (!shortfall.isEmpty())
        noteShortfall(nullptr, fileName, shortfall);
    if (conversion == Conversion::TimedOut) {
        matches->textFile = fileName;
        return false;
    }
    if (!textPath.isEmpty()) {
        matches->textFile = textPath;
        matches->removeTextFile = true;
    } else {
        matches->textFile = fileName;
    }
    platform::RegularFileDevice file;
    if (!file.openFile(matches->textFile)) {
        Logger::instance()->log(LOG_WARNING, kModule,
                                QStringLiteral("findAll - Failed to open %1").arg(matches->textFile));
        return false;
    }
    return findInStream(request, fileName, &file, converted ? encoding : QString(), matches, nullptr,
                        nullptr);
}

bool ContentSearcher::findInStream(const FileSearchRequest& request, const QString& fileName,
                                   QIODevice* device, const QString& givenEncoding, FileMatches* matches,
                                   int* count, ContentOutcome* outcome) {
    bool autoDetect;
    bool skipBinary;
    {
        std::shared_lock<std::shared_mutex> locker(lock);
        autoDetect = settings.autoDetectEncoding;
        skipBinary = settings.skipBinary;
    }
    TextReader reader(device, givenEncoding);
    QString encoding = givenEncoding;
    if (encoding.isEmpty() && (autoDetect || skipBinary)) {
        bool more = false;
        const QByteArray sample = reader.head(kEncodingSampleSize, &more);
        const QString detected = detectEncoding(sample, more);
        if (detected == QLatin1String("BINARY") && skipBinary) {
            note(outcome, &ContentOutcome::skippedBinary, LOG_INFO,
                 QStringLiteral("skip BINARY, file = %1").arg(fileName));
            return false;
        }
        if (autoDetect && detected != QLatin1String("BINARY"))
            encoding = detected;
    }
    reader.setEncoding(encoding);
    if (matches)
        matches->encoding = encoding;

    const MatchOptions options = request.matchOptions(false);
    CompiledQuery& compiled = compiledQuery(request);
    ExpressionMatcher& verdictMatcher = *compiled.verdict;
    verdictMatcher.setCancelFlag(&request.canceled);
    ExpressionMatcher* hitMatcher = nullptr;
    // A regular expression that stopped at its limit leaves the file undecided, not unmatched:
    // that is said, on every way out. The matchers serve file after file, so this file's stops
    // are those counted from here on.
    struct LimitReport {
        const ExpressionMatcher& verdict;
        ExpressionMatcher* const& hits;
        const QString& fileName;
        ContentOutcome* outcome;
        const int verdictBefore;
        const int hitsBefore;
        ~LimitReport() {
            const int stops =
                verdict.limitHits() - verdictBefore + (hits ? hits->limitHits() - hitsBefore : 0);
            if (stops > 0)
                noteShortfall(outcome, fileName,
                              QStringLiteral("the regular expression stopped at its limit in %1 line(s), "
                                             "which were not searched")
                                  .arg(stops));
        }
    } limitReport{verdictMatcher,
                  hitMatcher,
                  fileName,
                  outcome,
                  verdictMatcher.limitHits(),
                  compiled.perLine ? compiled.perLine->limitHits() : 0};
    const auto checkCanceled = [&request] {
        if (request.canceled.load(std::memory_order_relaxed))
            throw FileSearchCancelException(QStringLiteral("Request %1 canceled").arg(request.id),
                                            QStringLiteral("ContentSearcher"), __LINE__);
    };

    // Without line output, a whole-text query of plain terms is judged and counted over runs of
    // many lines at once: their hits are the union of the lines' hits. A line beyond the bound
    // hands the rest of the text to the line loop, which cuts it into pieces.
    if (!matches && verdictMatcher.matchesAcrossLines()) {
        for (;;) {
            const QChar* data = nullptr;
            int size = 0;
            const TextReader::Run run = reader.readLines(&data, &size);
            if (run == TextReader::Run::End)
                return verdictMatcher.finalResult() == ExpressionMatcher::Match;
            if (run == TextReader::Run::LongLine)
                break;
            checkCanceled();
            if (verdictMatcher.matchLines(data, size, count) == ExpressionMatcher::Match && !count)
                return true;
        }
    }

    // Line scope: when only a line with a hit can match, runs of lines without any hit are passed
    // over; the lines of a run with one are judged one by one.
    if (!matches && !count && verdictMatcher.needsAHit()) {
        QString runLine;
        for (;;) {
            const QChar* data = nullptr;
            int size = 0;
            const TextReader::Run run = reader.readLines(&data, &size);
            if (run == TextReader::Run::End)
                return false; // every line was judged no match, or there was none
            if (run == TextReader::Run::LongLine)
                break;
            checkCanceled();
            if (!verdictMatcher.hitsAnyTerm(data, size))
                continue;
            for (int start = 0; start < size;) {
                int end = TextReader::findLineFeed(data + start, size - start);
                const int next = end < 0 ? size : start + end + 1;
                end = end < 0 ? size : start + end;
                // A run ends with a line feed unless it ends the text; either way the line end
                // ("\n", "\r\n", or "\r" at the end of the text) is no part of the line.
                if (end > start && data[end - 1] == QLatin1Char('\r'))
                    --end;
                runLine.resize(end - start);
                std::copy(data + start, data + end, runLine.data());
                if (verdictMatcher.match(runLine) == ExpressionMatcher::Match)
                    return true;
                start = next;
            }
        }
    }

    // An accumulating matcher stops testing a term once it has been seen in the file, so it can
    // neither count a term's later hits nor report them in later lines. Hits are then taken from
    // a matcher that tests every term on every line, and the verdict from the accumulating one.
    if (options.accumulate && (matches || count)) {
        if (!compiled.perLine) {
            MatchOptions perLine = options;
            perLine.accumulate = 0;
            compiled.perLine.reset(new ExpressionMatcher(request.includeText, perLine));
        }
        hitMatcher = compiled.perLine.get();
        hitMatcher->setCancelFlag(&request.canceled);
    }
    // With a count or a match list the whole text is read; otherwise the first deciding line ends it.
    const bool readToEnd = matches || count;

    bool matched = false;
    int lineNumber = 0;
    QString line;
    line.reserve(4096);
    MatchRanges ranges;
    while (reader.readNumberedLine(&line)) {
        checkCanceled();
        MatchRanges* lineRanges = matches ? &ranges : nullptr;
        if (lineRanges)
            ranges.clear();
        int result;
        if (hitMatcher) {
            result = matched ? ExpressionMatcher::Match : verdictMatcher.match(line);
            hitMatcher->match(line, lineRanges, count);
        } else {
            result = verdictMatcher.match(line, lineRanges, count);
        }
        checkCanceled(); // the walk over a long line's hits stops early when cancelled
        if (result == ExpressionMatcher::Match) {
            if (!readToEnd)
                return true;
            matched = true;
        }
        if (lineRanges && !ranges.isEmpty())
            matches->lines.append(LineMatch{lineNumber, ranges, line});
        ++lineNumber;
    }
    if (matches)
        matches->lineCount = lineNumber;
    return matched || verdictMatcher.finalResult() == ExpressionMatcher::Match;
}
