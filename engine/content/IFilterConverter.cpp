/*
 * Loads the registered IFilter handler for a file and streams its text into a new UTF-16LE
 * temporary file, whose path it returns. `extractIFilterText` loads and initialises the filter,
 * hands it the cancel flag and creates the file with its byte-order mark. It then takes chunks one
 * by one and passes each text chunk to `readIFilterChunkText`, which pulls `GetText` pieces
 * through one reused buffer. A failed load or init, a cancel, a ceiling overrun or a failed flush
 * returns an empty string, and `QTemporaryFile` deletes its file. `IFilterConverter::convert`
 * carries paths through `ByteNameCodec` both ways.
 */
#include "engine/content/IFilterConverter.h"

#include "engine/common/Logger.h"
#include "platform/ByteNameCodec.h"
#include "platform/IFilter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtEndian>
#include <memory>
#include <vector>

using namespace platform;

namespace {

// Each `GetText` call gets room for 102400 units, which is 204800 bytes.
constexpr ULONG kTextBufferChars = 102400;

QString hex(HRESULT hr) {
    return QString::number(static_cast<quint32>(hr), 16);
}

// True only when all `count * 2` bytes were written. A little-endian host writes the units as they
// are, and any other host swaps a copy first.
bool writeUtf16Le(QFile& file, const WCHAR* text, qint64 count) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    return file.write(reinterpret_cast<const char*>(text), count * 2) == count * 2;
#else
    std::vector<WCHAR> swapped(text, text + count);
    for (WCHAR& unit : swapped)
        unit = qToLittleEndian(unit);
    return file.write(reinterpret_cast<const char*>(swapped.data()), count * 2) == count * 2;
#endif
}

// Written in place of a chunk's text that would take the file past its ceiling.
constexpr HRESULT kTextTooLong = E_OUTOFMEMORY;

// Appends the current chunk's text to the file, which may not grow past `ceiling` bytes. False
// when the filter fails while reading it.
HRESULT readIFilterChunkText(IFilter* filter, const STAT_CHUNK& chunk, QFile& file,
                             std::vector<WCHAR>& buffer, qint64 ceiling) {
    // Runs until `FILTER_E_NO_MORE_TEXT` or `FILTER_S_LAST_TEXT`. Any other failure is passed back
    // as it is.
    while (true) {
        ULONG count = kTextBufferChars;
        const HRESULT hr = filter->GetText(&count, buffer.data());
        if (hr == FILTER_E_NO_MORE_TEXT)
            break;
        if (FAILED(hr))
            return hr;
        // Clamped, so the write never reads past the buffer whatever count the handler reports.
        count = std::min(count, kTextBufferChars);
        // Checked before writing. The four extra bytes match the CR LF that may follow, so the
        // file stays within `ceiling`: at position 1000 with 500 units the test is 1000 + 1000 + 4
        // > ceiling.
        if (file.pos() + qint64(count) * 2 + 4 > ceiling)
            return kTextTooLong;
        // Once each CR is turned into LF, CR LF appears only where it is written below.
        for (ULONG i = 0; i < count; ++i) {
            if (buffer[i] == u'\r')
                buffer[i] = u'\n';
        }
        if (count > 0 && !writeUtf16Le(file, buffer.data(), count))
            return E_FAIL;
        if (hr == FILTER_S_LAST_TEXT)
            break;
    }
    // Only sentence, paragraph and chapter ends add a line break. Word ends and chunks with no
    // break add nothing.
    if (chunk.breakType == CHUNK_EOS || chunk.breakType == CHUNK_EOP || chunk.breakType == CHUNK_EOC) {
        static const WCHAR crlf[] = {u'\r', u'\n'};
        if (!writeUtf16Le(file, crlf, 2))
            return E_FAIL;
    }
    return S_OK;
}

} // namespace

