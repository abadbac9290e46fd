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

// How an elevated start ended: the user authorised it and the program runs, the user refused
// (dismissed the prompt), or elevation is not available here (no pkexec, no authentication agent,
// not allowed by the policy, or pkexec failed).
enum class ElevationResult { Started, Refused, NotAvailable };

// Starts `program` with `arguments` with administrator rights through pkexec, passing DISPLAY,
// XAUTHORITY and the invoking uid, and waits for the outcome: until the authorised program has
// been started, or pkexec has ended without starting it. It may wait as long as the user takes
// to answer the prompt; it does not wait for the program itself.
ElevationResult runElevated(const QString& program, const QStringList& arguments);
// The command line that starts `program` elevated (the launcher and its arguments), for a caller
// that waits for the elevated program to end; false when pkexec is missing.
bool elevatedCommand(const QString& program, const QStringList& arguments, QString* launcher,
                     QStringList* launcherArguments);

// Gives a file or folder that this elevated process made for the user who started it (see
// InvokingUser) to that user, so that the user's own later runs can write it. A symbolic link is
// never followed, and only an object owned by root is changed. True when done or when there is
// nothing to do (not elevated for another user, or the object is the user's already).
bool giveToInvokingUser(const QString& path);
// Creates the folder and every missing parent; each folder this creates is given to the invoking
// user as above. True when the folder exists afterwards.
bool makePathForInvokingUser(const QString& folder);

// The absolute path of the running executable (/proc/self/exe).
QString executablePath();

// The kernel id of the calling thread.
long long currentThreadId();

// COM stand-in: initialisation always succeeds unless a test asked it to fail.
long coInitialize();
void coUninitialize();
void setCoInitializeFailsForTesting(bool fail);

} // namespace platform
