#include "InstanceFixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString runCrash(const QString& dump, const QString& how, QProcess::ExitStatus* status) {
    std::unique_ptr<QProcess> child(
        startChild(QStringLiteral("Crash"), {{"QB_CHILD_DUMP", dump}, {"QB_CHILD_CRASH", how}}));
    EXPECT_TRUE(finished(child.get()));
    *status = child->exitStatus();
    QFile file(dump);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// A fault in a child writes the dump (signal, address, backtrace, memory map) and the child still
// dies of its signal; an exception nobody catches replaces that dump with one that names it.
TEST(CrashDumpTest, ChildCrashWritesAndReplacesDump) {
    QTemporaryDir folder;
    const QString dump = folder.filePath(QStringLiteral("QuillonbeckCrash.dmp"));
    QProcess::ExitStatus status = QProcess::NormalExit;

    const QString fault = runCrash(dump, QStringLiteral("segv"), &status);
    EXPECT_EQ(status, QProcess::CrashExit);
    EXPECT_TRUE(fault.contains(QStringLiteral("Signal: 11 (SIGSEGV)"))) << qPrintable(fault.left(400));
    EXPECT_TRUE(fault.contains(QStringLiteral("Address: 0x0000000000000000")));
    const QString frames =
        fault.section(QStringLiteral("Backtrace:\n"), 1).section(QStringLiteral("Memory map:"), 0, 0);
    EXPECT_GE(frames.count(QStringLiteral("0x")), 3);
    EXPECT_TRUE(
        fault.section(QStringLiteral("Memory map:"), 1).contains(QCoreApplication::applicationFilePath()));

    const QString uncaught = runCrash(dump, QStringLiteral("terminate"), &status);
    EXPECT_EQ(status, QProcess::CrashExit);
    EXPECT_TRUE(uncaught.contains(QStringLiteral("Signal: 6 (SIGABRT)"))) << qPrintable(uncaught.left(400));
    EXPECT_TRUE(uncaught.contains(QStringLiteral("Exception: index file unreadable")));
    EXPECT_FALSE(uncaught.contains(QStringLiteral("SIGSEGV")));
}
