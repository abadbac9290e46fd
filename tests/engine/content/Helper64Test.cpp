#include "engine/content/Helper64.h"

#include "tests/helpers/WaitUntil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

// Readable failure messages; internal linkage keeps it from meeting other test files' printers.
static void PrintTo(const IFilterInfo& info, std::ostream* os) {
    *os << "{" << info.clsid.toStdString() << ", " << info.name.toStdString() << ", ["
        << info.extensions.join(QLatin1Char(',')).toStdString() << "]}";
}

namespace {

// Runs the client against the stand-in helper. The stand-in's behaviour is chosen through its
// environment (QB_HELPER64_MODE) and the names of the files it converts ("hang", "crash",
// "slow", "timeout").
class Helper64Test : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        settings.program = QStringLiteral(QB_HELPER64_STANDIN);
        settings.startWithoutWow64 = true;
        // Generous for answers (a loaded machine running a sanitizer build is slow); the tests of
        // a hanging helper shorten it with `expectHangs`.
        settings.requestTimeoutMs = 10000;
        // A sanitizer build of the stand-in, started on a loaded machine, can take seconds to
        // connect: the tests of a helper that never connects set their own limit.
        settings.connectTimeoutMs = kPatienceMs;
        // The pipe thread, its I/O cancelled, ends at once, but on a loaded machine not always
        // within the default wait, after which the client abandons it (and leaks it): the wait
        // for its end gets the generous bound.
        settings.threadStopWaitMs = kPatienceMs;
        qunsetenv("QB_HELPER64_MODE");
        qunsetenv("QB_HELPER64_DELAY_MS");
    }
    void TearDown() override {
        helper.reset();
        // No helper may outlive its client.
        for (const qint64 pid : pids)
            EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)))
                << "helper " << pid << " left running";
    }
    void startHelper(const char* mode = nullptr) {
        if (mode)
            qputenv("QB_HELPER64_MODE", mode);
        helper = std::make_unique<Helper64>(temp.path(), settings);
        notePid();
    }
    // The helper will be asked for a file it never answers: give up on it soon.
    // Long enough that a request answered on a loaded machine is not taken for a hang, short
    // enough that the hanging one is given up soon.
    void expectHangs() { settings.requestTimeoutMs = 5000; }
    void notePid() {
        if (helper && helper->processId() != 0)
            pids.push_back(helper->processId());
    }
    // A plain-text document outside the temporary folder.
    std::wstring document(const QString& name, const QByteArray& text = "hello w\xc3\xb6rld\n") {
        const QString path = docs.path() + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path.toStdWString();
    }
    void expectTextFile(const std::wstring& reply, const QString& text) {
        const QFileInfo info(QString::fromStdWString(reply));
        ASSERT_TRUE(info.isFile()) << info.filePath().toStdString();
        EXPECT_EQ(info.absolutePath(), QFileInfo(temp.path()).absoluteFilePath());
        QFile file(info.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ASSERT_GE(bytes.size(), 2);
        EXPECT_EQ(bytes.left(2), QByteArray("\xFF\xFE"));
        EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                     (bytes.size() - 2) / 2),
                  text);
    }

    // Log lines are dropped unless the test program starts with a log file, so the tests of log
    // lines run their scenario in a child run of this program that logs, then read its log.
    static bool isLoggingChild() { return !qEnvironmentVariableIsEmpty("QB_HELPER64_LOGGING_CHILD"); }
    QString logOfChildRun() {
        const QString test =
            QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        const QString logPath = temp.path() + QStringLiteral("/child/test.log");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QB_TEST_LOG"), logPath);
        environment.insert(QStringLiteral("QB_HELPER64_LOGGING_CHILD"), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=Helper64Test.") + test});
        EXPECT_TRUE(child.waitForFinished(30000));
        EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
        QFile file(logPath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll().mid(2);
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    }

    QTemporaryDir temp;
    QTemporaryDir docs;
    Helper64::Settings settings;
    std::unique_ptr<Helper64> helper;
    std::vector<qint64> pids;
};

TEST_F(Helper64Test, ConvertReturnsTextFileWrittenInTempFolder) {
    startHelper();
    ASSERT_EQ(helper->state(), Helper64::Connected);
    // The helper extracts through the IFilter layer, which ends a paragraph with CR LF.
    expectTextFile(helper->convert(document(QStringLiteral("a.txt"))),
                   QStringLiteral("hello w\u00f6rld\r\n"));
    // The connection serves any number of requests.
    expectTextFile(helper->convert(document(QStringLiteral("b.txt"), "second")), QStringLiteral("second"));
}

TEST_F(Helper64Test, TimeoutReplyIsPassedOnAndClientStaysConnected) {
    startHelper();
    EXPECT_EQ(helper->convert(document(QStringLiteral("timeout.txt"))), L"TIMEOUT");
    EXPECT_EQ(helper->state(), Helper64::Connected);
    expectTextFile(helper->convert(document(QStringLiteral("c.txt"), "c")), QStringLiteral("c"));
}

TEST_F(Helper64Test, SlowReplyWithinTimeLimitIsAccepted) {
    settings.requestTimeoutMs = 3000;
    qputenv("QB_HELPER64_DELAY_MS", "200");
    startHelper();
    expectTextFile(helper->convert(document(QStringLiteral("slow.txt"), "s")), QStringLiteral("s"));
    EXPECT_EQ(helper->state(), Helper64::Connected);
}

TEST_F(Helper64Test, GetIFiltersReadsHandlerList) {
    startHelper();
    const std::list<IFilterInfo> filters = helper->getIFilters();
    const std::list<IFilterInfo> expected = {
        {QStringLiteral("{A}"), QStringLiteral("Alpha"), {QStringLiteral("abc")}},
        {QStringLiteral("{B}"), QStringLiteral("Beta"), {}}};
    EXPECT_EQ(filters, expected);
}

TEST_F(Helper64Test, HugeReplyIsReadWhole) {
    startHelper("huge");
    const std::list<IFilterInfo> filters = helper->getIFilters();
    ASSERT_EQ(filters.size(), 5000u);
    EXPECT_EQ(filters.back().clsid, QStringLiteral("{4999}"));
    EXPECT_EQ(filters.back().extensions, QStringList{QStringLiteral("x4999")});
}

TEST_F(Helper64Test, EmptyRepliesGiveNothing) {
    startHelper("empty");
    EXPECT_EQ(helper->convert(document(QStringLiteral("a.txt"))), std::wstring());
    EXPECT_TRUE(helper->getIFilters().empty());
    EXPECT_EQ(helper->state(), Helper64::Connected);
}

TEST_F(Helper64Test, ConvertReplyOutsideTempFolderIsRejected) {
    // The caller deletes the reply's file after reading it: a reply naming the user's own
    // document must never be passed on.
    startHelper("outside");
    const std::wstring source = document(QStringLiteral("mine.txt"));
    EXPECT_EQ(helper->convert(source), std::wstring());
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdWString(source)));
}

