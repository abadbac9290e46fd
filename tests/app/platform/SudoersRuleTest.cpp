/*
 * Checks SudoersRule, which builds a sudoers line letting one user run one program as root,
 * installs it into a per-user file, checks the program's path, and runs the program through sudo.
 * The text tests run anywhere. The tests using SkipRuleFixture need root, and they read its record
 * of visudo and sudo calls and its sudoers folder. Install writes a dot-prefixed temporary file
 * beside the rule, gives it mode 440 and has visudo check it before putting it in place. When
 * visudo refuses or is missing, the old rule stays and no temporary file is left.
 */
#include "app/SkipRuleFixture.h"
#include "app/TestFiles.h"

#include "platform/SudoersRule.h"
#include "tests/helpers/WaitUntil.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace SudoersRule = platform::SudoersRule;

using namespace testfiles;

namespace {

// Lists leftover temporary rule files. QDir::Hidden is needed because their names start with a
// dot, and entryList would otherwise skip them.
QStringList temporaryFiles(const QString& folder) {
    return QDir(folder).entryList({".quillonbeck-skipuac.*"}, QDir::Files | QDir::Hidden);
}

} // namespace

TEST(SudoersRuleTextTest, NamesOnlyWhatSudoersReadsExactly) {
    struct Row {
        const char* user;
        const char* program;
        const char* rule; // empty: refused
    } rows[] = {
        {"alice", "/usr/bin/quillonbeck", "alice ALL=(root) NOPASSWD: /usr/bin/quillonbeck \"\"\n"},
        {"bob.smith-2", "/opt/My Apps/quillonbeck",
         "bob.smith-2 ALL=(root) NOPASSWD: /opt/My\\ Apps/quillonbeck \"\"\n"},
        {"carol", "/opt/a,b:c=d#e/q", "carol ALL=(root) NOPASSWD: /opt/a\\,b\\:c\\=d\\#e/q \"\"\n"},
        {"dave", "/opt/ünï/q", "dave ALL=(root) NOPASSWD: /opt/ünï/q \"\"\n"},
        // A name sudoers reads as every user, an alias, a group, an id or two words.
        {"ALL", "/usr/bin/q", ""},
        {"BOB", "/usr/bin/q", ""},
        {"%sudo", "/usr/bin/q", ""},
        {"#0", "/usr/bin/q", ""},
        {"eve mallory", "/usr/bin/q", ""},
        {"", "/usr/bin/q", ""},
        // Paths sudoers cannot name exactly, or would take as a pattern.
        {"alice", "bin/quillonbeck", ""},
        {"alice", "/opt/*/quillonbeck", ""},
        {"alice", "/opt/q?/quillonbeck", ""},
        {"alice", "/opt/[a]/quillonbeck", ""},
        {"alice", "/opt/back\\slash/q", ""},
        {"alice", "/opt/line\nbreak/q", ""},
    };
    for (const Row& row : rows) {
        QString error;
        const QString rule =
            SudoersRule::ruleText(QString::fromUtf8(row.user), QString::fromUtf8(row.program), &error);
        EXPECT_EQ(rule, QString::fromUtf8(row.rule)) << row.user << " " << row.program;
        // An error is set exactly when the rule is refused, since a non-empty expected rule means
        // accepted.
        EXPECT_EQ(error.isEmpty(), *row.rule != 0) << row.user << " " << row.program;
    }
}

// Where visudo is installed, the rule text must pass the real check too.
TEST(SudoersRuleTextTest, RealVisudoAcceptsTheRule) {
    // Also searches the sbin folders, which are often missing from an unprivileged PATH.
    QString visudo = QStandardPaths::findExecutable("visudo", {"/usr/sbin", "/sbin"});
    if (visudo.isEmpty())
        GTEST_SKIP() << "visudo is not installed";
    QTemporaryDir dir;
    QFile file(dir.path() + "/rule");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The path holds a space and a comma, so visudo checks the escaped form.
    file.write(SudoersRule::ruleText("alice", "/opt/My Apps,x/quillonbeck", nullptr).toUtf8());
    file.close();
    // Mode 0440, the mode the installed rule files are checked for below.
    file.setPermissions(QFile::ReadOwner | QFile::ReadGroup);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // -c only checks the syntax, and -f names the file to check instead of the system's sudoers.
    process.start(visudo, {"-cf", file.fileName()});
    ASSERT_TRUE(process.waitForFinished(kPatienceMs));
    EXPECT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
}

class SudoersRuleTest : public ::testing::Test {
protected:
    SkipRuleFixture machine;
};

