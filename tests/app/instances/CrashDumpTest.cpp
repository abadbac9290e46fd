#include "InstanceFixture.h"

#include "platform/Process.h"
#include "tests/helpers/WaitUntil.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <sys/syscall.h>
#include <unistd.h>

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

// A fault signal that another process sends is no fault of the child's: it dies of it at once and
// writes no dump, so nobody can make it write what it holds for them. That holds for kill and
// tgkill, and for a signal queued with a forged sender (rt_sigqueueinfo lets the sender name any
// si_pid, the child's own among them); the kernel refuses a sender's claim that it raised the fault
// (a positive si_code), which is what the handler goes by.
TEST(CrashDumpTest, SignalSentByAnotherProcessWritesNoDump) {
    enum How { Kill, Tgkill, ForgedQueue, ForgedFault };
    const struct {
        const char* name;
        How how;
    } rows[] = {{"kill", Kill},
                {"tgkill", Tgkill},
                {"rt_sigqueueinfo naming the child", ForgedQueue},
                {"rt_sigqueueinfo claiming a fault", ForgedFault}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DumpFolder folder;
        std::unique_ptr<QProcess> child(startChild(
            QStringLiteral("Crash"), {{"QB_CHILD_DUMP", folder.dump()}, {"QB_CHILD_CRASH", "wait"}}));
        QByteArray output;
        ASSERT_TRUE(waitUntil([&] {
            output += child->readAllStandardOutput();
            return output.contains("RESULT=ready") || child->state() == QProcess::NotRunning;
        }));
        ASSERT_TRUE(output.contains("RESULT=ready"));
        const pid_t pid = pid_t(child->processId());
        siginfo_t info{};
        info.si_signo = SIGSEGV;
        info.si_pid = pid; // as if the child had sent it itself
        info.si_uid = ::getuid();
        switch (row.how) {
        case Kill:
            ASSERT_EQ(::kill(pid, SIGSEGV), 0);
            break;
        case Tgkill:
            ASSERT_EQ(::syscall(SYS_tgkill, pid, pid, SIGSEGV), 0);
            break;
        case ForgedQueue:
            info.si_code = SI_QUEUE;
            ASSERT_EQ(::syscall(SYS_rt_sigqueueinfo, pid, SIGSEGV, &info), 0);
            break;
        case ForgedFault:
            info.si_code = SEGV_MAPERR;
            ASSERT_NE(::syscall(SYS_rt_sigqueueinfo, pid, SIGSEGV, &info), 0) << "the kernel refuses it";
            ASSERT_EQ(::kill(pid, SIGSEGV), 0);
            break;
        }
        ASSERT_TRUE(finished(child.get()));
        EXPECT_EQ(child->exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(child->exitCode(), SIGSEGV);
        EXPECT_FALSE(QFileInfo::exists(folder.dump())) << qPrintable(readDump(folder.dump()).left(400));
    }
}

// A real fault in a child that holds capabilities (this test runs as root) gives every code address
// as its module and an offset, and no absolute address or memory map.
TEST(CrashDumpTest, CapableChildWritesModuleOffsetsNotAddresses) {
    if (!platform::isProcessElevated())
        GTEST_SKIP() << "Skipped: needs a process with capabilities (root)";
    DumpFolder folder;
    QProcess::ExitStatus status = QProcess::NormalExit;
    const QString fault = runCrash(folder.dump(), QStringLiteral("segv"), &status);
    EXPECT_EQ(status, QProcess::CrashExit);
    ASSERT_TRUE(fault.contains(QStringLiteral("Signal: 11 (SIGSEGV)"))) << qPrintable(fault);
    EXPECT_TRUE(fault.contains(QStringLiteral("Address: 0x0000000000000000")))
        << "a null pointer tells nothing";
    EXPECT_TRUE(fault.contains(QStringLiteral("Memory map: not written (the process holds capabilities)")));
    const QStringList frames = fault.section(QStringLiteral("Backtrace:\n"), 1)
                                   .section(QStringLiteral("Memory map:"), 0, 0)
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(frames.size(), 3);
    static const QRegularExpression moduleOffset(QStringLiteral("^  [^ /]+\\+0x[0-9a-f]{16}$"));
    int inTestProgram = 0;
    for (const QString& frame : frames) {
        EXPECT_TRUE(moduleOffset.match(frame).hasMatch() || frame == QLatin1String("  (not in a module)"))
            << qPrintable(frame);
        inTestProgram += frame.startsWith(QStringLiteral("  ") +
                                          QFileInfo(QCoreApplication::applicationFilePath()).fileName() +
                                          QLatin1Char('+'));
    }
    EXPECT_GE(inTestProgram, 1) << qPrintable(fault);
    EXPECT_TRUE(frames.filter(QStringLiteral("libc.so")).size() >= 1) << qPrintable(fault);
}
