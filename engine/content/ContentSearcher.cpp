#include "engine/content/ContentSearcher.h"

#include "engine/common/FileSearchCancelException.h"
#include "engine/common/Logger.h"
#include "engine/common/ScopedFileRemover.h"
#include "engine/content/EPUBConverter.h"
#include "engine/content/EncodingDetection.h"
#include "engine/content/HtmlConverter.h"
#include "engine/content/IFilter64Converter.h"
#include "engine/content/IFilterConverter.h"
#include "engine/content/MobiConverter.h"
#include "engine/content/PDFConverter.h"
#include "engine/query/ExpressionMatcher.h"
#include "engine/search/FileSearchRequest.h"
#include "platform/RegularFile.h"

#include <QBuffer>
#include <QFile>
#include <QTextCodec>
#include <QTextDecoder>
#include <algorithm>
#include <mutex>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Index of the first line feed among the `size` units at `s`, or -1.
int findLineFeed(const QChar* s, int size) {
    const ushort* u = reinterpret_cast<const ushort*>(s);
    int i = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi16('\n');
    for (; i + 8 <= size; i += 8) {
        const int bits =
            _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(u + i)), lf));
        if (bits)
            return i + __builtin_ctz(static_cast<unsigned>(bits)) / 2;
    }
#endif
    for (; i < size; ++i)
        if (u[i] == '\n')
            return i;
    return -1;
}

int findLastLineFeed(const QChar* s, int size) {
    for (int i = size - 1; i >= 0; --i)
        if (s[i].unicode() == '\n')
            return i;
    return -1;
}

// Decodes a device in large blocks as a text stream would (the named codec, else the locale's,
// a byte-order mark switching to the Unicode codec it names) and hands out its lines one at a
// time, or runs of whole lines at once.
class TextReader {
public:
    enum class Run { Lines, End, LongLine };

    TextReader(QIODevice* device, const QString& encoding) : m_device(device) {
        m_codec = QTextCodec::codecForLocale();
        if (!encoding.isEmpty())
            if (QTextCodec* named = QTextCodec::codecForName(encoding.toLatin1()))
                m_codec = named;
        m_device->seek(0);
    }

    // The next line as QTextStream::readLineInto(line, kMaxLineLength) reads it: without its
    // "\n" or "\r\n", a trailing "\r" at the end of the text dropped; at most kMaxLineLength
    // units, the rest of a longer line left for the next call. False at the end of the text.
    bool readLine(QString* line) {
        const int bound = ContentSearcher::kMaxLineLength;
        for (;;) {
            const int available = m_text.size() - m_pos;
            const QChar* start = m_text.constData() + m_pos;
            const int end = findLineFeed(start, std::min(available, bound));
            if (end >= 0) {
                const int length = end > 0 && start[end - 1] == QLatin1Char('\r') ? end - 1 : end;
                assign(line, start, length);
                m_pos += end + 1;
                return true;
            }
            if (available >= bound) {
                assign(line, start, bound);
                m_pos += bound;
                return true;
            }
            if (!fill()) {
                if (available == 0)
                    return false;
                const QChar* rest = m_text.constData() + m_pos;
                assign(line, rest, rest[available - 1] == QLatin1Char('\r') ? available - 1 : available);
                m_pos += available;
                return true;
            }
        }
    }

    // The next run of whole lines, line ends included, none of them longer than kMaxLineLength
    // (so reading them line by line would cut none into pieces). LongLine: the next line is
    // longer; nothing is consumed and the caller goes on with readLine.
    Run readLines(const QChar** data, int* size) {
        for (;;) {
            const int available = m_text.size() - m_pos;
            const QChar* start = m_text.constData() + m_pos;
            const int last = findLastLineFeed(start, available);
            if (last >= 0) {
                // Only the first line can be long: the text read before the last fill held no
                // line feed, and one fill adds less than the bound.
                const int first =
                    findLineFeed(start, std::min(available, ContentSearcher::kMaxLineLength + 1));
                if (first < 0)
                    return Run::LongLine;
                *data = start;
                *size = last + 1;
                m_pos += last + 1;
                return Run::Lines;
            }
            if (available > ContentSearcher::kMaxLineLength)
                return Run::LongLine;
            if (!fill()) {
                if (available == 0)
                    return Run::End;
                *data = m_text.constData() + m_pos;
                *size = available;
                m_pos += available;
                return Run::Lines;
            }
        }
    }

private:
    static constexpr int kReadSize = 1 << 18;
    // The UTF-8 decoder appends to the target string; every other one replaces it.
    static constexpr int kMibUtf8 = 106;
    static_assert(kReadSize < ContentSearcher::kMaxLineLength, "one fill must stay below the line bound");

