/*
 * Runs preview loads on one worker thread, started on the first load. load stores the single
 * pending job under the lock and wakes the worker, which reads the file, builds the styled
 * document, moves it to the loader's thread and queues deliver. A generation counter, raised by
 * every cancel, marks which result is still wanted, and a flag per load lets a running read stop
 * early. read and makeDocument are static and use no member.
 */
#include "workspace/pages/FileTextLoader.h"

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
#include <utility>

FileTextLoader::FileTextLoader(QObject* parent) : QObject(parent) {}

FileTextLoader::~FileTextLoader() {
    // Cancel comes first so that a running read sees its flag and ends soon; only then is the
    // worker told to stop and joined.
    cancel();
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_stop = true;
    }
    m_wake.notify_one();
    if (m_worker.joinable())
        m_worker.join();
    // Results not yet delivered live on this thread: they go with the loader.
}

void FileTextLoader::cancel() {
    std::lock_guard<std::mutex> locker(m_lock);
    // The running load's flag stops read and work. The job not yet taken is dropped, and the new
    // generation makes any result already queued stale for deliver.
    if (m_canceled)
        m_canceled->store(true);
    m_job.reset();
    ++m_generation;
    m_loading = false;
}

void FileTextLoader::load(const QString& path, const QString& encoding, const QVector<FileTextHit>& hits,
                          const FileTextStyle& style) {
    cancel();
    // A fresh flag for each load: the old one stays set for the job it belonged to.
    m_canceled = std::make_shared<std::atomic<bool>>(false);
    m_loading = true;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        // The job takes the generation after cancel raised it, and this object's thread, to which
        // the worker later moves the document.
        m_job = Job{path, encoding, hits, style, m_maximumBytes, m_generation, m_canceled, thread()};
    }
    if (!m_worker.joinable())
        m_worker = std::thread(&FileTextLoader::work, this);
    m_wake.notify_one();
}

// The worker's loop: one job at a time, the newest; a job replaced or cancelled while it runs
// stops at its next step. The result goes back under the lock (the queued call itself carries
// nothing), to be taken on the loader's thread.
void FileTextLoader::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> locker(m_lock);
            m_wake.wait(locker, [this] { return m_stop || m_job; });
            if (m_stop)
                return;
            // Only the newest job can be pending, because load overwrote any older one before the
            // worker woke.
            job = std::move(*m_job);
            m_job.reset();
        }
        const LoadedText text = read(job.path, job.encoding, job.maximumBytes, *job.canceled);
        if (job.canceled->load())
            continue;
        std::unique_ptr<QTextDocument> document = makeDocument(text, job.hits, job.style);
        // The document is built on the worker but must belong to the loader's thread before
        // deliver gives it a parent there.
        document->moveToThread(job.target);
        {
            std::lock_guard<std::mutex> locker(m_lock);
            m_results.push_back(Result{job.generation, text.lineCount, std::move(document)});
        }
        QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
    }
}

void FileTextLoader::deliver() {
    std::vector<Result> results;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        results.swap(m_results);
    }
    for (Result& result : results) {
        if (result.generation != m_generation)
            continue; // replaced meanwhile: freed here
        m_loading = false;
        // A previous document still parented to the loader was never taken by a receiver and is
        // deleted. QPointer is null if it was deleted already.
        if (m_last && m_last->parent() == this)
            delete m_last.data(); // never taken
        result.document->setParent(this);
        m_last = result.document.release();
        emit loaded(m_last, result.lineCount);
    }
}

LoadedText FileTextLoader::read(const QString& path, const QString& encoding, qint64 maximumBytes,
                                const std::atomic<bool>& canceled) {
    LoadedText result;
    // A FIFO or device would block the reader or never end.
    QFile file;
    if (!platform::openRegularFile(path, file))
        return result;
    // In steps, so that a load that is no longer wanted ends soon even on a slow disk.
    constexpr qint64 step = qint64(1) << 20;
    QByteArray bytes;
    // Reads in 1 MiB steps: with the 16 MiB limit, a 40 MiB file takes 16 reads and is left with
    // 24 MiB unread.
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
    TextReader reader(&buffer, encoding);

    result.text.reserve(bytes.size());
    QString line;
    while (reader.readNumberedLine(&line)) {
        if (canceled.load(std::memory_order_relaxed))
            break;
        // A separator only between lines, so no trailing newline adds an empty block.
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
    // The notice becomes its own block after the last line, so blocks 0 to lineCount-1 are still
    // the file's lines.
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
        // Hits outside the lines that were read are skipped, which also keeps the notice block
        // uncoloured.
        if (hit.line < 0 || hit.line >= text.lineCount)
            continue;
        if (hit.line != blockNumber) {
            block = document->findBlockByNumber(hit.line);
            blockNumber = hit.line;
        }
        // length() counts the block separator, hence the -1. A hit at 8 with length 10 on a
        // 12-character line is clipped to 8..12.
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
