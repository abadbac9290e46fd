/*
 * Checks how a start picks its role and what the companion does. The role comes from the exact
 * -no-elevation switch and the elevation flag. The companion runs against a FakeStartupEnvironment
 * that records each call; it tries the rule, then the prompt, then a plain start, and passes the
 * reason for a plain start on through the environment. The last test runs a real child as the
 * elevated instance, which announces itself to the companion's listener and receives its
 * arguments.
 */
#include "InstanceFixture.h"

#include "app/instances/InstanceProtocol.h"
#include "app/instances/InstanceRoles.h"
#include "app/instances/MessageListenWidget.h"
#include "app/instances/NoIndexReason.h"
#include "tests/helpers/WaitUntil.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The same path that FakeStartupEnvironment::programFile returns, so the expected calls and the
// started list can name it.
const QString kProgram = QStringLiteral("/opt/quillonbeck/quillonbeck");

} // namespace

// Only the exact switch "-no-elevation", at any position, gives Plain whatever the elevation. A
// switch in another case or with two dashes is ignored, which leaves Elevated when elevated and
// Companion otherwise.
TEST(InstanceRolesTest, RoleFollowsSwitchAndElevation) {
    const struct {
        QStringList arguments;
        bool elevated;
        InstanceRole role;
    } rows[] = {
        {{"quillonbeck"}, false, InstanceRole::Companion},
        {{"quillonbeck"}, true, InstanceRole::Elevated},
        {{"quillonbeck", "-path", "/srv", "-no-elevation"}, true, InstanceRole::Plain},
        {{"quillonbeck", "-no-elevation"}, false, InstanceRole::Plain},
        {{"quillonbeck", "-No-Elevation"}, true, InstanceRole::Elevated},
        {{"quillonbeck", "--no-elevation"}, false, InstanceRole::Companion},
    };
    for (const auto& row : rows)
        EXPECT_EQ(chooseRole(row.arguments, row.elevated), row.role) << qPrintable(row.arguments.join(' '));
}

// The companion's ways to an instance: the rule that skips the prompt, else the prompt for an
// administrator, else a plain instance with every argument kept whole. An elevated start that
// never announces itself ends the companion with 1, as does a plain start that fails.
TEST(InstanceRolesTest, CompanionStartsElevatedOrPlainInstance) {
    // No instance ever announces itself on this listener, so every row whose elevated start
    // succeeds ends with 1.
    QTemporaryDir folder;
    MessageListenWidget listener(QString::fromLatin1(InstanceProtocol::kUserListenerTitle), folder.path());
    ASSERT_TRUE(listener.isListening());
    using platform::ElevationResult;
    const struct {
        const char* name;
        bool taskRuns;
        bool userAdmin;
        ElevationResult prompt;
        bool programStarts;
        int code;
        QStringList calls;
        NoIndexReason::Reason handed;
    } rows[] = {
        {"task starts it, no announcement",
         true,
         true,
         ElevationResult::Started,
         true,
         1,
         {"runTask"},
         NoIndexReason::None},
        {"prompt accepted, no announcement",
         false,
         true,
         ElevationResult::Started,
         true,
         1,
         {"runTask", "runElevated " + kProgram},
         NoIndexReason::None},
        {"prompt refused: plain",
         false,
         true,
         ElevationResult::Refused,
         true,
         0,
         {"runTask", "runElevated " + kProgram, "startProgram"},
         NoIndexReason::PromptRefused},
        {"pkexec missing: plain",
         false,
         true,
         ElevationResult::Missing,
         true,
         0,
         {"runTask", "runElevated " + kProgram, "startProgram"},
         NoIndexReason::PromptMissing},
        {"no agent: plain",
         false,
         true,
         ElevationResult::NotAvailable,
         true,
         0,
         {"runTask", "runElevated " + kProgram, "startProgram"},
         NoIndexReason::PromptUnavailable},
        {"no administrator: plain, no prompt",
         false,
         false,
         ElevationResult::Started,
         true,
         0,
         {"runTask", "startProgram"},
         NoIndexReason::NotAdministrator},
        {"plain start fails",
         false,
         false,
         ElevationResult::Refused,
         false,
         1,
         {"runTask", "startProgram"},
         NoIndexReason::NotAdministrator},
    };
    for (const auto& row : rows) {
        // A fresh fake per row installs itself as the current environment and puts the previous
        // one back when the row ends, so its calls start empty each time.
        FakeStartupEnvironment machine;
        machine.taskRuns = row.taskRuns;
        machine.userAdmin = row.userAdmin;
        machine.elevatedStart = [&row] { return row.prompt; };
        machine.programStarts = row.programStarts;
        EXPECT_EQ(runUserInstance(&listener), row.code) << row.name;
        EXPECT_EQ(machine.calls, row.calls) << row.name;
        // The plain start must pass this test program's own arguments after the program path, with
        // -no-elevation appended so the new process takes the Plain role and does not become
        // another companion.
        if (machine.calls.contains(QStringLiteral("startProgram"))) {
            QStringList expected = QStringList{kProgram} + QCoreApplication::arguments().mid(1);
            expected << QStringLiteral("-no-elevation");
            EXPECT_EQ(machine.started, expected) << row.name;
        }
        // What the plain instance is told, through the environment it inherits.
        EXPECT_EQ(NoIndexReason::takeHandedOver(), row.handed) << row.name;
        // takeHandedOver reads and clears the variable, so the next row cannot see this row's
        // reason.
        EXPECT_FALSE(qEnvironmentVariableIsSet("QUILLONBECK_NO_INDEX")) << "taken once";
    }
}

// The companion and a real elevated instance in another process: the elevated one announces
// itself (its id comes from the socket), takes the companion's argument list whole, and when it
// ends the companion ends with 0.
TEST(InstanceRolesTest, CompanionServesAndFollowsElevatedInstance) {
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("forwarded.txt"));
    MessageListenWidget listener(QString::fromLatin1(InstanceProtocol::kUserListenerTitle), folder.path());
    ASSERT_TRUE(listener.isListening());
    QSignalSpy announced(&listener, &MessageListenWidget::pidReceived);
    FakeStartupEnvironment machine;
    machine.taskRuns = true; // the rule "starts" the elevated instance: the child that plays it
    // A wide wait limit gives the child time to start and announce itself before the companion
    // gives up.
    machine.limitMs = 30000;
    // The child plays the elevated instance: QB_CHILD_FOLDER names the listener's folder, and
    // QB_CHILD_OUTPUT names the file where it writes the argument list it receives.
    std::unique_ptr<QProcess> elevated(startChild(
        QStringLiteral("Elevated"), {{"QB_CHILD_FOLDER", folder.path()}, {"QB_CHILD_OUTPUT", output}}));
    ASSERT_TRUE(elevated->waitForStarted(kPatienceMs));
    const qint64 elevatedPid = elevated->processId();

    EXPECT_EQ(runUserInstance(&listener), 0);
    ASSERT_TRUE(finished(elevated.get(), 30000));
    EXPECT_EQ(elevated->exitCode(), 0);
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.first().first().toLongLong(), elevatedPid);
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The child writes one argument per line, so splitting at newlines must give back this
    // process's arguments unchanged.
    EXPECT_EQ(QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')), QCoreApplication::arguments());
}
