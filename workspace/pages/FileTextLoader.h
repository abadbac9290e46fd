#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextOption>
#include <QVector>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class QTextDocument;
class QThread;

// The text of a previewed file as the File view shows it.
struct LoadedText {
    // The file's lines joined by "\n": line i of the engine's numbering is block i. Characters that
    // would start another block or line inside a line (a lone carriage return, Unicode line and
    // paragraph separators) are shown as blanks, so every position the engine reported stays put.
    QString text;
    int lineCount = 0;      // lines in `text`
    bool truncated = false; // the file goes on after `text`
};

// One hit to colour: a range of a line, positions in UTF-16 units of the line.
struct FileTextHit {
    int line;
    int position;
    int length;
};

// How the File view's document looks.
struct FileTextStyle {
    QFont font;
    QTextOption option; // the view's tab stops
    QColor highlight;   // background of the hits
    QString notice;     // the line after a text cut at the limit
};

// Reads the text file of a match preview for the File view and builds the view's document, off
// the GUI thread. The lines are those the engine numbered (the same decoding and line splitting
// as the content search), so that a hit's line number names the right block. At most the first
// `maximumBytes()` of the file are read (16 MiB), so that a huge file takes neither the memory nor
// the time of the window; a dimmed notice line then follows the text.
//
// One load at a time: a new `load` (or `cancel`) stops the one before, and only the last load is
// reported. Destroying the loader stops a load and waits for it. Lives on the GUI thread.
class FileTextLoader : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kMaximumBytes = qint64(16) << 20;

    explicit FileTextLoader(QObject* parent = nullptr);
    ~FileTextLoader() override;

    // Reads `path` in the background with the codec `encoding` (the one the engine read it with,
    // see FileMatches::encoding), colours `hits` (clipped to their lines) and then emits `loaded`.
    void load(const QString& path, const QString& encoding, const QVector<FileTextHit>& hits,
              const FileTextStyle& style);
    void cancel();
    bool isLoading() const { return m_loading; }
    qint64 maximumBytes() const { return m_maximumBytes; }
    void setMaximumBytes(qint64 bytes) { m_maximumBytes = bytes; }

    // The reading itself, decoded as the engine decodes a text with that codec name (empty: a
    // byte-order mark's codec, else the legacy decoding; see TextReader), so that the engine's
    // hit positions index this text. An empty text for a file that cannot be opened or is no
    // regular file. Stops early, with what it has, once `canceled` is set.
    static LoadedText read(const QString& path, const QString& encoding, qint64 maximumBytes,
                           const std::atomic<bool>& canceled);
    // The document of the File view for a text read (no layout yet; the view gives it one).
    static std::unique_ptr<QTextDocument>
    makeDocument(const LoadedText& text, const QVector<FileTextHit>& hits, const FileTextStyle& style);

signals:
    // `document` holds `lineCount` lines of the file (and a notice line after them when the file
    // was cut). It is a child of the loader until the receiver gives it another parent; the loader
    // deletes a document it still holds when the next one arrives.
    void loaded(QTextDocument* document, int lineCount);

private slots:
    // Queued by the worker: hands out the results it left under the lock.
    void deliver();

private:
    struct Job {
        QString path;
        QString encoding;
        QVector<FileTextHit> hits;
        FileTextStyle style;
        qint64 maximumBytes = 0;
        int generation = 0;
        std::shared_ptr<std::atomic<bool>> canceled;
        QThread* target = nullptr; // the thread the document is for
    };
    struct Result {
        int generation;
        int lineCount;
        std::unique_ptr<QTextDocument> document;
    };
    void work();

    // A thread of its own, started with the first load: content searches may hold every thread of
    // the global pool.
    std::thread m_worker;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::optional<Job> m_job;      // guarded by m_lock
    std::vector<Result> m_results; // guarded by m_lock
    bool m_stop = false;           // guarded by m_lock
    // The loader's thread only:
    int m_generation = 0;                          // of the load that is wanted
    std::shared_ptr<std::atomic<bool>> m_canceled; // of the load that is wanted
    QPointer<QTextDocument> m_last;
    qint64 m_maximumBytes = kMaximumBytes;
    bool m_loading = false;
};
