#pragma once

#include <QString>
#include <QStringList>

class MessageListenWidget;

// The three roles a process can play, and what each does with the other instances:
// - plain ("-no-elevation" among the arguments): shows the main window; talks to no companion;
// - elevated (runs as root): shows the main window, and takes the argument list of the companion
//   that started it;
// - companion (neither): starts the elevated instance (through the rule that skips the password
//   prompt, else through the prompt), hands it its arguments, opens files for it in the user's
//   context and ends when it ends; when no elevated instance can be had, it starts the program
//   as a plain instance and ends.
// Log lines under "main". GUI thread only; the machine is reached through StartupEnvironment.
enum class InstanceRole { Plain, Elevated, Companion };

InstanceRole chooseRole(const QStringList& arguments, bool processElevated);

// A later start hands its request to the running instance whose main listener is at
// `mainListener`: "-path" as the second argument with a folder after it opens a new search page
// on that folder; anything else only shows the window. True when the instance handled it.
bool notifyAnotherInstance(const QString& mainListener, const QStringList& arguments);

// The argument list with the folder of "-path" (second argument, folder third) made absolute
// against this process's current folder, since the instance that receives it runs elsewhere.
QStringList withAbsoluteSearchPath(QStringList arguments);

// Elevated role: asks the companion (when there is one) for its argument list and returns it in
// `forwarded`, program path first; empty when there is no companion or it did not answer in time.
void initAdminInstance(MessageListenWidget* listener, QStringList& forwarded);

// Elevated role: asks the companion to open `file` in the user's context. False when there is no
// companion or it did not open the file. For the result table's hand-over of opened files.
bool openInCompanion(const QString& file);

// Companion role; returns the process's exit code: 0 when the plain instance was started or the
// elevated instance ended, 1 when the plain start failed, no process id came from the elevated
// instance in time, or that process could not be followed.
int runUserInstance(MessageListenWidget* listener);
