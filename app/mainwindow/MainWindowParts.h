#pragma once

// What the files that implement MainWindow share (MainWindow.cpp, MainWindowFrame.cpp,
// MainWindowLayout.cpp). Not for other users of the window.

#include "engine/common/Logger.h"
#include "settings/Settings.h"

#include <QString>

namespace MainWindowParts {

inline constexpr const char* kModule = "MainWindow";
inline constexpr const char* kProductName = "Quillonbeck";

inline Settings* settings() {
    return Settings::instance();
}

inline void logLine(LogLevel level, const QString& message) {
    Logger::instance()->log(level, kModule, message);
}

} // namespace MainWindowParts
