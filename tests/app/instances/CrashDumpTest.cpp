#include "InstanceFixture.h"

#include "platform/Process.h"
#include "tests/helpers/WaitUntil.h"

#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A dump folder that a child running as another user may write into.
class DumpFolder {
public:
    DumpFolder() : dir(QStringLiteral("/tmp/qb-dump-XXXXXX")) {
        QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
    }
    QString dump() const { return dir.filePath(QStringLiteral("QuillonbeckCrash.dmp")); }

private:
    QTemporaryDir dir;
};

QString readDump(const QString& dump) {
    QFile file(dump);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString runCrash(const QString& dump, const QString& how, QProcess::ExitStatus* status,
                 const QString& user = QString()) {
    std::unique_ptr<QProcess> child(
        startChild(QStringLiteral("Crash"), {{"QB_CHILD_DUMP", dump}, {"QB_CHILD_CRASH", how}}, user));
    EXPECT_TRUE(finished(child.get()));
    *status = child->exitStatus();
    return readDump(dump);
}

} // namespace

// A fault in a child writes the dump (signal, address, backtrace, memory map) and the child still
// dies of its signal; an exception nobody catches replaces that dump with one that names it. A
// process that holds capabilities (this one runs as root) writes everything but the memory map.
TEST(CrashDumpTest, ChildCrashWritesAndReplacesDump) {
    DumpFolder folder;
    const QString dump = folder.dump();
    QProcess::ExitStatus status = QProcess::NormalExit;
    const bool capable = platform::isProcessElevated();

    const QString fault =
        runCrash(dump, QStringLiteral("segv"), &status, capable ? QStringLiteral("nobody") : QString());
    EXPECT_EQ(status, QProcess::CrashExit);
    EXPECT_TRUE(fault.contains(QStringLiteral("Signal: 11 (SIGSEGV)"))) << qPrintable(fault.left(400));
    EXPECT_TRUE(fault.contains(QStringLiteral("Address: 0x0000000000000000")));
    const QString frames =
        fault.section(QStringLiteral("Backtrace:\n"), 1).section(QStringLiteral("Memory map:"), 0, 0);
    EXPECT_GE(frames.count(QStringLiteral("0x")), 3);
    EXPECT_TRUE(
        fault.section(QStringLiteral("Memory map:"), 1).contains(QCoreApplication::applicationFilePath()));

    QFile::remove(dump);
    const QString uncaught = runCrash(dump, QStringLiteral("terminate"), &status);
    EXPECT_EQ(status, QProcess::CrashExit);
    EXPECT_TRUE(uncaught.contains(QStringLiteral("Signal: 6 (SIGABRT)"))) << qPrintable(uncaught.left(400));
    EXPECT_TRUE(uncaught.contains(QStringLiteral("Exception: index file unreadable")));
    EXPECT_FALSE(uncaught.contains(QStringLiteral("SIGSEGV")));
    if (capable) {
        EXPECT_TRUE(
            uncaught.contains(QStringLiteral("Memory map: not written (the process holds capabilities)")));
        EXPECT_FALSE(uncaught.contains(QCoreApplication::applicationFilePath()));
    }
}

// A fault signal that another process sends (kill) is no fault of the child's: it dies of it at
// once and writes no dump, so nobody can make it write its memory map for them.
TEST(CrashDumpTest, SignalSentByKillWritesNoDump) {
    DumpFolder folder;
    std::unique_ptr<QProcess> child(
        startChild(QStringLiteral("Crash"), {{"QB_CHILD_DUMP", folder.dump()}, {"QB_CHILD_CRASH", "wait"}}));
    QByteArray output;
    ASSERT_TRUE(waitUntil([&] {
        output += child->readAllStandardOutput();
        return output.contains("RESULT=ready") || child->state() == QProcess::NotRunning;
    }));
    ASSERT_TRUE(output.contains("RESULT=ready"));
    ASSERT_EQ(::kill(pid_t(child->processId()), SIGSEGV), 0);
    ASSERT_TRUE(finished(child.get()));
    EXPECT_EQ(child->exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(child->exitCode(), SIGSEGV);
    EXPECT_FALSE(QFileInfo::exists(folder.dump())) << qPrintable(readDump(folder.dump()).left(400));
}
