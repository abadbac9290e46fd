#pragma once

#include <QString>

// What the main window asks of the machine: whether the process may use the index, the program's
// folder (translations, manuals), the parent of the folder documents are converted into, and
// whether the desktop shows a system tray. The virtual functions are the real thing; tests derive
// from it and make their object current for the time of a test. GUI thread only.
class MainWindowEnvironment {
public:
    virtual ~MainWindowEnvironment();

    // The current environment: the one a test installed, else the real one.
    static MainWindowEnvironment& current();
    // Makes `environment` current (not owned; null brings the real one back); returns the previous.
    static MainWindowEnvironment* setCurrent(MainWindowEnvironment* environment);

    // The process runs with administrator rights, so the engine keeps an index.
    virtual bool isProcessElevated();
    // The folder of the running program: "languages/", "help/" and "Credits.txt" lie in it.
    virtual QString programFolder();
    // The system's temporary folder.
    virtual QString temporaryParent();
    virtual bool isSystemTrayAvailable();
};
