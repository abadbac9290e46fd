#pragma once

// Shared pieces of the instance tests: a scripted machine for the roles and the maintenance
// switches, a private folder for listeners, and child processes. A child is this test program
// running one of the DISABLED_InstanceChild tests (see InstanceChildTest.cpp), told what to do
// through QB_CHILD_* variables; it may run as another user through setpriv.

#include "app/StartupEnvironment.h"
#include "engine/common/FileSearchException.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// The machine as a test scripts it; every request is recorded.
class FakeStartupEnvironment : public StartupEnvironment {
public:
    FakeStartupEnvironment() { previous = StartupEnvironment::setCurrent(this); }
    ~FakeStartupEnvironment() override { StartupEnvironment::setCurrent(previous); }

    bool elevated = false;
    bool userAdmin = false;
    bool taskRuns = false;
    std::function<platform::ElevationResult()> elevatedStart = [] {
        return platform::ElevationResult::Refused;
    };
    bool programStarts = true;
    bool throwOnTask = false;
    bool contextMenuChanges = true;
    int limitMs = 300;
    QString languages;
    QStringList calls;
    // The program started for the plain restart, then its arguments.
    QStringList started;
    // The folder verb's name as the options dialog would translate it at the moment of the call.
    QString verbName;

    bool isProcessElevated() override { return elevated; }
    bool isUserAdmin() override { return userAdmin; }
    QString programFile() override { return QStringLiteral("/opt/quillonbeck/quillonbeck"); }
    bool runTask() override {
        calls << QStringLiteral("runTask");
        return taskRuns;
    }
    platform::ElevationResult runElevated(const QString& program) override {
        calls << QStringLiteral("runElevated ") + program;
        return elevatedStart();
    }
    bool startProgram(const QString& program, const QStringList& arguments) override {
        calls << QStringLiteral("startProgram");
        started = QStringList{program} + arguments;
        return programStarts;
    }
    void createTask() override { task(QStringLiteral("createTask")); }
    void deleteTask() override { task(QStringLiteral("deleteTask")); }
    bool setContextMenu(bool on, QString* error) override {
        calls << (on ? QStringLiteral("setContextMenu on") : QStringLiteral("setContextMenu off"));
        verbName = QCoreApplication::translate("OptionsDialog", "Search with %1...")
                       .arg(QStringLiteral("Quillonbeck"));
        if (!contextMenuChanges && error)
            *error = QStringLiteral("the applications folder is read-only");
        return contextMenuChanges;
    }
    QString translationsFolder() override { return languages; }
    int waitLimitMs() override { return limitMs; }

private:
    void task(const QString& name) {
        calls << name;
        if (throwOnTask)
            throw FileSearchException(QStringLiteral("visudo refused the rule"),
                                      QStringLiteral("TaskScheduler"), 156);
    }
    StartupEnvironment* previous = nullptr;
};

// A folder for listeners that another user may enter (the user's runtime folder is private, so
// a foreign peer could not even reach the socket there).
class SharedFolder {
public:
    SharedFolder() : dir(QStringLiteral("/tmp/qb-instances-XXXXXX")) {
        EXPECT_TRUE(dir.isValid());
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                              QFile::ExeGroup);
    }
    QString path() const { return dir.path(); }

private:
    QTemporaryDir dir;
};

// Starts this test program as a child running DISABLED_InstanceChild.<name> with the given
// variables; as `user` (through setpriv) when one is named.
inline QProcess* startChild(const QString& name, const QMap<QString, QString>& variables,
                            const QString& user = QString()) {
    auto* process = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto it = variables.begin(); it != variables.end(); ++it)
        environment.insert(it.key(), it.value());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process->setProcessEnvironment(environment);
    QStringList arguments{QStringLiteral("--gtest_also_run_disabled_tests"),
                          QStringLiteral("--gtest_filter=DISABLED_InstanceChild.") + name};
    QString program = QCoreApplication::applicationFilePath();
    if (!user.isEmpty()) {
        arguments.prepend(program);
        arguments = QStringList{QStringLiteral("--reuid=") + user, QStringLiteral("--regid=nogroup"),
                                QStringLiteral("--clear-groups"), QStringLiteral("--")} +
                    arguments;
        program = QStringLiteral("setpriv");
    }
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(program, arguments);
    return process;
}

// Waits, without serving, until `child` has ended; true also when it had ended already.
inline bool finished(QProcess* child, int limitMs = 60000) {
    return child->state() == QProcess::NotRunning || child->waitForFinished(limitMs);
}

// Runs the event loop until `child` has ended (at most `limitMs`), so that listeners of this
// process serve it meanwhile. True when it ended.
inline bool serveUntilFinished(QProcess* child, int limitMs = 60000) {
    if (child->state() == QProcess::NotRunning)
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(child, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    timer.start(limitMs);
    loop.exec();
    return child->state() == QProcess::NotRunning;
}

// The path of the program itself, beside this test program's build folder.
inline QString programPath() {
    return QStringLiteral(QB_TEST_BINARY_DIR "/../app/quillonbeck");
}
