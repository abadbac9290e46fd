#pragma once

#include <QString>
#include <functional>

class QWidget;

// Opens a result file the way the result table does on a double click or Return. An elevated
// instance must not start the user's programs as root: it hands the file to its non-elevated
// companion instead, through the hand-over installed here by the instance roles. Without one, or
// when the hand-over declines, the file is opened through the shell layer. GUI thread only.
namespace ResultFileOpener {

// Returns true when it took the file (the companion opens it). `window` is the top-level window
// the companion's window is placed over.
using CompanionHandOver = std::function<bool(const QString& path, QWidget* window)>;

// Installs the hand-over (an empty function removes it) and returns the previous one.
CompanionHandOver setCompanionHandOver(CompanionHandOver handOver);

// False for an empty path; otherwise whether the companion took it or the shell opened it.
bool open(QWidget* owner, const QString& path);

} // namespace ResultFileOpener
