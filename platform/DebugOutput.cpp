/*
 * Sends each debug message to standard error as UTF-8, or, while capturing is on, appends it to a
 * list instead. One mutex guards both the flag and the list. A message therefore lands either in a
 * capture or on standard error, never split between them.
 */
#include "platform/DebugOutput.h"

#include <QStringList>
#include <cstdio>
#include <mutex>

namespace platform {

namespace {
std::mutex outputMutex;
bool capturing = false; // guarded by outputMutex
QStringList captured;   // guarded by outputMutex
} // namespace

void outputDebugString(const QString& message) {
    std::lock_guard<std::mutex> lock(outputMutex);
    if (capturing) {
        captured.append(message);
        return;
    }
    std::fputs(message.toUtf8().constData(), stderr);
}

QStringList captureDebugOutput(bool capture) {
    std::lock_guard<std::mutex> lock(outputMutex);
    capturing = capture;
    QStringList result;
    // Swapping empties the list, so each call hands back only what came in since the previous one.
    result.swap(captured);
    return result;
}

} // namespace platform
