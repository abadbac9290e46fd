/*
 * Checks the sudo rule that TaskScheduler creates, detects, runs and deletes, as seen from the
 * outside. SkipRuleFixture supplies the rule file, the program file and a recorded visudo and
 * sudo. Errors from the task functions surface as FileSearchException messages. The raised helper
 * turns each call into a string, so an empty string means the call succeeded.
 */
#include "app/SkipRuleFixture.h"

#include "app/instances/TaskScheduler.h"
#include "engine/common/FileSearchException.h"
#include "platform/InvokingUser.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh SkipRuleFixture, so no rule, program file or visudo exit code carries
// over from one test to the next.
class TaskSchedulerTest : public ::testing::Test {
protected:
    SkipRuleFixture machine;
};

// The message of an error the task functions raise.
std::string raised(void (*operation)()) {
    try {
        operation();
    } catch (const FileSearchException& e) {
        return e.what();
    }
    // No exception gives an empty string, which is why the tests compare against "" to mean
    // success.
    return std::string();
}

} // namespace

TEST_F(TaskSchedulerTest, CreateRunDeleteRoundTrip) {
    QB_REQUIRE_ROOT();
    EXPECT_FALSE(TaskScheduler::isTaskEnabled());
    EXPECT_FALSE(TaskScheduler::runTask()) << "no rule: the caller falls back to the password prompt";
    // With no rule, runTask returns false before anything reaches sudo.
    EXPECT_TRUE(machine.sudoCalls().isEmpty());

    EXPECT_EQ(raised(&TaskScheduler::createTask), "");
    EXPECT_TRUE(TaskScheduler::isTaskEnabled());
    const QString user = platform::InvokingUser::current().name;
    EXPECT_TRUE(QFile(machine.ruleFile()).exists());
    EXPECT_TRUE(
        SkipRuleFixture::readLines(machine.ruleFile()).value(0).startsWith(user + " ALL=(root) NOPASSWD: "));
    EXPECT_TRUE(TaskScheduler::runTask());

    // A rule for another program file is not this program's.
    TaskScheduler::setProgramFileForTesting(machine.writeScript("bin/other", "#!/bin/sh\n"));
    EXPECT_FALSE(TaskScheduler::isTaskEnabled());
    TaskScheduler::setProgramFileForTesting(machine.program);

    EXPECT_EQ(raised(&TaskScheduler::deleteTask), "");
    EXPECT_FALSE(TaskScheduler::isTaskEnabled());
    // Deleting twice must not raise; only a rule that exists but cannot be removed is an error.
    EXPECT_EQ(raised(&TaskScheduler::deleteTask), "") << "deleting a missing rule succeeds";
}

TEST_F(TaskSchedulerTest, FailuresRaiseWithTheReason) {
    QB_REQUIRE_ROOT();
    // A program file its group may replace.
    QFile::setPermissions(machine.program, QFile::permissions(machine.program) | QFile::WriteGroup);
    const std::string unsafe = raised(&TaskScheduler::createTask);
    EXPECT_NE(unsafe.find("File: TaskScheduler, line: "), std::string::npos) << unsafe;
    EXPECT_NE(unsafe.find("writable by users other than root"), std::string::npos) << unsafe;
    EXPECT_FALSE(TaskScheduler::isTaskEnabled());
    EXPECT_FALSE(TaskScheduler::runTask()) << "never raises";

    QFile::setPermissions(machine.program, QFile::permissions(machine.program) & ~QFile::WriteGroup);
    // After the file is made safe again, a nonzero visudo exit code is the only remaining failure.
    machine.setVisudoExitCode(1);
    EXPECT_NE(raised(&TaskScheduler::createTask).find("visudo refused the rule"), std::string::npos);
    EXPECT_FALSE(TaskScheduler::isTaskEnabled());

    // A rule that cannot be removed (a folder has taken its name) is reported, not taken for gone.
    QDir().mkpath(machine.ruleFile() + "/inside");
    EXPECT_NE(raised(&TaskScheduler::deleteTask).find("cannot remove"), std::string::npos);
}
