#pragma once

// Helpers shared by the settings tests: hand-written settings files in a temporary folder, and
// a child run of this test program whose log goes to a file, for checking what is logged.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/helpers/ChildCase.h"

namespace settingsfixture {

inline QString writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(text);
    return path;
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The folder a child case works in; empty in a normal run, where child cases do not run.
inline QString childFolder() {
    return QString::fromLocal8Bit(qgetenv("QB_SETTINGS_CHILD_DIR"));
}

// Runs the disabled case `testName` of this program in a child process working in `folder`,
// with its log in `folder`/test.log, and returns the lines of that log.
inline QStringList runChildCase(const QString& testName, const QString& folder) {
    QProcessEnvironment env;
    env.insert(QStringLiteral("QB_SETTINGS_CHILD_DIR"), folder);
    return logOfChildCase(testName, folder + QStringLiteral("/test.log"), env);
}

} // namespace settingsfixture
