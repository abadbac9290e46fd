#pragma once

// A stand-in machine for the rule that skips the password prompt, in a temporary folder: a
// program file that only root may change, a sudoers folder, and stand-ins for visudo and sudo
// whose answers the test sets and whose calls it reads back. Installs itself as the rule's folder
// and tools and as the task's program file; the destructor restores the defaults.

#include "app/instances/TaskScheduler.h"
#include "platform/InvokingUser.h"
#include "platform/Process.h"
#include "platform/SudoersRule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

// The ownership check wants root-owned folders, which only root can make.
#define QB_REQUIRE_ROOT()                                                                                    \
    do {                                                                                                     \
        if (!platform::isProcessElevated())                                                                  \
            GTEST_SKIP() << "needs root: the rule's program must be owned by root";                          \
    } while (false)

class SkipRuleFixture {
public:
    SkipRuleFixture() {
        EXPECT_TRUE(dir.isValid());
        QDir().mkpath(path("bin"));
        QDir().mkpath(sudoersFolder());
        QDir().mkpath(path("tools"));
        program = writeScript("bin/quillonbeck", "#!/bin/sh\nexit 0\n");
        // visudo: records its arguments and the checked file's mode, answers with the code the
        // test chose, and prints a complaint when it refuses.
        visudo =
            writeScript("tools/visudo", QStringLiteral("#!/bin/sh\n"
                                                       "echo \"$1 $2 $(stat -c %a \"$2\")\" >> '%1'\n"
                                                       "code=$(cat '%2' 2>/dev/null || echo 0)\n"
                                                       "[ \"$code\" = 0 ] || echo \"$2:1: syntax error\"\n"
                                                       "exit $code\n")
                                            .arg(path("visudo.log"), path("visudo.exit")));
        sudo = writeScript("tools/sudo",
                           QStringLiteral("#!/bin/sh\necho \"$*\" >> '%1'\nexit 0\n").arg(path("sudo.log")));
        platform::SudoersRule::setFolderForTesting(sudoersFolder());
        platform::SudoersRule::setVisudoForTesting(visudo);
        platform::SudoersRule::setSudoForTesting(sudo);
        TaskScheduler::setProgramFileForTesting(program);
    }
    ~SkipRuleFixture() {
        platform::SudoersRule::setFolderForTesting(QString());
        platform::SudoersRule::setVisudoForTesting(QString());
        platform::SudoersRule::setSudoForTesting(QString());
        TaskScheduler::setProgramFileForTesting(QString());
    }

    QString path(const QString& relative) const { return dir.path() + QLatin1Char('/') + relative; }
    QString sudoersFolder() const { return path("sudoers.d"); }
    // The rule file of `user`; of the user the program runs for when none is named.
    QString ruleFile(const QString& user = platform::InvokingUser::current().name) const {
        return platform::SudoersRule::filePath(user);
    }

    void setVisudoExitCode(int code) {
        QFile file(path("visudo.exit"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::number(code));
    }
    QStringList visudoCalls() const { return readLines(path("visudo.log")); }
    QStringList sudoCalls() const { return readLines(path("sudo.log")); }

    QString writeScript(const QString& relative, const QString& text) {
        const QString file = path(relative);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text.toUtf8());
        out.close();
        out.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        return file;
    }

    static QStringList readLines(const QString& file) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
    QString program;
    QString visudo;
    QString sudo;
};
