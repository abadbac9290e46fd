#include "engine/common/Logger.h"

#include "platform/DebugOutput.h"
#include "platform/Process.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

QString fromWide(const std::wstring& text) {
    return QString::fromStdWString(text);
}

// Appends `text` as UTF-16 little-endian, whatever the host byte order.
void appendUtf16Le(std::string& out, const QString& text) {
    out.reserve(out.size() + static_cast<size_t>(text.size()) * 2);
    for (const QChar c : text) {
        const ushort u = c.unicode();
        out.push_back(static_cast<char>(u & 0xFF));
        out.push_back(static_cast<char>(u >> 8));
    }
}

} // namespace

Logger* Logger::instance(const std::wstring& path) {
    // Created on first use and never destroyed: threads may still log while the process ends.
    static Logger* logger = new Logger(path);
    return logger;
}

Logger::Logger(const std::wstring& path, qint64 maximumSize)
    : filePath(fromWide(path)), maximumSize(maximumSize) {
    // The time zone is read once, here, before other threads log: localtime_r then only reads it.
    // (QTime::currentTime reloads it on every call, and concurrent reloads race inside libc.)
    tzset();
    const int slash = filePath.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        logDir = filePath.left(slash).toStdWString();
    if (!logDir.empty())
        QDir().mkdir(fromWide(logDir));
    if (filePath.isEmpty())
        return;
    // A link in the log's place is never followed (an elevated run writes into the user's folder).
    // The file is recreated at every start, unless another instance writes it at this moment (a
    // second start that hands over its request, an elevated instance and its companion): then
    // this one appends, and the other's lines stay.
    bool emptied = false;
    bool opened = platform::openSharedAppendFile(filePath, file, &emptied);
    if (!opened && QFileInfo(filePath).isSymLink() && QFile::remove(filePath))
        opened = platform::openSharedAppendFile(filePath, file, &emptied);
    if (!opened && QFile::exists(filePath) && QFile::remove(filePath)) {
        // A log left by an earlier run that this one may not write (an elevated run before
        // ownership was handed over).
        opened = platform::openSharedAppendFile(filePath, file, &emptied);
    }
    if (!opened) {
        platform::outputDebugString(
            QStringLiteral("Quillonbeck: cannot write the log file %1\n").arg(filePath));
        return;
    }
    if (emptied) {
        file.write("\xFF\xFE", 2);
        file.flush();
    }
}

void Logger::log(int level, const std::string& module, const std::wstring& message) {
    write(level, module, fromWide(message));
}

void Logger::log(int level, const std::string& module, const QString& message) {
    write(level, module, message);
}

void Logger::log(int level, const std::string& module, const char* message) {
    write(level, module, QString::fromUtf8(message ? message : ""));
}

std::wstring Logger::logDirectory() const {
    return logDir;
}

QString Logger::previousFileName(const QString& path) {
    return path + QStringLiteral(".1");
}

QString Logger::levelWord(int level) {
    switch (level) {
    case LOG_INFO:
        return QStringLiteral("INFO");
    case LOG_WARNING:
        return QStringLiteral("WARNING");
    case LOG_ERROR:
        return QStringLiteral("ERROR");
    case LOG_DEBUG:
        return QStringLiteral("DEBUG");
    default:
        return QString();
    }
}

namespace {
thread_local std::shared_ptr<Logger::Capture> currentCapture;
} // namespace

QStringList Logger::Capture::lines() const {
    std::lock_guard<std::mutex> lock(mutex);
    return kept;
}

void Logger::Capture::close() {
    std::lock_guard<std::mutex> lock(mutex);
    closed = true;
}

void Logger::Capture::keep(const std::string& module, const QString& message) {
    std::lock_guard<std::mutex> lock(mutex);
    if (!closed && kept.size() < kMaxLines)
        kept.append(QString::fromLatin1(module.data(), int(module.size())) + QStringLiteral(": ") + message);
}

Logger::CaptureScope::CaptureScope(std::shared_ptr<Capture> capture) : active(capture != nullptr) {
    if (active) {
        outer = std::move(currentCapture);
        currentCapture = std::move(capture);
    }
}

Logger::CaptureScope::~CaptureScope() {
    if (active)
        currentCapture = std::move(outer);
}

std::shared_ptr<Logger::Capture> Logger::CaptureScope::current() {
    return currentCapture;
}

void Logger::write(int level, const std::string& module, const QString& message) {
    if (currentCapture) {
        currentCapture->keep(module, message);
        return;
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto msSinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    const std::time_t seconds = static_cast<std::time_t>(msSinceEpoch / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Formatted from the numbers: QTime::toString goes through the locale, which is not safe to
    // use from many threads at once.
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d:%03d", local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(msSinceEpoch % 1000));
    const QString line =
        QStringLiteral("%1 %2\t%3\t%4\t%5\r\n")
            .arg(QString::fromLatin1(stamp), QString::number(platform::currentThreadId()), levelWord(level),
                 QString::fromLatin1(module.data(), static_cast<int>(module.size())), message);
    std::string bytes;
    appendUtf16Le(bytes, line);

    std::lock_guard<std::mutex> lock(mutex);
    if (!file.isOpen())
        return;
    // A file holding more than its byte-order mark is moved aside before the line would take it
    // past the maximum; a single line longer than that still gets a file of its own.
    const qint64 size = file.size();
    if (maximumSize > 0 && size > 2 && size + qint64(bytes.size()) > maximumSize) {
        rotate();
        if (!file.isOpen())
            return;
    }
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    file.flush();
}

void Logger::rotate() {
    const qint64 ownSize = file.size();
    file.close();
    // Another process writing the same log may have moved it aside already: the path then names
    // the newer, smaller file, which this process follows instead of moving it away in turn.
    const QFileInfo current(filePath);
    if (!current.exists() || current.size() >= ownSize) {
        const QString previous = previousFileName(filePath);
        QFile::remove(previous);
        QFile::rename(filePath, previous);
    }
    bool emptied = false;
    if (!platform::openSharedAppendFile(filePath, file, &emptied))
        return;
    if (emptied) {
        file.write("\xFF\xFE", 2);
        file.flush();
    }
}
