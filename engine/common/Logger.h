#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <string>

enum LogLevel { LOG_INFO = 0, LOG_WARNING = 1, LOG_ERROR = 2, LOG_DEBUG = 3 };

// The process-wide log writer. Each call appends one flushed line to a UTF-16LE file that starts
// with a byte-order mark:
//   HH:MM:SS:mmm <thread id>\t<level word>\t<module>\t<message>\r\n
// The file is recreated at every start, except while another process writes it (an instance that
// is running when a second start hands it a request): the later process then appends to it.
// There is no level filter. The file is bounded: a line that would take it past the maximum size
// first moves it to "<path>.1" (replacing the one kept before) and starts a new file, so at most
// twice the maximum lies on disk. A process that writes the same file at the same time sees that
// the path names a newer, smaller file and follows it. Logging never throws; when the file cannot
// be opened or written, lines are dropped silently.
class Logger {
public:
    static constexpr qint64 DefaultMaximumSize = 10 * 1024 * 1024; // bytes per file

    // The first call creates the logger on `path` and it lives until the process ends; later
    // calls return it and ignore `path`. The first call must happen before other threads log.
    static Logger* instance(const std::wstring& path = std::wstring());

    // `maximumSize` bounds the file in bytes (0: no bound).
    explicit Logger(const std::wstring& path, qint64 maximumSize = DefaultMaximumSize);
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    void log(int level, const std::string& module, const std::wstring& message);
    void log(int level, const std::string& module, const QString& message);
    // A narrow message is read as UTF-8, so exception texts quoting non-ASCII paths stay readable.
    void log(int level, const std::string& module, const char* message);

    std::wstring logDirectory() const;

    // The word written for a level; empty for an unknown level.
    static QString levelWord(int level);
    // The file the log moves to when it reaches its maximum size.
    static QString previousFileName(const QString& path);

    // What the lines a thread writes inside a capture scope become: kept by the capture instead of
    // written. A search holds what the converters say about one file and folds it into its own
    // naming of the file, so that a search over any number of damaged files writes a bounded
    // number of lines. A capture keeps the first kMaxLines lines, each as "<module>: <message>";
    // once closed it keeps none (a conversion given up that still runs adds nothing).
    // Thread-safe: the converting thread of a file and the thread that checks it share one.
    class Capture {
    public:
        static constexpr int kMaxLines = 3;
        QStringList lines() const;
        void close();

    private:
        friend class Logger;
        void keep(const std::string& module, const QString& message);
        mutable std::mutex mutex;
        QStringList kept; // guarded by mutex
        bool closed = false;
    };
    // Makes `capture` (may be null: nothing changes) the calling thread's until destroyed.
    class CaptureScope {
    public:
        explicit CaptureScope(std::shared_ptr<Capture> capture);
        ~CaptureScope();
        CaptureScope(const CaptureScope&) = delete;
        CaptureScope& operator=(const CaptureScope&) = delete;
        // The calling thread's capture; null outside a scope.
        static std::shared_ptr<Capture> current();

    private:
        std::shared_ptr<Capture> outer;
        const bool active;
    };

private:
    void write(int level, const std::string& module, const QString& message);
    // Moves a full log aside, or follows another process that has done so. `mutex` held.
    void rotate();

    QFile file; // guarded by mutex
    std::mutex mutex;
    std::wstring logDir;
    const QString filePath;
    const qint64 maximumSize;
};
