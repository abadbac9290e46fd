// Elevated starts through a pkexec that the test writes (authorised, dismissed, refused, missing),
// and files made by an elevated run for the user who started it.

#include "platform/Process.h"

#include "tests/helpers/ScopedEnv.h"
#include "tests/helpers/WaitUntil.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

bool writeScript(const QString& path, const QByteArray& body) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("#!/bin/sh\n" + body + "\n");
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QByteArray readWhenThere(const QString& path) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kPatienceMs) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray text = file.readAll();
            if (text.endsWith('\n'))
                return text;
        }
        QThread::msleep(5);
    }
    return QByteArray();
}

uid_t ownerOf(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_uid : uid_t(-1);
}

} // namespace

// Regression: the start was reported as a success as soon as pkexec ran, also when the user then
// refused, so the caller could not fall back to a plain instance.
TEST(ProcessTest, ElevatedStartReportsWhetherTheProgramWasAuthorisedAndStarted) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bin = dir.filePath(QStringLiteral("bin"));
    const QString empty = dir.filePath(QStringLiteral("empty"));
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(empty));
    const QString program = dir.filePath(QStringLiteral("program"));
    ASSERT_TRUE(writeScript(program, "echo \"$PKEXEC_UID|$2\" > \"$1\""));
    const QString out = dir.filePath(QStringLiteral("ran"));

    struct Row {
        const char* name;
        const char* pkexec; // the body of the stand-in; null: no pkexec on the search path
        ElevationResult expected;
    } rows[] = {
        {"authorised", "exec \"$@\"", ElevationResult::Started},
        {"prompt dismissed after a while", "sleep 0.3; exit 126", ElevationResult::Refused},
        {"not authorised or no agent", "exit 127", ElevationResult::NotAvailable},
        {"pkexec missing", nullptr, ElevationResult::NotAvailable},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(out);
        QFile::remove(bin + QStringLiteral("/pkexec"));
        if (row.pkexec) {
            ASSERT_TRUE(writeScript(bin + QStringLiteral("/pkexec"), row.pkexec));
        }
        const ScopedEnv path("PATH",
                             QFile::encodeName(row.pkexec ? bin + QStringLiteral(":/usr/bin:/bin") : empty));
        EXPECT_EQ(runElevated(program, {out, QStringLiteral("two words")}), row.expected);
        if (row.expected == ElevationResult::Started)
            EXPECT_EQ(readWhenThere(out), QByteArray::number(::getuid()) + "|two words\n");
        else
            EXPECT_FALSE(QFile::exists(out));
    }
}

TEST(ProcessTest, FilesMadeByAnElevatedRunAreGivenToTheInvokingUser) {
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || !nobody)
        GTEST_SKIP() << "Skipped: needs root and the user nobody to change owners";
    const uid_t user = nobody->pw_uid;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("made.log"));
    QFile(file).open(QIODevice::WriteOnly);
    const QString someoneElses = dir.filePath(QStringLiteral("other.log"));
    QFile(someoneElses).open(QIODevice::WriteOnly);
    ASSERT_EQ(::chown(QFile::encodeName(someoneElses).constData(), 4343, 4343), 0);
    const QString rootsFile = dir.filePath(QStringLiteral("root.txt"));
    QFile(rootsFile).open(QIODevice::WriteOnly);
    const QString link = dir.filePath(QStringLiteral("link.log"));
    ASSERT_TRUE(QFile::link(rootsFile, link));

    {
        const ScopedEnv noPkexec("PKEXEC_UID", QByteArray());
        const ScopedEnv noSudo("SUDO_UID", QByteArray());
        EXPECT_TRUE(giveToInvokingUser(file)) << "a root run for nobody else: nothing to do";
        EXPECT_EQ(ownerOf(file), 0u);
    }

    const ScopedEnv pkexecUid("PKEXEC_UID", QByteArray::number(user));
    EXPECT_TRUE(giveToInvokingUser(file));
    EXPECT_EQ(ownerOf(file), user);
    EXPECT_FALSE(giveToInvokingUser(someoneElses)) << "only what root owns is handed over";
    EXPECT_EQ(ownerOf(someoneElses), 4343u);
    giveToInvokingUser(link);
    EXPECT_EQ(ownerOf(rootsFile), 0u) << "a link is never followed";

    // Only the folders it makes: the existing parent stays root's.
    const QString nested = dir.filePath(QStringLiteral("data/Quillonbeck/DB"));
    ASSERT_TRUE(makePathForInvokingUser(nested));
    EXPECT_EQ(ownerOf(dir.path()), 0u);
    EXPECT_EQ(ownerOf(dir.filePath(QStringLiteral("data"))), user);
    EXPECT_EQ(ownerOf(nested), user);
}
