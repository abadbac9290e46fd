#include "engine/content/BoundedConversion.h"

#include "engine/common/Logger.h"
#include "engine/content/ToPlainTextConverter.h"
#include "platform/Process.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryFile>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

const char* const kConversionModule = "ContentSearcher";

// What one run shares between its caller and its thread; whoever lets go last frees it.
struct Job {
    ToPlainTextConverter* converter = nullptr;
    std::shared_ptr<const void> keepAlive; // the converter and what it uses
    QString fileName;
    bool toBuffer = false;
    std::shared_ptr<Logger::Capture> capture; // the caller's, which the converter logs into
    std::atomic<bool> canceled{false};        // the flag the converter polls

    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;  // guarded by mutex
    bool abandoned = false; // guarded by mutex
    bool converted = false; // guarded by mutex, like the results below
    QString textFile;
    QByteArray text;
    QString encoding;
    QString shortfall;

    ~Job() {
        // A text file nobody took: made after the run was given up, or by a run given up late.
        if (!textFile.isEmpty())
            QFile::remove(textFile);
    }
};

// A converter's output that the caller wants in memory: kept there up to kMaxBufferedBytes, then
// moved into a text file in the temporary folder, so that a book of enormous text (an EPUB whose
// items inflate to hundreds of MiB) costs disk, not memory.
class SpillBuffer : public QIODevice {
public:
    static constexpr qint64 kMaxBufferedBytes = 32 << 20;

    SpillBuffer(QByteArray* text, QString folder) : text(text), folder(std::move(folder)) {
        open(QIODevice::WriteOnly);
    }
    // The file the text went to, when it did; the file then belongs to the caller.
    QString finish() {
        if (!file)
            return QString();
        file->setAutoRemove(false);
        const QString path = file->fileName();
        file->close();
        return path;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (!file && text->size() + size > kMaxBufferedBytes) {
            file = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/textXXXXXX"));
            if (!file->open() || file->write(*text) != text->size())
                return -1;
            *text = QByteArray();
        }
        if (file)
            return file->write(data, size);
        text->append(data, int(size));
        return size;
    }

private:
    QByteArray* text;
    const QString folder;
    std::unique_ptr<QTemporaryFile> file; // removed unless finished
};

std::mutex strayMutex;
std::condition_variable strayEnded;
int strays = 0; // guarded by strayMutex

void convertOn(const std::shared_ptr<Job>& job) {
    const Logger::CaptureScope capture(job->capture);
    const bool com = platform::coInitialize() >= 0;
    bool converted = false;
    QString textFile;
    QByteArray text;
    QString encoding;
    QString shortfall;
    ToPlainTextConverter::Report report;
    try {
        SpillBuffer buffer(&text, job->converter->temporaryFolder());
        converted = job->converter->convert(job->fileName, nullptr, &textFile,
                                            job->toBuffer ? &buffer : nullptr, QString(), &job->canceled);
        if (converted) {
            encoding = job->converter->encoding();
            if (job->toBuffer && textFile.isEmpty())
                textFile = buffer.finish();
        }
        shortfall = report.shortfall();
    } catch (const std::exception& e) {
        // A cancel ends the conversion like a failure; the caller knows why it asked.
        converted = false;
        shortfall = QStringLiteral("its converter stopped: %1").arg(QString::fromUtf8(e.what()));
    }
    if (com)
        platform::coUninitialize();
    bool abandoned;
    {
        std::lock_guard<std::mutex> lock(job->mutex);
        job->converted = converted;
        job->textFile = textFile; // removed with the job unless the caller takes it
        job->text = std::move(text);
        job->encoding = encoding;
        job->shortfall = shortfall;
        job->finished = true;
        abandoned = job->abandoned;
        job->ended.notify_all();
    }
    if (abandoned) {
        Logger::instance()->log(LOG_DEBUG, kConversionModule,
                                QStringLiteral("A conversion given up has ended: %1").arg(job->fileName));
        std::lock_guard<std::mutex> lock(strayMutex);
        --strays;
        strayEnded.notify_all();
    }
}

} // namespace

BoundedConversion::Result
BoundedConversion::run(ToPlainTextConverter* converter, std::shared_ptr<const void> keepAlive,
                       const QString& fileName, const std::atomic<bool>* searchCanceled, qint64 timeLimitMs,
                       QString* textFile, QByteArray* text, QString* encoding, QString* shortfall) {
    auto job = std::make_shared<Job>();
    job->converter = converter;
    job->keepAlive = std::move(keepAlive);
    job->fileName = fileName;
    job->toBuffer = text != nullptr;
    job->capture = Logger::CaptureScope::current();
    try {
        std::thread(convertOn, job).detach();
    } catch (const std::system_error& e) {
        // No thread to spare: the conversion runs here, unbounded, rather than not at all.
        Logger::instance()->log(
            LOG_WARNING, kConversionModule,
            QStringLiteral("No thread for the conversion of %1: %2").arg(fileName, e.what()));
        convertOn(job);
    }

    QElapsedTimer clock;
    clock.start();
    std::unique_lock<std::mutex> lock(job->mutex);
    Result givenUp = Result::Converted;
    while (!job->finished) {
        if (searchCanceled && searchCanceled->load()) {
            givenUp = Result::Canceled;
            break;
        }
        qint64 wait = kPollMs;
        if (timeLimitMs > 0) {
            const qint64 left = timeLimitMs - clock.elapsed();
            if (left <= 0) {
                givenUp = Result::TimedOut;
                break;
            }
            wait = std::min(wait, left);
        }
        job->ended.wait_for(lock, std::chrono::milliseconds(wait));
    }
    if (givenUp != Result::Converted) {
        job->canceled = true;
        if (!job->ended.wait_for(lock, std::chrono::milliseconds(kGraceMs), [&] { return job->finished; })) {
            job->abandoned = true;
            {
                std::lock_guard<std::mutex> strayLock(strayMutex);
                ++strays;
            }
            Logger::instance()->log(
                LOG_WARNING, kConversionModule,
                QStringLiteral("The conversion of %1 did not stop when asked; it is left to end on its own")
                    .arg(fileName));
        }
        return givenUp; // a text made meanwhile goes with the job
    }
    if (shortfall)
        *shortfall = job->shortfall;
    if (!job->converted)
        return Result::Failed;
    *textFile = std::move(job->textFile);
    job->textFile.clear();
    if (text)
        *text = std::move(job->text);
    *encoding = job->encoding;
    return Result::Converted;
}

int BoundedConversion::strayCount() {
    std::lock_guard<std::mutex> lock(strayMutex);
    return strays;
}

bool BoundedConversion::waitForStrays(int timeoutMs) {
    std::unique_lock<std::mutex> lock(strayMutex);
    return strayEnded.wait_for(lock, std::chrono::milliseconds(timeoutMs), [] { return strays == 0; });
}