TEST_F(SudoersRuleTest, InstallChecksWithVisudoThenPutsTheRuleInPlace) {
    QB_REQUIRE_ROOT();
    QString error;
    ASSERT_TRUE(SudoersRule::install("alice", machine.program, &error)) << error.toStdString();
    EXPECT_EQ(readFile(machine.ruleFile("alice")),
              QString("alice ALL=(root) NOPASSWD: %1 \"\"\n").arg(machine.program).toUtf8());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(machine.ruleFile("alice")).constData(), &info), 0);
    // Mode 0440 and owned by root. The full 07777 mask also catches set-id or sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0440u);
    EXPECT_EQ(info.st_uid, 0u);
    // visudo saw a temporary file beside the rule, already with the rule's mode; none is left.
    const QStringList calls = machine.visudoCalls();
    // visudo ran once. The recorded call ends with the mode the temporary file already had when
    // visudo saw it.
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls[0].startsWith("-cf " + machine.sudoersFolder() + "/.quillonbeck-skipuac."))
        << calls[0].toStdString();
    EXPECT_TRUE(calls[0].endsWith(" 440")) << calls[0].toStdString();
    EXPECT_TRUE(temporaryFiles(machine.sudoersFolder()).isEmpty());
    EXPECT_TRUE(SudoersRule::isInstalled("alice", machine.program));
    EXPECT_FALSE(SudoersRule::isInstalled("bob", machine.program));

    // A link to the program is named by its target: the link could be pointed elsewhere later.
    ASSERT_TRUE(QFile::link(machine.program, machine.path("link")));
    ASSERT_TRUE(SudoersRule::install("alice", machine.path("link"), &error)) << error.toStdString();
    EXPECT_TRUE(readFile(machine.ruleFile("alice")).contains(QFile::encodeName(machine.program)));

    EXPECT_TRUE(SudoersRule::remove("alice", &error));
    EXPECT_FALSE(QFile::exists(machine.ruleFile("alice")));
    EXPECT_FALSE(SudoersRule::isInstalled("alice", machine.program));
    EXPECT_TRUE(SudoersRule::remove("alice", &error)) << "no rule is no failure";
}

TEST_F(SudoersRuleTest, RefusedRuleLeavesTheOldOneAndNoTemporaryFile) {
    QB_REQUIRE_ROOT();
    QString error;
    ASSERT_TRUE(SudoersRule::install("alice", machine.program, &error));
    const QByteArray old = readFile(machine.ruleFile("alice"));
    // From here on, the recorded visudo exits with 1, so every check fails.
    machine.setVisudoExitCode(1);
    EXPECT_FALSE(SudoersRule::install("bob", machine.program, &error));
    EXPECT_TRUE(error.contains("visudo refused the rule")) << error.toStdString();
    EXPECT_TRUE(error.contains("syntax error")) << "visudo's own words are passed on";
    // Bob's refused install left Alice's file untouched.
    EXPECT_EQ(readFile(machine.ruleFile("alice")), old);
    EXPECT_TRUE(temporaryFiles(machine.sudoersFolder()).isEmpty());

    // Without visudo nothing is written unchecked.
    SudoersRule::remove("alice", &error);
    // No visudo at this path, so install refuses rather than write an unchecked rule.
    SudoersRule::setVisudoForTesting(machine.path("tools/no-visudo"));
    EXPECT_FALSE(SudoersRule::install("alice", machine.program, &error));
    EXPECT_FALSE(QFile::exists(machine.ruleFile("alice")));
    EXPECT_TRUE(temporaryFiles(machine.sudoersFolder()).isEmpty());
}

