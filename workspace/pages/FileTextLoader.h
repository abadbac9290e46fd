#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <memory>

// The text of a previewed file as the File view shows it.
struct LoadedText {
    // The file's lines joined by "\n": line i of the engine's numbering is block i. Characters that
    // would start another block or line inside a line (a lone carriage return, Unicode line and
    // paragraph separators) are shown as blanks, so every position the engine reported stays put.
    QString text;
    int lineCount = 0;      // lines in `text`
    bool truncated = false; // the file goes on after `text`
};

// Reads the text file of a match preview for the File view, off the GUI thread. The lines are
// those the engine numbered (the same decoding and line splitting as the content search), so that
// a hit's line number names the right block. At most the first `kMaximumBytes` of the file are
// read, so that a huge file cannot take the memory or the time of the window.
//
// One load at a time: a new `load` (or `cancel`) stops the one before, and only the last load is
// reported. Destroying the loader stops a load and waits for it. Lives on the GUI thread.
class FileTextLoader : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kMaximumBytes = qint64(16) << 20;

    explicit FileTextLoader(QObject* parent = nullptr);
    ~FileTextLoader() override;

    // Reads `path` in the background and then emits `loaded`.
    void load(const QString& path);
    void cancel();
    bool isLoading() const { return m_loading; }

    // The reading itself: the encoding detected from the file's first bytes (none found: the
    // locale's codec, a byte-order mark switching to the Unicode codec it names). An empty text for
    // a file that cannot be opened or is no regular file. Stops early, with what it has, once
    // `canceled` is set.
    static LoadedText read(const QString& path, qint64 maximumBytes, const std::atomic<bool>& canceled);

signals:
    void loaded(const LoadedText& text);

private:
    QThreadPool m_pool; // one thread of its own: content searches may hold every thread of the global pool
    std::shared_ptr<std::atomic<bool>> m_canceled;
    int m_generation = 0;
    bool m_loading = false;
};
