#pragma once

// Process, user and system facts, and starting programs with other rights.

#include <QString>
#include <QStringList>

namespace platform {

// The process runs with administrator rights: it holds the index's capabilities, whatever its uid
// (see Privileges).
bool isProcessElevated();

// The user may become an administrator: uid 0, or a member of the sudo, wheel or admin group.
// Returns false when the groups cannot be read; `member` is then left false.
bool userInAdminGroup(bool& member);

// The kernel release as major and minor numbers ("6.1.0-18-amd64" gives 6 and 1).
void kernelVersion(int& major, int& minor);

// How an elevated start ended: the user authorised it and the program runs, the user refused
// (dismissed the prompt), pkexec is missing, or elevation is not available here otherwise (no
// authentication agent, not allowed by the policy, or pkexec failed).
enum class ElevationResult { Started, Refused, Missing, NotAvailable };

// Starts `program` with `arguments` with administrator rights through pkexec run on the program
// itself, so that the password prompt names it (and the program's polkit action, where one is
// installed), and waits for the outcome: until pkexec has become the authorised program, or has
// ended without starting it. It may wait as long as the user takes to answer the prompt; it does
// not wait for the program itself. pkexec clears the environment and records the invoking user in
// PKEXEC_UID; the started program takes the user's environment from the instance that started it.
ElevationResult runElevated(const QString& program, const QStringList& arguments);
// The command line that starts `program` elevated (the launcher and its arguments), for a caller
// that waits for the elevated program to end; false when pkexec is missing.
bool elevatedCommand(const QString& program, const QStringList& arguments, QString* launcher,
                     QStringList* launcherArguments);
// Runs `program` elevated and returns when it has ended, at most `timeoutMs` (the prompt
// included): true when it started and ended with exit code 0. The calling thread's event loop runs
// meanwhile, so a window stays live.
bool runElevatedAndWait(const QString& program, const QStringList& arguments, int timeoutMs);

// The absolute path of the running executable (/proc/self/exe).
QString executablePath();

// The kernel id of the calling thread.
long long currentThreadId();

// COM stand-in: initialisation always succeeds unless a test asked it to fail.
long coInitialize();
void coUninitialize();
void setCoInitializeFailsForTesting(bool fail);

} // namespace platform
