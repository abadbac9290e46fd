// The child processes of the instance tests. Disabled, so that they run only when a test starts
// this program with --gtest_also_run_disabled_tests and a filter naming one of them; the QB_CHILD_*
// variables say what to do, and "RESULT=..." lines on standard output report back.

#include "app/instances/InstanceGate.h"
#include "app/instances/InstanceProtocol.h"
#include "app/instances/InstanceRoles.h"
#include "app/instances/ListenerClient.h"
#include "app/instances/MessageListenWidget.h"
#include "platform/CrashHandler.h"
#include "platform/UserFolders.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QThread>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

QString variable(const char* name) {
    return qEnvironmentVariable(name);
}

void report(const QString& line) {
    QTextStream(stdout) << "RESULT=" << line << "\n" << Qt::flush;
}

// Unknown to the compiler, so the write below is a real fault, not something it may drop.
int* volatile nowhere = nullptr;

// The bad write the crash handler must report; the undefined-behaviour checker, which stops a
// test at the first report, is told to let this one through to the fault.
__attribute__((no_sanitize("undefined"))) void writeNowhere() {
    *nowhere = 42;
}

void throwError() {
    throw std::runtime_error("index file unreadable");
}
void (*volatile thrower)() = throwError;

// An exception leaving a function that may not throw ends the process through std::terminate.
void failInsideNoexcept() noexcept {
    thrower();
}

} // namespace

// A later start: hands "-path <QB_CHILD_PATH>" to the main listener in QB_CHILD_FOLDER.
TEST(DISABLED_InstanceChild, Notify) {
    const QString listener = ListenerClient::listenerPath(
        QString::fromLatin1(InstanceProtocol::kMainListenerTitle), variable("QB_CHILD_FOLDER"));
    const bool handled = notifyAnotherInstance(
        listener, {QStringLiteral("quillonbeck"), QStringLiteral("-path"), variable("QB_CHILD_PATH")});
    report(handled ? QStringLiteral("handled") : QStringLiteral("refused"));
}

// A start racing others: once QB_CHILD_GO exists, settles in QB_CHILD_FOLDER with "-path <QB_CHILD_PATH>".
// The one that becomes the main instance serves until it is ended, reporting the count of requests that
// reached it after each one.
TEST(DISABLED_InstanceChild, Start) {
    // All starts wait for the same moment: the file QB_CHILD_GO appearing.
    report(QStringLiteral("waiting"));
    while (!QFileInfo::exists(variable("QB_CHILD_GO")))
        QThread::usleep(200);
    InstanceSettlement settled = settleInstance({QStringLiteral("quillonbeck"), QStringLiteral("-path"),
                                                 variable("QB_CHILD_PATH"), QStringLiteral("-no-elevation")},
                                                false, variable("QB_CHILD_FOLDER"));
    if (settled.handedOver) {
        report(QStringLiteral("handed"));
        return;
    }
    ASSERT_TRUE(settled.listener && settled.listener->isListening());
    report(QStringLiteral("main"));
    int received = 0;
    QObject::connect(settled.listener.get(), &MessageListenWidget::newSearchRequested,
                     [&] { report(QStringLiteral("received %1").arg(++received)); });
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
}

// The elevated instance: listens in QB_CHILD_FOLDER, asks the companion there for its arguments
// and writes them, one a line, to QB_CHILD_OUTPUT.
TEST(DISABLED_InstanceChild, Elevated) {
    MessageListenWidget listener(QString::fromLatin1(InstanceProtocol::kMainListenerTitle),
                                 variable("QB_CHILD_FOLDER"));
    ASSERT_TRUE(listener.isListening());
    QStringList forwarded;
    initAdminInstance(&listener, forwarded);
    QFile output(variable("QB_CHILD_OUTPUT"));
    ASSERT_TRUE(output.open(QIODevice::WriteOnly));
    output.write(forwarded.join(QLatin1Char('\n')).toUtf8());
}

// Settles as the main instance without a runtime folder of its own: reports the meeting folder
// ("folder <path>"), why there is none ("reason <text>") and the listener's state.
TEST(DISABLED_InstanceChild, Meeting) {
    qunsetenv("XDG_RUNTIME_DIR");
    report(QStringLiteral("folder ") + platform::UserFolders::meetingFolder());
    report(QStringLiteral("reason ") + platform::UserFolders::whyNoMeetingFolder());
    MessageListenWidget listener(QString::fromLatin1(InstanceProtocol::kMainListenerTitle));
    report(listener.isListening() ? QStringLiteral("listening in ") + listener.folder()
                                  : QStringLiteral("not listening: ") + listener.errorString());
}

// Crashes with the crash handler writing to QB_CHILD_DUMP: a bad write ("segv"), an exception
// nobody catches ("terminate"), or a signal another process sends ("wait": reports "ready" and
// waits for it).
TEST(DISABLED_InstanceChild, Crash) {
    platform::installCrashHandler(variable("QB_CHILD_DUMP"));
    if (variable("QB_CHILD_CRASH") == QLatin1String("terminate"))
        failInsideNoexcept();
    if (variable("QB_CHILD_CRASH") == QLatin1String("wait")) {
        report(QStringLiteral("ready"));
        QThread::sleep(120);
        return;
    }
    writeNowhere();
}
