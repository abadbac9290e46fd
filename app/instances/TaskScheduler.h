#pragma once

#include <QString>

// The rule that starts the program with administrator rights without asking for a password, so
// that a user's start gets an elevated instance silently. On Linux it is a sudoers drop-in for the
// invoking user and the program file (see platform::SudoersRule); "running the task" is starting
// the program through "sudo -n". Creating and deleting need root. Log module "TaskScheduler".
//
// `createTask` and `deleteTask` raise FileSearchException, whose message says what failed, when
// the rule is not in the wanted state afterwards; callers catch it so that it never leaves the
// event loop. `runTask` never raises: the caller falls back to the password prompt.
namespace TaskScheduler {

extern const char* const kSkipUACTaskName;

// The rule exists for the invoking user and this program file.
bool isTaskEnabled();
// The program was started through the rule.
bool runTask();
// Writes (or replaces) the rule; refused for a program file that others could replace.
void createTask();
// Removes the rule; no rule is no error.
void deleteTask();

// The program file the rule names: the running program unless a test set another.
QString programFile();
void setProgramFileForTesting(const QString& path);

} // namespace TaskScheduler
