#include "workspace/pages/FileTextLoader.h"

#include "engine/content/EncodingDetection.h"
#include "engine/content/TextReader.h"
#include "workspace/results/DocumentLineBreaks.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

FileTextLoader::FileTextLoader(QObject* parent)
    : QObject(parent), m_canceled(std::make_shared<std::atomic<bool>>(false)) {
    m_pool.setMaxThreadCount(1);
}

FileTextLoader::~FileTextLoader() {
    cancel();
    m_pool.waitForDone();
}

void FileTextLoader::cancel() {
    m_canceled->store(true);
    ++m_generation;
    m_loading = false;
}

void FileTextLoader::load(const QString& path) {
    cancel();
    m_canceled = std::make_shared<std::atomic<bool>>(false);
    m_loading = true;
    const int generation = m_generation;
    const std::shared_ptr<std::atomic<bool>> canceled = m_canceled;
    // The destructor waits for the job, so the loader outlives it; the result is queued to the
    // loader's thread, and a loader destroyed before it arrives drops it with its other events.
    m_pool.start([this, path, generation, canceled] {
        LoadedText text = read(path, kMaximumBytes, *canceled);
        if (canceled->load())
            return;
        QMetaObject::invokeMethod(
            this,
            [this, generation, text = std::move(text)] {
                if (generation != m_generation)
                    return;
                m_loading = false;
                emit loaded(text);
            },
            Qt::QueuedConnection);
    });
}

LoadedText FileTextLoader::read(const QString& path, qint64 maximumBytes, const std::atomic<bool>& canceled) {
    LoadedText result;
    // A FIFO or device would block the reader or never end.
    if (!QFileInfo(path).isFile())
        return result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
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
