#pragma once

// Process, user and system facts, and starting programs with other rights.

#include <QString>
#include <QStringList>

namespace platform {

// The process runs with administrator rights: effective uid 0.
bool isProcessElevated();

// The user may become an administrator: uid 0, or a member of the sudo, wheel or admin group.
// Returns false when the groups cannot be read; `member` is then left false.
bool userInAdminGroup(bool& member);

// The kernel release as major and minor numbers ("6.1.0-18-amd64" gives 6 and 1).
void kernelVersion(int& major, int& minor);

// Starts `program` with `arguments` with administrator rights through pkexec, passing DISPLAY,
// XAUTHORITY and the invoking uid. Returns false when pkexec is missing or cannot be started.
bool runElevated(const QString& program, const QStringList& arguments);
// The command line `runElevated` starts (the launcher and its arguments), for a caller that waits
// for the elevated program to end; false when pkexec is missing.
bool elevatedCommand(const QString& program, const QStringList& arguments, QString* launcher,
                     QStringList* launcherArguments);

// The absolute path of the running executable (/proc/self/exe).
QString executablePath();

// The kernel id of the calling thread.
long long currentThreadId();

// COM stand-in: initialisation always succeeds unless a test asked it to fail.
long coInitialize();
void coUninitialize();
void setCoInitializeFailsForTesting(bool fail);

} // namespace platform
