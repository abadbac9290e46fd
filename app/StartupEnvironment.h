#pragma once

#include "platform/Process.h"

#include <QString>
#include <QStringList>

// What start-up and the instance roles ask of the machine: the process's and the user's rights,
// the elevated starts, the rule that skips the password prompt, the folder verb, and the limit of
// the waits between instances. The virtual functions are
// the real thing; tests derive from it and make their object current for the time of a test.
// GUI thread only.
class StartupEnvironment {
public:
    virtual ~StartupEnvironment();

    // The current environment: the one a test installed, else the real one.
    static StartupEnvironment& current();
    // Makes `environment` current (not owned; null brings the real one back); returns the previous.
    static StartupEnvironment* setCurrent(StartupEnvironment* environment);

    virtual bool isProcessElevated();
    virtual bool isUserAdmin();

    // The program file the roles start.
    virtual QString programFile();
    // Starts the program elevated through the rule that skips the password prompt.
    virtual bool runTask();
    // Starts the program elevated through the password prompt: started when the user authorised
    // it, else why not.
    virtual platform::ElevationResult runElevated(const QString& program);
    // Starts a program with an argument list in the user's context, detached.
    virtual bool startProgram(const QString& program, const QStringList& arguments);

    // The maintenance switches' work; the first two raise FileSearchException on failure. They
    // run with root's file-system rights also where start-up gave the user's to the process.
    virtual void createTask();
    virtual void deleteTask();
    // Writes or removes the folder verb; false, with the reason, when not in the wanted state after.
    virtual bool setContextMenu(bool on, QString* error);

    // The folder of the program's translations ("languages" beside the program).
    virtual QString translationsFolder();

    // How long an instance waits for the other's answer (the process id, the argument list).
    virtual int waitLimitMs();
};