    static void assign(QString* line, const QChar* data, int size) {
        line->resize(size); // keeps the capacity of an unshared string
        std::copy(data, data + size, line->data());
    }

    // Appends the next block of decoded text; false when the device has no more bytes.
    bool fill() {
        if (m_pos > 0) {
            m_text.remove(0, m_pos);
            m_pos = 0;
        }
        m_bytes.resize(kReadSize);
        const qint64 read = m_device->read(m_bytes.data(), kReadSize);
        if (read <= 0)
            return false;
        if (!m_decoder) {
            m_codec =
                QTextCodec::codecForUtfText(QByteArray::fromRawData(m_bytes.constData(), int(read)), m_codec);
            m_decoder.reset(m_codec->makeDecoder());
            m_appends = m_codec->mibEnum() == kMibUtf8;
        }
        if (m_appends) {
            m_decoder->toUnicode(&m_text, m_bytes.constData(), int(read));
        } else {
            m_decoder->toUnicode(&m_decoded, m_bytes.constData(), int(read));
            m_text.append(m_decoded);
        }
        return true;
    }

    QIODevice* m_device;
    QTextCodec* m_codec;
    std::unique_ptr<QTextDecoder> m_decoder;
    QByteArray m_bytes;
    QString m_decoded;
    bool m_appends = false;
    QString m_text; // decoded, from m_pos on not yet handed out
    int m_pos = 0;
};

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

} // namespace

ContentSearcher::ContentSearcher(Helper64* helper, const QString& tempDir)
    : pdfConverter(new PDFConverter), ifilterConverter(new IFilterConverter),
      ifilter64Converter(new IFilter64Converter(helper)), htmlConverter(new HtmlConverter),
      epubConverter(new EPUBConverter(htmlConverter.get())),
      mobiConverter(new MobiConverter(htmlConverter.get())) {
    const QList<ToPlainTextConverter*> all = {pdfConverter.get(),       ifilterConverter.get(),
                                              ifilter64Converter.get(), htmlConverter.get(),
                                              epubConverter.get(),      mobiConverter.get()};
    for (ToPlainTextConverter* converter : all)
        converter->setTempDir(tempDir);
}

ContentSearcher::~ContentSearcher() = default;

void ContentSearcher::setSettings(const ContentSearchSettings& newSettings) {
    QHash<QString, ConverterList> table;
    if (newSettings.useBuiltInPDF)
        table[QStringLiteral("pdf")].append(pdfConverter.get());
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
    addFilters(newSettings.filters, newSettings.disabledExtensions, ifilterConverter.get());
    addFilters(newSettings.filters64, newSettings.disabledExtensions64, ifilter64Converter.get());
    table[QStringLiteral("epub")].append(epubConverter.get());
    table[QStringLiteral("fb2")].append(htmlConverter.get());
    table[QStringLiteral("mobi")].append(mobiConverter.get());

    std::unique_lock<std::shared_mutex> locker(lock);
    settings = newSettings;
    converters.swap(table);
}

bool ContentSearcher::convert(const QString& fileName, QIODevice* input, QString* textFile, QIODevice* output,
                              const std::atomic<bool>* canceled, QString* encoding) {
    const QString key = ToPlainTextConverter::extensionKey(fileName);
    if (key.isEmpty())
        return false;
    ConverterList list;
    {
        std::shared_lock<std::shared_mutex> locker(lock);
        const auto it = converters.constFind(key);
        if (it == converters.constEnd())
            return false;
        list = it.value(); // shared copy: a concurrent setSettings replaces, never edits, it
    }
    for (ToPlainTextConverter* converter : list) {
        if (converter->convert(fileName, input, textFile, output, QString(), canceled)) {
            *encoding = converter->encoding();
            return true;
        }
    }
    return false;
}

