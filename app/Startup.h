#pragma once

#include "app/instances/InstanceRoles.h"
#include "platform/Privileges.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class MessageListenWidget;
class QCoreApplication;

// The process's start-up and shut-down, step by step, for `main`:
//   0   `initServices` first takes the user's context: a process that pkexec or sudo started as
//       root for a user starts the fanotify marker (which keeps CAP_SYS_ADMIN, as the user), becomes
//       that user keeping only CAP_DAC_READ_SEARCH, and takes the user's session environment from
//       the companion that started it, keeping nothing else of what the launcher passed through,
//       and fixes its look (FixedLook: failing any of these, exit code 1); root's own start starts the
//       marker too; a maintenance switch stays root for its work, with the user's file-system
//       rights for everything else, so the files it writes are the user's. Everything below runs
//       after that;
//   1-5 `initServices`: the data folder, the settings store, the log ("Log file created."), the
//       crash dump handler and the COM stand-in (failing: exit code 1, straight to `shutDown`);
//   6-7 `createApplication`: the Qt application (without a GUI for a maintenance switch) and the
//       banner in the log;
//   8-10 `settle`: a maintenance switch (its code ends the process), the hand-over to a running
//       instance (code 0), or this process's role and listener; the companion role runs here to
//       its end. True when the process goes on to its main window;
//   then `main` builds the main window with `windowArguments()`, gives it to `listener()`, runs
//   the event loop inside `runGuarded`, and calls `closing()` before deleting the window;
//   last, `shutDown`: the listener, the settings (written), the application; returns the exit code.
// Everything runs on the GUI thread. Log module "main".
class Startup {
public:
    Startup(int& argc, char** argv);
    ~Startup();
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    // The data folder: the generic data location plus "/Quillonbeck".
    static QString dataFolder();

    bool initServices();
    // A QApplication; a QCoreApplication for a maintenance switch, which needs no display.
    QCoreApplication* createApplication();
    bool settle();

    // The arguments the main window starts from: the companion's when it sent them, else this
    // process's own.
    QStringList windowArguments() const;
    MessageListenWidget* listener() const { return m_listener.get(); }
    InstanceRole role() const { return m_role; }

    // Runs the main window and the event loop; its result is the exit code. A standard exception
    // leaving it is logged and raised again, so the process ends through the crash handler.
    void runGuarded(const std::function<int()>& mainWindowAndLoop);
    // Logs "Application closing"; the main window is deleted after it.
    void closing();
    int shutDown();

    int exitCode() const { return m_exitCode; }

private:
    bool takeUserContext();

    int& m_argc;
    char** m_argv;
    QStringList m_arguments;
    QStringList m_forwarded;
    std::unique_ptr<QCoreApplication> m_application;
    std::unique_ptr<MessageListenWidget> m_listener;
    InstanceRole m_role = InstanceRole::Plain;
    int m_exitCode = 0;
    bool m_servicesUp = false;
    // What taking the user's context has to say in the log once it exists.
    QString m_contextNote;
    // The process runs as its user with a capability: its look is fixed (FixedLook).
    bool m_fixedLook = false;
    // A maintenance switch run for a user: the user's file-system rights on the GUI thread.
    std::unique_ptr<platform::Privileges::FileSystemUser> m_filesAsUser;
};