std::wstring extractIFilterText(const std::wstring& fileNameW, const std::wstring& tempDirW,
                                const std::atomic<bool>* canceled) {
    // Paths keep their bytes through the wide strings (see ByteNameCodec).
    const QString fileName = platform::ByteNameCodec::fromWide(fileNameW);
    const QString tempDir = platform::ByteNameCodec::fromWide(tempDirW);
    IFilter* loaded = nullptr;
    HRESULT hr = LoadIFilter(fileName, nullptr, &loaded);
    // Releases the filter on every return, and does nothing when the load left it null.
    std::unique_ptr<IFilter, void (*)(IFilter*)> filter(loaded, [](IFilter* f) {
        if (f)
            f->Release();
    });
    if (FAILED(hr)) {
        // An unknown format is the ordinary case of a file with no handler, so it is not logged.
        if (hr != FILTER_E_UNKNOWNFORMAT)
            Logger::instance()->log(LOG_INFO, "IFilterConvert",
                                    QStringLiteral("Failed to load ifilter for file ") + fileName +
                                        QStringLiteral(", error 0x") + hex(hr));
        return std::wstring();
    }

    ULONG flags = 0;
    hr = filter->Init(IFILTER_INIT_APPLY_INDEX_ATTRIBUTES | IFILTER_INIT_APPLY_OTHER_ATTRIBUTES |
                          IFILTER_INIT_INDEXING_ONLY | IFILTER_INIT_APPLY_CRAWL_ATTRIBUTES |
                          IFILTER_INIT_FILTER_OWNED_VALUE_OK,
                      0, nullptr, &flags);
    if (FAILED(hr)) {
        Logger::instance()->log(LOG_WARNING, "IFilterConvert",
                                QStringLiteral("Failed to init ifilter for file ") + fileName +
                                    QStringLiteral(", error 0x") + hex(hr));
        return std::wstring();
    }

    // The layer's handlers stop inside a chunk too once the search is cancelled.
    filter->setCancelFlag(canceled);

    // The result is not checked. If the folder is still missing, the file fails to open below.
    QDir().mkdir(tempDir);
    // Removed on every way out but success.
    QTemporaryFile file(tempDir + QStringLiteral("/ifiXXXXXX.tmp"));
    // The single unit 0xFEFF is written little-endian.
    static const WCHAR bom[] = {0xFEFF};
    if (!file.open() || !writeUtf16Le(file, bom, 1)) {
        Logger::instance()->log(LOG_WARNING, "IFilterConvert", "Failed to create a file");
        return std::wstring();
    }

    const qint64 ceiling = ToPlainTextConverter::textCeiling(QFileInfo(fileName).size());
    // Allocated once and reused for every chunk.
    std::vector<WCHAR> buffer(kTextBufferChars);
    STAT_CHUNK chunk;
    while (true) {
        hr = filter->GetChunk(&chunk);
        if (hr == FILTER_E_END_OF_CHUNKS)
            break;
        // Checked after each chunk is fetched and before its text is read. Returning here lets the
        // temporary file be removed.
        if (canceled && *canceled)
            return std::wstring();
        // Chunks without text, such as property values, are skipped. A failed `GetChunk` keeps its
        // `hr` and ends the loop below.
        if (SUCCEEDED(hr) && (chunk.flags & CHUNK_TEXT))
            hr = readIFilterChunkText(filter.get(), chunk, file, buffer, ceiling);
        if (hr == kTextTooLong) {
            Logger::instance()->log(
                LOG_WARNING, "IFilterConvert",
                QStringLiteral("Text of %1 exceeds %2 bytes, not converted").arg(fileName).arg(ceiling));
            return std::wstring();
        }
        if (FAILED(hr)) {
            // A failing chunk ends the extraction with what was gathered so far; the caller hears
            // that the text lacks the rest.
            ToPlainTextConverter::noteShortfall("IFilterConvert",
                                                QStringLiteral("Failed to read ifilter text for file ") +
                                                    fileName + QStringLiteral(", error 0x") + hex(hr));
            break;
        }
    }
    if (!file.flush()) {
        Logger::instance()->log(LOG_WARNING, "IFilterConvert", "Failed to create a file");
        return std::wstring();
    }
    const QString path = file.fileName();
    // Auto-removal is turned off before close, so the file outlives this function and belongs to
    // the caller.
    file.setAutoRemove(false);
    file.close();
    return platform::ByteNameCodec::toWide(path);
}

bool IFilterConverter::convert(const QString& fileName, QIODevice*, QString* textFile, QIODevice*,
                               const QString&, const std::atomic<bool>* canceled) {
    const std::wstring path = extractIFilterText(platform::ByteNameCodec::toWide(fileName),
                                                 platform::ByteNameCodec::toWide(tempDir), canceled);
    // An empty path covers every failure of the extraction, including a cancel.
    if (path.empty())
        return false;
    *textFile = platform::ByteNameCodec::fromWide(path);
    return true;
}
