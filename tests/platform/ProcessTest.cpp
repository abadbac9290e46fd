// Elevated starts through a pkexec that the test writes (authorised, dismissed, refused, missing).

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

} // namespace

// Regression: the start was reported as a success as soon as pkexec ran, also when the user then
// refused, so the caller could not fall back to a plain instance. pkexec runs the program itself
// (not a shell or env), so that its prompt names the program.
TEST(ProcessTest, ElevatedStartReportsWhetherTheProgramWasAuthorisedAndStarted) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bin = dir.filePath(QStringLiteral("bin"));
    const QString empty = dir.filePath(QStringLiteral("empty"));
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(empty));
    const QString program = dir.filePath(QStringLiteral("program"));
    ASSERT_TRUE(writeScript(program, "echo \"$2\" > \"$1\""));
    const QString launched = dir.filePath(QStringLiteral("launched"));
    const QString out = dir.filePath(QStringLiteral("ran"));

    struct Row {
        const char* name;
        const char* pkexec; // the body of the stand-in; null: no pkexec on the search path
        ElevationResult expected;
    } rows[] = {
        {"authorised", "echo \"$1\" > \"${1%/*}/launched\"; sleep 0.3; exec \"$@\"",
         ElevationResult::Started},
        {"prompt dismissed after a while", "sleep 0.3; exit 126", ElevationResult::Refused},
        {"not authorised or no agent", "exit 127", ElevationResult::NotAvailable},
        {"pkexec missing", nullptr, ElevationResult::Missing},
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
        if (row.expected == ElevationResult::Started) {
            EXPECT_EQ(readWhenThere(out), QByteArray("two words\n"));
            EXPECT_EQ(readWhenThere(launched), QFile::encodeName(program) + '\n')
                << "pkexec's first argument";
        } else
            EXPECT_FALSE(QFile::exists(out));
    }
}
