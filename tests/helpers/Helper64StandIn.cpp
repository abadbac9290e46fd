// The stand-in for the helper program that the tests start in place of helper64.exe. It serves
// the pipe protocol: CONVERT, GET_IFILTERS and EXIT. Arguments: the pipe id, the log folder and
// the temporary folder.
//
// Misbehaviour on request, so the client's handling of each fault can be shown:
// - QB_HELPER64_MODE (environment): "never-connect" (wait without opening the pipe),
//   "exit-at-start", "empty" (answer every request with the empty text), "huge" (a GET_IFILTERS
//   reply of thousands of filters), "outside" (a CONVERT reply naming the converted file
//   itself, outside the temporary folder), "bad-count" (a GET_IFILTERS count far beyond the
//   lines sent).
// - The name of a converted file: containing "hang" the helper never answers, "crash" it
//   aborts, "slow" it waits QB_HELPER64_DELAY_MS first, "timeout" it answers "TIMEOUT".

#include "engine/content/IFilterConverter.h"
#include "platform/IFilter.h"
#include "platform/LocalPipe.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The handlers the helper extracts with live in a key store of its own, so that registering the
// built-in handlers never touches the user's store: the key store follows the configuration
// folder, which points into a private folder removed when the helper ends (also before it hangs
// or crashes on request).
std::unique_ptr<QTemporaryDir> privateRegistry;

void dropPrivateRegistry() {
    privateRegistry.reset();
}

// Stands still as a hung helper would; ends on its own after a while so that a test run that
// died before killing it leaves nothing behind for long.
[[noreturn]] void hangForever() {
    dropPrivateRegistry();
    sleepMs(30000);
    std::exit(4);
}

bool prepareIFilters() {
    static bool ready = false;
    if (ready)
        return true;
    privateRegistry = std::make_unique<QTemporaryDir>();
    if (!privateRegistry->isValid())
        return false;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(privateRegistry->path()));
    ready = platform::registerBuiltInIFilters();
    return ready;
}

// The text extraction, through the IFilter layer as the real helper does it: a new UTF-16LE text
// file with a byte-order mark in `tempDir`. Returns its path, or the empty text when no handler
// serves the file or it yields no text.
QString extractText(const QString& fileName, const QString& tempDir) {
    if (!prepareIFilters())
        return QString();
    return QString::fromStdWString(
        extractIFilterText(fileName.toStdWString(), tempDir.toStdWString(), nullptr));
}

QString filterList(const QByteArray& mode) {
    if (mode == "bad-count")
        return QStringLiteral("4294967296\n{A}\nAlpha\n99\nabc");
    if (mode == "huge") {
        QStringList lines = {QStringLiteral("5000")};
        for (int i = 0; i < 5000; ++i)
            lines << QStringLiteral("{%1}").arg(i) << QStringLiteral("Filter %1").arg(i)
                  << QStringLiteral("1") << QStringLiteral("x%1").arg(i);
        return lines.join(QLatin1Char('\n'));
    }
    return QStringLiteral("2\n{A}\nAlpha\n1\nabc\n{B}\nBeta\n0");
}

bool readMessage(platform::LocalPipe& pipe, QString& message) {
    message.clear();
    char16_t piece[2048];
    for (;;) {
        DWORD n = 0;
        const bool complete = pipe.read(piece, sizeof piece, &n);
        if (!complete && pipe.lastError() != ERROR_MORE_DATA)
            return false;
        message.append(reinterpret_cast<const QChar*>(piece), static_cast<int>(n / 2));
        if (complete)
            return true;
    }
}

bool writeMessage(platform::LocalPipe& pipe, const QString& message) {
    return pipe.write(message.utf16(), static_cast<DWORD>(message.size()) * 2);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4)
        return 2;
    const QString pipeId = QString::fromLocal8Bit(argv[1]);
    const QString tempDir = QString::fromLocal8Bit(argv[3]);
    const QByteArray mode = qgetenv("QB_HELPER64_MODE");
    if (mode == "never-connect")
        hangForever();
    if (mode == "exit-at-start")
        return 3;

    platform::LocalPipe pipe;
    if (!pipe.open(pipeId, 10000))
        return 1;
    QString request;
    while (readMessage(pipe, request)) {
        const int lf = request.indexOf(QLatin1Char('\n'));
        const QString command = lf < 0 ? request : request.left(lf);
        const QString argument = lf < 0 ? QString() : request.mid(lf + 1);
        QString reply;
        if (command == QLatin1String("EXIT")) {
            dropPrivateRegistry();
            return 0;
        }
        if (command == QLatin1String("GET_IFILTERS")) {
            if (mode != "empty")
                reply = filterList(mode);
        } else if (command == QLatin1String("CONVERT")) {
            if (argument.contains(QLatin1String("hang")))
                hangForever();
            if (argument.contains(QLatin1String("crash"))) {
                dropPrivateRegistry();
                std::abort();
            }
            if (argument.contains(QLatin1String("slow")))
                sleepMs(qEnvironmentVariableIntValue("QB_HELPER64_DELAY_MS"));
            if (argument.contains(QLatin1String("timeout")))
                reply = QStringLiteral("TIMEOUT");
            else if (mode == "outside")
                reply = argument;
            else if (mode != "empty")
                reply = extractText(argument, tempDir);
        }
        if (!writeMessage(pipe, reply))
            return 1;
    }
    return 0;
}
