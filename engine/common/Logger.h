#pragma once

#include <QFile>
#include <QString>
#include <mutex>
#include <string>

enum LogLevel { LOG_INFO = 0, LOG_WARNING = 1, LOG_ERROR = 2, LOG_DEBUG = 3 };

// The process-wide log writer. Each call appends one flushed line to a UTF-16LE file that starts
// with a byte-order mark:
//   HH:MM:SS:mmm <thread id>\t<level word>\t<module>\t<message>\r\n
// The file is recreated at every start, except while another process writes it (an instance that
// is running when a second start hands it a request): the later process then appends to it.
// There is no level filter, size limit or rotation. Logging never throws; when the file cannot
// be opened or written, lines are dropped silently.
class Logger {
public:
    // The first call creates the logger on `path` and it lives until the process ends; later
    // calls return it and ignore `path`. The first call must happen before other threads log.
    static Logger* instance(const std::wstring& path = std::wstring());

    explicit Logger(const std::wstring& path);
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    void log(int level, const std::string& module, const std::wstring& message);
    void log(int level, const std::string& module, const QString& message);
    // A narrow message is read as UTF-8, so exception texts quoting non-ASCII paths stay readable.
    void log(int level, const std::string& module, const char* message);

    std::wstring logDirectory() const;

    // The word written for a level; empty for an unknown level.
    static QString levelWord(int level);

private:
    void write(int level, const std::string& module, const QString& message);

    QFile file; // guarded by mutex
    std::mutex mutex;
    std::wstring logDir;
};