bool ContentSearcher::find(const FileSearchRequest& request, const QString& fileName, int* count) {
    if (!platform::isRegularFile(fileName)) {
        Logger::instance()->log(LOG_INFO, kModule,
                                QStringLiteral("find - Not a regular file %1").arg(fileName));
        return false;
    }
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QString textPath;
    QString encoding;
    const bool converted = convert(fileName, nullptr, &textPath, &buffer, &request.canceled, &encoding);
    ScopedFileRemover remover(textPath);
    if (converted && textPath.isEmpty()) {
        buffer.seek(0);
        return findInStream(request, fileName, &buffer, encoding, nullptr, count);
    }
    buffer.close();
    const QString textFile = converted ? textPath : fileName;
    QFile file;
    if (!platform::openRegularFile(textFile, file)) {
        Logger::instance()->log(LOG_WARNING, kModule,
                                QStringLiteral("find - Failed to open %1").arg(textFile));
        return false;
    }
    return findInStream(request, fileName, &file, converted ? encoding : QString(), nullptr, count);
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
    const bool converted = convert(fileName, nullptr, &textPath, nullptr, &request.canceled, &encoding);
    if (!textPath.isEmpty()) {
        matches->textFile = textPath;
        matches->removeTextFile = true;
    } else {
        matches->textFile = fileName;
    }
    QFile file;
    if (!platform::openRegularFile(matches->textFile, file)) {
        Logger::instance()->log(LOG_WARNING, kModule,
                                QStringLiteral("findAll - Failed to open %1").arg(matches->textFile));
        return false;
    }
    return findInStream(request, fileName, &file, converted ? encoding : QString(), matches, nullptr);
}

bool ContentSearcher::findInStream(const FileSearchRequest& request, const QString& fileName,
                                   QIODevice* device, const QString& givenEncoding, FileMatches* matches,
                                   int* count) {
    bool autoDetect;
    bool skipBinary;
    {
        std::shared_lock<std::shared_mutex> locker(lock);
        autoDetect = settings.autoDetectEncoding;
        skipBinary = settings.skipBinary;
    }
    QString encoding = givenEncoding;
    if (encoding.isEmpty() && (autoDetect || skipBinary)) {
        const QString detected = detectEncoding(device);
        if (detected == QLatin1String("BINARY") && skipBinary) {
            Logger::instance()->log(LOG_INFO, kModule,
                                    QStringLiteral("skip BINARY, file = %1").arg(fileName));
            return false;
        }
        if (autoDetect && detected != QLatin1String("BINARY"))
            encoding = detected;
    }

    TextReader reader(device, encoding);

    const MatchOptions options = request.matchOptions(false);
    CompiledQuery& compiled = compiledQuery(request);
    ExpressionMatcher& verdictMatcher = *compiled.verdict;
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
                int end = findLineFeed(data + start, size - start);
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
    ExpressionMatcher* hitMatcher = nullptr;
    if (options.accumulate && (matches || count)) {
        if (!compiled.perLine) {
            MatchOptions perLine = options;
            perLine.accumulate = 0;
            compiled.perLine.reset(new ExpressionMatcher(request.includeText, perLine));
        }
        hitMatcher = compiled.perLine.get();
    }
    // With a count or a match list the whole text is read; otherwise the first deciding line ends it.
    const bool readToEnd = matches || count;

    bool matched = false;
    int lineNumber = 0;
    QString line;
    line.reserve(4096);
    MatchRanges ranges;
    bool atBound = false;
    while (reader.readLine(&line)) {
        checkCanceled();
        // A piece that filled the bound leaves its line end unread: the empty read that follows
        // is that line end, not a line of its own.
        if (atBound && line.isEmpty()) {
            atBound = false;
            continue;
        }
        atBound = line.size() == kMaxLineLength;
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
