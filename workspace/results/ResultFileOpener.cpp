/*
 * Keeps one process-wide hand-over in a function-local static. Opening a path tries the hand-over
 * first and falls back to the shell.
 */
#include "workspace/results/ResultFileOpener.h"

#include "workspace/shell/ShellUtils.h"

#include <QWidget>

namespace ResultFileOpener {

namespace {

CompanionHandOver& companion() {
    static CompanionHandOver handOver;
    return handOver;
}

} // namespace

CompanionHandOver setCompanionHandOver(CompanionHandOver handOver) {
    CompanionHandOver previous = std::move(companion());
    companion() = std::move(handOver);
    return previous;
}

bool open(QWidget* owner, const QString& path) {
    if (path.isEmpty())
        return false;
    // The hand-over gets the owner's top-level window, or null when there is no owner.
    QWidget* window = owner ? owner->window() : nullptr;
    if (companion() && companion()(path, window))
        return true;
    return shellOpen(window, path);
}

} // namespace ResultFileOpener
