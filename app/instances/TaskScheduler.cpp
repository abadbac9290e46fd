/*
 * Manages the password-free sudoers rule through platform::SudoersRule, for the user ruleUser
 * names and the file programFile names. isTaskEnabled and runTask only check and use the rule.
 * createTask and deleteTask change it directly when root, and otherwise run this program again
 * through the password prompt with "-enable-skip-uac" or "-disable-skip-uac", then judge the
 * outcome by checking the rule again. Failures are logged under "TaskScheduler", and those of
 * createTask and deleteTask are also thrown as FileSearchException.
 */
#include "app/instances/TaskScheduler.h"

#include "engine/common/FileSearchException.h"
#include "engine/common/Logger.h"
#include "platform/InvokingUser.h"
#include "platform/Privileges.h"
#include "platform/Process.h"
#include "platform/SudoersRule.h"

namespace TaskScheduler {

const char* const kSkipUACTaskName = "Quillonbeck_SkipUAC";

namespace {

const char* const kModule = "TaskScheduler";
const char* const kSource = "TaskScheduler";

// Long enough for the user to answer the password prompt.
constexpr int kPromptTimeoutMs = 5 * 60 * 1000;

// Empty means the running executable.
QString programOverride;

// The user the rule is for: the one who started this (elevated) process.
QString ruleUser() {
    const platform::InvokingUser user = platform::InvokingUser::current();
    // Empty when the invoking user is unknown: createTask and deleteTask refuse it, while
    // isTaskEnabled passes it on unchanged.
    return user.valid ? user.name : QString();
}

// Runs this program with `argument` through the password prompt and waits for it to end.
void runAsRoot(const QString& argument) {
    // A failure is only logged; callers decide by checking the rule afterwards.
    if (!platform::runElevatedAndWait(programFile(), {argument}, kPromptTimeoutMs))
        Logger::instance()->log(
            LOG_WARNING, kModule,
            QStringLiteral("%1 %2 did not end with success").arg(programFile(), argument));
}

// Logged before the throw, so a failure the caller catches still appears in the log; line goes
// into the exception unchanged.
[[noreturn]] void raise(const QString& message, int line) {
    Logger::instance()->log(LOG_WARNING, kModule, message);
    throw FileSearchException(message, QString::fromLatin1(kSource), line);
}

} // namespace

QString programFile() {
    return programOverride.isEmpty() ? platform::executablePath() : programOverride;
}

void setProgramFileForTesting(const QString& path) {
    programOverride = path;
}

bool isTaskEnabled() {
    return platform::SudoersRule::isInstalled(ruleUser(), programFile());
}

bool runTask() {
    // Checked first, so a missing rule is logged as information rather than as a failed run.
    if (!isTaskEnabled()) {
        Logger::instance()->log(LOG_INFO, kModule,
                                QStringLiteral("%1 is not set up for this user").arg(kSkipUACTaskName));
        return false;
    }
    QString error;
    if (!platform::SudoersRule::run(programFile(), &error)) {
        Logger::instance()->log(LOG_WARNING, kModule,
                                QStringLiteral("Running %1 failed: %2").arg(kSkipUACTaskName, error));
        return false;
    }
    return true;
}

void createTask() {
    const QString user = ruleUser();
    if (user.isEmpty())
        raise(QStringLiteral("The user who started the program is unknown."), 77);
    if (!platform::Privileges::isRoot()) {
        // An elevated instance runs as its user: a copy started through the password prompt writes
        // the rule.
        runAsRoot(QStringLiteral("-enable-skip-uac"));
        // The copy's exit is not what counts: runAsRoot only logs it, and the rule's presence
        // decides.
        if (!isTaskEnabled())
            raise(QStringLiteral("The rule for %1 was not written.").arg(user), 156);
        return;
    }
    QString error;
    if (!platform::SudoersRule::install(user, programFile(), &error))
        raise(QStringLiteral("The rule for %1 could not be written: %2.").arg(user, error), 156);
    Logger::instance()->log(
        LOG_INFO, kModule,
        QStringLiteral("%1 written to %2").arg(kSkipUACTaskName, platform::SudoersRule::filePath(user)));
}

void deleteTask() {
    const QString user = ruleUser();
    if (user.isEmpty())
        raise(QStringLiteral("The user who started the program is unknown."), 173);
    if (!platform::Privileges::isRoot()) {
        // The prompt appears only while a rule exists, so with no rule there is neither a prompt
        // nor an error.
        if (isTaskEnabled())
            runAsRoot(QStringLiteral("-disable-skip-uac"));
        // Checked again after the copy, so a refused prompt still throws.
        if (isTaskEnabled())
            raise(QStringLiteral("The rule for %1 was not removed.").arg(user), 189);
        return;
    }
    QString error;
    if (!platform::SudoersRule::remove(user, &error))
        raise(QStringLiteral("The rule could not be removed: %1.").arg(error), 189);
}

} // namespace TaskScheduler
