#pragma once

// A child run of this test program, for checking what a case logs: the disabled case runs in a
// process of its own whose log goes to a file (QB_TEST_LOG), and the caller reads the lines.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Runs the disabled case `testName` of this program in a child process with `environment` added
// to its own, its log in `logPath`, and returns the lines of that log. The child must end with
// `exitCode` (0: it passed).
inline QStringList logOfChildCase(const QString& testName, const QString& logPath,
                                  const QProcessEnvironment& environment = QProcessEnvironment(),
                                  int exitCode = 0) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys())
        env.insert(name, environment.value(name));
    env.insert(QStringLiteral("QB_TEST_LOG"), logPath);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_also_run_disabled_tests"),
                                                          QStringLiteral("--gtest_filter=") + testName});
    EXPECT_TRUE(child.waitForFinished(60000)) << testName.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), exitCode) << child.readAllStandardOutput().toStdString();
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    const QByteArray bytes = file.readAll().mid(2); // after the byte-order mark
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}
