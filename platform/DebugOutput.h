#pragma once

#include <QString>

// The debugger output channel (OutputDebugString): messages that never reach the log file. Here
// they go to standard error, and a test can capture them.
namespace platform {

void outputDebugString(const QString& message);
// Starts (true) or stops collecting messages instead of printing them; returns what was collected.
QStringList captureDebugOutput(bool capture);

} // namespace platform
