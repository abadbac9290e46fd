#include "platform/shell/DesktopShell.h"

#include "platform/shell/LinuxDesktopShell.h"

namespace platform {

namespace {
DesktopShell* installed = nullptr;
} // namespace

DesktopShell::~DesktopShell() = default;

DesktopShell* DesktopShell::instance() {
    if (installed)
        return installed;
    // Created on first use, after the application object exists, and kept for the process (never
    // destroyed: its bus connection must not outlive Qt's own shut-down).
    static DesktopShell* const desktop = new LinuxDesktopShell;
    return desktop;
}

DesktopShell* DesktopShell::setInstance(DesktopShell* shell) {
    DesktopShell* previous = installed;
    installed = shell;
    return previous;
}

} // namespace platform