// Each row changes one path of the tree below the temporary folder and says whether the program
// may still be named by the rule.
TEST_F(SudoersRuleTest, ProgramMustBeReplaceableByRootAlone) {
    QB_REQUIRE_ROOT();
    QDir().mkpath(machine.path("opt/app"));
    const QString program = machine.writeScript("opt/app/quillonbeck", "#!/bin/sh\n");
    const QString app = machine.path("opt/app");
    const QString opt = machine.path("opt");
    struct Row {
        const char* change;
        QString path;
        uid_t owner;
        mode_t mode;
        bool safe;
    } rows[] = {
        {"as made", program, 0, 0755, true},
        {"program owned by a user", program, 1000, 0755, false},
        {"program writable by its group", program, 0, 0775, false},
        {"program writable by anyone", program, 0, 0757, false},
        {"folder owned by a user", app, 1000, 0755, false},
        {"folder above writable by its group", opt, 0, 0775, false},
        {"folder writable by anyone", app, 0, 0777, false},
        {"folder writable by anyone but sticky", app, 0, 01777, true},
    };
    // Each row sets one path's owner (group root) and mode. After the checks, the path is reset to
    // root and 0755, so every row starts from "as made". A sticky folder writable by anyone still
    // passes, because others cannot replace entries they do not own there. A group-writable folder
    // two levels up still fails, so the check walks up the tree.
    for (const Row& row : rows) {
        ASSERT_EQ(::chown(QFile::encodeName(row.path).constData(), row.owner, 0), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(row.path).constData(), row.mode), 0);
        QString reason;
        EXPECT_EQ(SudoersRule::isSafeProgram(program, &reason), row.safe) << row.change;
        if (!row.safe) {
            // The reason names the exact path that made the program unsafe.
            EXPECT_TRUE(reason.contains(row.path)) << row.change << ": " << reason.toStdString();
        }
        QString error;
        EXPECT_EQ(SudoersRule::install("alice", program, &error), row.safe)
            << row.change << ": " << error.toStdString();
        if (!row.safe) {
            EXPECT_TRUE(error.contains("may be replaced by other users")) << error.toStdString();
        }
        // The result is ignored. This only clears the rule so that rows do not affect each other.
        SudoersRule::remove("alice", &error);
        ::chown(QFile::encodeName(row.path).constData(), 0, 0);
        ::chmod(QFile::encodeName(row.path).constData(), 0755);
    }
    QString reason;
    // A program that does not exist is never safe.
    EXPECT_FALSE(SudoersRule::isSafeProgram(machine.path("opt/missing"), &reason));
}

TEST_F(SudoersRuleTest, RunAsksSudoFirstAndStartsTheProgramWithoutArguments) {
    QB_REQUIRE_ROOT();
    QString error;
    ASSERT_TRUE(SudoersRule::run(machine.program, &error)) << error.toStdString();
    // The start is detached: wait for the stand-in to write its line.
    waitUntil([&] { return machine.sudoCalls().size() >= 2; });
    // sudo -n -l asks first whether the rule allows the program without a password. The program is
    // then started with -n and no arguments, matching the "" the rule ends with.
    EXPECT_EQ(machine.sudoCalls(), QStringList({"-n -l " + machine.program, "-n " + machine.program}));

    // sudo refusing (no rule, a password needed) is reported and nothing is started.
    machine.writeScript("tools/sudo",
                        QString("#!/bin/sh\necho \"$*\" >> '%1'\necho 'a password is required'\nexit 1\n")
                            .arg(machine.path("sudo2.log")));
    EXPECT_FALSE(SudoersRule::run(machine.program, &error));
    EXPECT_TRUE(error.contains("a password is required")) << error.toStdString();
    // Only the -l query reached sudo. Nothing was started after the refusal.
    EXPECT_EQ(SkipRuleFixture::readLines(machine.path("sudo2.log")),
              QStringList({"-n -l " + machine.program}));
}

// Regression: one file served every user, so a second user's rule replaced the first's, and
// removing either removed both. Each user has a file of their own now; the single file of
// earlier versions goes when its user writes or removes a rule.
TEST_F(SudoersRuleTest, EachUserHasARuleOfTheirOwn) {
    QB_REQUIRE_ROOT();
    QString error;
    // A file under the old single name, holding Alice's rule.
    QFile shared(machine.sudoersFolder() + "/quillonbeck-skipuac");
    ASSERT_TRUE(shared.open(QIODevice::WriteOnly));
    shared.write(SudoersRule::ruleText("alice", machine.program, nullptr).toUtf8());
    shared.close();

    ASSERT_TRUE(SudoersRule::install("alice", machine.program, &error)) << error.toStdString();
    ASSERT_TRUE(SudoersRule::install("bob.smith", machine.program, &error)) << error.toStdString();
    // Example: "bob.smith" gives "quillonbeck-skipuac-bob%2Esmith", with the dot written as %2E.
    EXPECT_EQ(machine.ruleFile("bob.smith"), machine.sudoersFolder() + "/quillonbeck-skipuac-bob%2Esmith")
        << "sudo skips a file whose name holds a dot";
    EXPECT_FALSE(shared.exists()) << "the shared file held alice's rule";
    EXPECT_TRUE(SudoersRule::isInstalled("alice", machine.program));
    EXPECT_TRUE(SudoersRule::isInstalled("bob.smith", machine.program));

    // Removing Bob's rule touches only Bob's file.
    EXPECT_TRUE(SudoersRule::remove("bob.smith", &error));
    EXPECT_FALSE(SudoersRule::isInstalled("bob.smith", machine.program));
    EXPECT_TRUE(SudoersRule::isInstalled("alice", machine.program)) << "another user's rule stays";
}