TEST_F(Helper64Test, GetIFiltersCountIsClampedToLinesPresent) {
    startHelper("bad-count");
    const std::list<IFilterInfo> filters = helper->getIFilters();
    const std::list<IFilterInfo> expected = {
        {QStringLiteral("{A}"), QStringLiteral("Alpha"), {QStringLiteral("abc")}}};
    EXPECT_EQ(filters, expected);
}

TEST(Helper64ParseTest, GetIFiltersReplies) {
    struct Case {
        const wchar_t* reply;
        std::list<IFilterInfo> expected;
    };
    const IFilterInfo alpha{QStringLiteral("{A}"), QStringLiteral("Alpha"), {QStringLiteral("abc")}};
    const IFilterInfo beta{QStringLiteral("{B}"), QStringLiteral("Beta"), {}};
    const std::vector<Case> cases = {
        {L"2\n{A}\nAlpha\n1\nabc\n{B}\nBeta\n0", {alpha, beta}},
        {L"0", {}},
        {L"", {}},
        {L"-2\n{A}\nAlpha\n1\nabc", {}},
        {L"x\n{A}\nAlpha\n1\nabc", {}},
        {L"2 filters\n{A}\nAlpha\n1abc\nabc\n{B}\nBeta\n", {alpha, beta}},
        {L"99999999999999999999\n{A}\nAlpha\n1\nabc", {alpha}},
        {L"1\n{A}\nAlpha\n4000000000\nabc", {alpha}},
        {L"1\n{A}", {{QStringLiteral("{A}"), QString(), {}}}},
        {L"1\n{A}\nAlpha\n2\nabc\n",
         {{QStringLiteral("{A}"), QStringLiteral("Alpha"), {QStringLiteral("abc"), QString()}}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Helper64::parseIFilters(c.reply), c.expected)
            << QString::fromWCharArray(c.reply).toStdString();
}

TEST_F(Helper64Test, HungConversionRestartsHelperForNextFile) {
    // One slow file must not fail every later file of the search.
    expectHangs();
    startHelper();
    const qint64 first = helper->processId();
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(helper->convert(document(QStringLiteral("hang.txt"))), std::wstring());
    // Given up at its time limit, not waited for.
    EXPECT_LT(timer.elapsed(), 2 * settings.requestTimeoutMs);
    EXPECT_EQ(helper->state(), Helper64::Hanged);
    EXPECT_TRUE(helper->getIFilters().empty());

    expectTextFile(helper->convert(document(QStringLiteral("next.txt"), "next")), QStringLiteral("next"));
    notePid();
    EXPECT_EQ(helper->state(), Helper64::Connected);
    EXPECT_NE(helper->processId(), first);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/%1").arg(first)));
}

TEST_F(Helper64Test, CrashedHelperFailsRequestAtOnceAndIsRestarted) {
    // A limit far above what noticing the crash takes, even on a loaded machine: the request
    // must fail at once, not when the limit runs out.
    settings.requestTimeoutMs = kPatienceMs;
    startHelper();
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(helper->convert(document(QStringLiteral("crash.txt"))), std::wstring());
    EXPECT_LT(timer.elapsed(), settings.requestTimeoutMs / 2);
    EXPECT_EQ(helper->state(), Helper64::Hanged);
    expectTextFile(helper->convert(document(QStringLiteral("after.txt"), "after")), QStringLiteral("after"));
    notePid();
}

TEST_F(Helper64Test, FailedRestartIsNotRetriedPerFileButOnRestartIfHanged) {
    expectHangs();
    startHelper();
    helper->convert(document(QStringLiteral("hang.txt")));
    ASSERT_EQ(helper->state(), Helper64::Hanged);
    qputenv("QB_HELPER64_MODE", "exit-at-start");
    EXPECT_EQ(helper->convert(document(QStringLiteral("a.txt"))), std::wstring());
    notePid();
    const qint64 failed = helper->processId();
    EXPECT_EQ(helper->convert(document(QStringLiteral("b.txt"))), std::wstring());
    EXPECT_EQ(helper->processId(), failed) << "a failed restart was tried again for the next file";

    qunsetenv("QB_HELPER64_MODE");
    EXPECT_TRUE(helper->restartIfHanged());
    notePid();
    EXPECT_TRUE(helper->restartIfHanged());
    expectTextFile(helper->convert(document(QStringLiteral("c.txt"), "c")), QStringLiteral("c"));
}

TEST_F(Helper64Test, HelperThatNeverConnectsLeavesClientUnstarted) {
    settings.connectTimeoutMs = 300;
    startHelper("never-connect");
    EXPECT_EQ(helper->state(), Helper64::NotStarted);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/%1").arg(helper->processId())));
    EXPECT_EQ(helper->convert(document(QStringLiteral("a.txt"))), std::wstring());
    EXPECT_TRUE(helper->getIFilters().empty());
    EXPECT_FALSE(helper->restartIfHanged());
}

TEST_F(Helper64Test, HelperThatFailsToStartIsNoticedWithoutWaitingForTimeLimit) {
    // The limit to connect is far above what starting and noticing the exit take, even on a
    // loaded machine: the start must fail as soon as the helper is gone.
    QElapsedTimer timer;
    timer.start();
    startHelper("exit-at-start");
    EXPECT_LT(timer.elapsed(), settings.connectTimeoutMs / 2);
    EXPECT_EQ(helper->state(), Helper64::NotStarted);

    settings.program = temp.path() + QStringLiteral("/missing-helper");
    startHelper();
    EXPECT_EQ(helper->state(), Helper64::NotStarted);
    EXPECT_EQ(helper->convert(document(QStringLiteral("a.txt"))), std::wstring());
}

TEST_F(Helper64Test, NothingStartsWhenProcessIsNotWow64) {
    settings.startWithoutWow64 = false;
    startHelper();
    EXPECT_EQ(helper->state(), Helper64::NotStarted);
    EXPECT_EQ(helper->processId(), 0);
    EXPECT_TRUE(helper->getIFilters().empty());
    EXPECT_EQ(helper->convert(document(QStringLiteral("a.txt"))), std::wstring());
}

TEST_F(Helper64Test, ShutdownWhileHelperHangsEndsPromptly) {
    // The pipe thread is blocked reading from the silent helper; shutdown must free it.
    expectHangs();
    startHelper();
    helper->convert(document(QStringLiteral("hang.txt")));
    ASSERT_EQ(helper->state(), Helper64::Hanged);
    QElapsedTimer timer;
    timer.start();
    helper.reset();
    // Not the wait for the thread's end, which is long.
    EXPECT_LT(timer.elapsed(), settings.threadStopWaitMs / 2);
}

TEST_F(Helper64Test, ShutdownSendsExitAndHelperEndsByItself) {
    settings.exitWaitMs = kPatienceMs;
    startHelper();
    const qint64 pid = helper->processId();
    QElapsedTimer timer;
    timer.start();
    helper.reset();
    // Ended by itself, not killed when the wait ran out.
    EXPECT_LT(timer.elapsed(), settings.exitWaitMs / 2);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
}

TEST_F(Helper64Test, NoQueuedCallIsDeliveredWhileStartingRequestingOrShuttingDown) {
    // Waiting in a nested event loop would deliver queued calls into objects that the caller
    // is just building or destroying.
    bool delivered = false;
    QTimer::singleShot(0, [&delivered] { delivered = true; });
    startHelper();
    helper->convert(document(QStringLiteral("a.txt")));
    helper->getIFilters();
    helper.reset();
    EXPECT_FALSE(delivered);
    QCoreApplication::processEvents();
    EXPECT_TRUE(delivered);
}

TEST_F(Helper64Test, HangAndRestartAreLoggedOnceWithFileName) {
    if (isLoggingChild()) {
        expectHangs();
        startHelper();
        helper->convert(document(QStringLiteral("hang.txt")));
        helper->getIFilters();
        helper->convert(document(QStringLiteral("next.txt")));
        return;
    }
    const QString log = logOfChildRun();
    // The child's documents live in a temporary folder of its own.
    const QRegularExpression hang(
        QStringLiteral("\tWARNING\tHelper64\tReading from pipe hanged, file name = /[^\r]*/hang\\.txt\r\n"));
    EXPECT_EQ(log.count(QStringLiteral("pipe hanged")), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(hang)) << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("\tINFO\tHelper64\tRestart helper64.exe\r\n")), 1)
        << log.toStdString();
}

