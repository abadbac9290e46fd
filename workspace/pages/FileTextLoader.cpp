#include "workspace/pages/FileTextLoader.h"

#include "engine/content/EncodingDetection.h"
#include "engine/content/TextReader.h"
#include "platform/RegularFile.h"
#include "workspace/results/DocumentLineBreaks.h"

#include <QBuffer>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <algorithm>

FileTextLoader::FileTextLoader(QObject* parent)
    : QObject(parent), m_canceled(std::make_shared<std::atomic<bool>>(false)) {
    m_pool.setMaxThreadCount(1);
}

FileTextLoader::~FileTextLoader() {
    cancel();
    m_pool.waitForDone();
    // Results queued meanwhile are dropped with the loader's events, their documents with them.
}

void FileTextLoader::cancel() {
    m_canceled->store(true);
    ++m_generation;
    m_loading = false;
}

void FileTextLoader::load(const QString& path, const QVector<FileTextHit>& hits, const FileTextStyle& style) {
    cancel();
    m_canceled = std::make_shared<std::atomic<bool>>(false);
    m_loading = true;
    const int generation = m_generation;
    const std::shared_ptr<std::atomic<bool>> canceled = m_canceled;
    QThread* target = thread();
    const qint64 maximum = m_maximumBytes;
    // The destructor waits for the job, so the loader outlives it; the result is queued to the
    // loader's thread, and a loader destroyed before it arrives drops it with its other events.
    m_pool.start([this, path, hits, style, generation, canceled, target, maximum] {
        const LoadedText text = read(path, maximum, *canceled);
        if (canceled->load())
            return;
        std::unique_ptr<QTextDocument> document = makeDocument(text, hits, style);
        document->moveToThread(target);
        // Shared, so that a result dropped unseen (the loader went first) still frees its document.
        const auto made = std::make_shared<std::unique_ptr<QTextDocument>>(std::move(document));
        const int lineCount = text.lineCount;
        QMetaObject::invokeMethod(
            this,
            [this, made, generation, lineCount] {
                std::unique_ptr<QTextDocument> document = std::move(*made);
                if (generation != m_generation)
                    return;
                m_loading = false;
                if (m_last && m_last->parent() == this)
                    delete m_last.data(); // never taken
                document->setParent(this);
                m_last = document.release();
                emit loaded(m_last, lineCount);
            },
            Qt::QueuedConnection);
    });
}

LoadedText FileTextLoader::read(const QString& path, qint64 maximumBytes, const std::atomic<bool>& canceled) {
    LoadedText result;
    // A FIFO or device would block the reader or never end.
    QFile file;
    if (!platform::openRegularFile(path, file))
        return result;
    // In steps, so that a load that is no longer wanted ends soon even on a slow disk.
    constexpr qint64 step = qint64(1) << 20;
    QByteArray bytes;
    while (bytes.size() < maximumBytes && !canceled.load(std::memory_order_relaxed)) {
        const QByteArray part = file.read(std::min(step, maximumBytes - bytes.size()));
        if (part.isEmpty())
            break;
        bytes += part;
    }
    result.truncated = !file.atEnd();
    file.close();

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QString encoding = detectEncoding(&buffer);
    if (encoding == QLatin1String("BINARY"))
        encoding.clear();
    TextReader reader(&buffer, encoding);

    result.text.reserve(bytes.size());
    QString line;
    while (reader.readNumberedLine(&line)) {
        if (canceled.load(std::memory_order_relaxed))
            break;
        if (result.lineCount > 0)
            result.text += QLatin1Char('\n');
        const int from = result.text.size();
        result.text += line;
        blankDocumentLineBreaks(&result.text, from);
        ++result.lineCount;
    }
    result.text.squeeze();
    return result;
}

std::unique_ptr<QTextDocument> FileTextLoader::makeDocument(const LoadedText& text,
                                                            const QVector<FileTextHit>& hits,
                                                            const FileTextStyle& style) {
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(style.font);
    document->setDefaultTextOption(style.option);
    QString all = text.text;
    if (text.truncated) {
        all += QLatin1Char('\n');
        all += style.notice;
    }
    document->setPlainText(all);

    QTextCursor batch(document.get());
    batch.beginEditBlock();
    if (text.truncated) {
        QTextCursor notice(document->lastBlock());
        notice.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat dim;
        dim.setForeground(QColor(QStringLiteral("dimgrey")));
        notice.mergeCharFormat(dim);
    }
    QTextCharFormat hitFormat;
    hitFormat.setBackground(QBrush(style.highlight));
    QTextBlock block = document->firstBlock();
    int blockNumber = 0;
    for (const FileTextHit& hit : hits) {
        if (hit.line < 0 || hit.line >= text.lineCount)
            continue;
        if (hit.line != blockNumber) {
            block = document->findBlockByNumber(hit.line);
            blockNumber = hit.line;
        }
        const int length = block.length() - 1;
        const int from = qBound(0, hit.position, length);
        const int to = qBound(from, hit.position + hit.length, length);
        if (to == from)
            continue;
        QTextCursor cursor(document.get());
        cursor.setPosition(block.position() + from);
        cursor.setPosition(block.position() + to, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(hitFormat);
    }
    batch.endEditBlock();
    return document;
}