TEST_F(Helper64Test, StartFailuresAndBadRepliesAreLogged) {
    if (isLoggingChild()) {
        settings.program = temp.path() + QStringLiteral("/missing-helper");
        startHelper();
        settings.program = QStringLiteral(QB_HELPER64_STANDIN);
        startHelper("outside");
        helper->convert(document(QStringLiteral("mine.txt")));
        qunsetenv("QB_HELPER64_MODE");
        startHelper();
        helper->convert(document(QStringLiteral("crash.txt")));
        return;
    }
    const QString log = logOfChildRun();
    EXPECT_TRUE(log.contains(QStringLiteral("\tWARNING\tHelper64\tFailed to start helper64.exe\r\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("\tWARNING\tHelper64\tFailed to connect to the pipe.\r\n")));
    EXPECT_TRUE(log.contains(QRegularExpression(QStringLiteral(
        "\tWARNING\tHelper64\tCONVERT reply is not a file in the temporary folder: /[^\r]*/mine\\.txt, "
        "file name = /[^\r]*/mine\\.txt\r\n"))))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("\tWARNING\tHelper64Thread\tRead pipe failed, error=109\r\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("\tINFO\tHelper64Thread\tCreate pipe\r\n")));
    EXPECT_FALSE(log.contains(QStringLiteral("still running"))) << log.toStdString();
}

} // namespace
