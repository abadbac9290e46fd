/*
 * Runs LinuxDesktopShell against a dbus-daemon started per case in a temporary folder. PrivateBus
 * writes the bus configuration and an optional service file, starts the daemon and reads back its
 * address. FakeFileManager, exported on a second connection to that bus, records the URIs it
 * receives or replies with an error, and each case counts how often the fallback runs. The second
 * test answers the modal message boxes from timers and reads their titles.
 */
#include "platform/shell/LinuxDesktopShell.h"

#include "ShellFixture.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

using platform::LinuxDesktopShell;

namespace {

// A session bus of the test's own: a dbus-daemon with no services but those the test gives it.
class PrivateBus {
public:
    // `activatable`: a service name the bus claims it can start, whose program does not exist.
    PrivateBus(const QString& folder, const QString& activatable = QString()) {
        // The services folder is made even without an activatable name because the configuration
        // names it as the bus's service folder.
        QDir().mkpath(folder + QStringLiteral("/services"));
        QFile config(folder + QStringLiteral("/bus.conf"));
        config.open(QIODevice::WriteOnly);
        // The socket is created inside the test's folder, and the policy lets any connection send,
        // eavesdrop and own any name, so the fake can claim the file manager's name.
        config.write(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>session</type><listen>unix:dir=" +
            QFile::encodeName(folder) + "</listen><servicedir>" + QFile::encodeName(folder) +
            "/services</servicedir><policy context=\"default\"><allow send_destination=\"*\" "
            "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        config.close();
        if (!activatable.isEmpty()) {
            QFile service(folder + QStringLiteral("/services/") + activatable + QStringLiteral(".service"));
            service.open(QIODevice::WriteOnly);
            // Exec names a program that is not there, so the bus knows the name yet cannot start
            // it.
            service.write("[D-BUS Service]\nName=" + activatable.toUtf8() +
                          "\nExec=" + QFile::encodeName(folder) + "/no-such-file-manager\n");
        }
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            return;
        // --nofork keeps the daemon the child that the destructor kills, and --print-address=1
        // writes its address to standard output, where the next line reads it, waiting up to 20 s.
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
        if (m_daemon.waitForReadyRead(20000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus() {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

// A file manager on the bus that records what it is asked, or refuses.
class FakeFileManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;
    QStringList properties;
    // When set, both methods reply with a Failed error instead of recording, which the cases
    // expect to lead to the fallback.
    bool refuse = false;

public slots:
    // ExportAllSlots makes each public slot a method of the same name; sendErrorReply answers the
    // call being handled through QDBusContext.
    void ShowItems(const QStringList& uris, const QString& /*startupId*/) {
        if (refuse)
            sendErrorReply(QDBusError::Failed, QStringLiteral("refused by the test"));
        else
            shown = uris;
    }
    void ShowItemProperties(const QStringList& uris, const QString& /*startupId*/) {
        if (refuse)
            sendErrorReply(QDBusError::Failed, QStringLiteral("refused by the test"));
        else
            properties = uris;
    }
};

} // namespace

// The file manager is asked over D-Bus with the files' URLs when it is on the bus; otherwise,
// and when it answers with an error, the fallback runs.
TEST(LinuxDesktopShell, AsksTheFileManagerAndFallsBackWithoutOne) {
    const ShellHome home;
    const QStringList paths{QStringLiteral("/data/a b.txt"), QStringLiteral("/data/\u00e9#1")};
    // The expected URIs percent-encode the space, the UTF-8 bytes of é, and #.
    const QStringList uris{QStringLiteral("file:///data/a%20b.txt"),
                           QStringLiteral("file:///data/%C3%A9%231")};
    enum Setup { Present, Refusing, Absent, ActivatableButMissing, NoBus };
    struct Case {
        const char* name;
        Setup setup;
        bool properties;
        bool fallback;
    };
    const Case cases[] = {
        {"shows the items", Present, false, false},
        {"shows the properties", Present, true, false},
        {"refuses", Refusing, false, true},
        {"refuses the properties", Refusing, true, true},
        {"not on the bus", Absent, false, true},
        {"cannot be started", ActivatableButMissing, true, true},
        {"no bus", NoBus, false, true},
    };
    // Each case gets its own folder and connection names, so nothing of an earlier bus can be
    // reached under a reused name.
    int busNumber = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = home.path(QStringLiteral("bus%1").arg(++busNumber));
        PrivateBus bus(folder, c.setup == ActivatableButMissing
                                   ? QString::fromLatin1(LinuxDesktopShell::fileManagerService)
                                   : QString());
        // NoBus needs no daemon: its address is a socket path that is never created, so connecting
        // fails.
        if (c.setup != NoBus && bus.address().isEmpty())
            GTEST_SKIP() << "no dbus-daemon to run a bus of the test's own";
        const QString address = c.setup == NoBus
                                    ? QStringLiteral("unix:path=") + folder + QStringLiteral("/none")
                                    : bus.address();

        const QString serverName = QStringLiteral("fm%1").arg(busNumber);
        const QString clientName = QStringLiteral("client%1").arg(busNumber);
        {
            FakeFileManager fileManager;
            fileManager.refuse = c.setup == Refusing;
            QDBusConnection serverBus = QDBusConnection::connectToBus(address, serverName);
            // Only these setups register the fake; Absent leaves the name unknown and
            // ActivatableButMissing leaves it to a start that fails.
            if (c.setup == Present || c.setup == Refusing) {
                ASSERT_TRUE(serverBus.registerObject(QString::fromLatin1(LinuxDesktopShell::fileManagerPath),
                                                     &fileManager, QDBusConnection::ExportAllSlots));
                ASSERT_TRUE(
                    serverBus.registerService(QString::fromLatin1(LinuxDesktopShell::fileManagerService)));
            }

            // The shell is handed the client connection, so it talks to this bus and not the
            // session's.
            LinuxDesktopShell desktop(QDBusConnection::connectToBus(address, clientName));
            int fallbacks = 0;
            if (c.properties)
                desktop.showItemProperties(paths, [&fallbacks] { ++fallbacks; });
            else
                desktop.showItems(paths, [&fallbacks] { ++fallbacks; });

            if (c.fallback) {
                EXPECT_TRUE(waitUntil([&] { return fallbacks > 0; }));
            } else {
                EXPECT_TRUE(waitUntil(
                    [&] { return !(c.properties ? fileManager.properties : fileManager.shown).isEmpty(); }));
                EXPECT_EQ(c.properties ? fileManager.properties : fileManager.shown, uris);
            }
            // After the first result, 50 ms more gives a late second fallback time to arrive; the
            // count must then be exactly one, or zero when the file manager answered.
            QTest::qWait(50); // a late second answer would show here
            EXPECT_EQ(fallbacks, c.fallback ? 1 : 0);
        }
        // Private connections must be closed before their last reference goes.
        QDBusConnection::disconnectFromBus(serverName);
        QDBusConnection::disconnectFromBus(clientName);
    }
}

// Regression: a question asked without a title of its own (the sort question) showed the
// executable's name in lower case as its title. It carries the product's name; a title of its
// own stays.
TEST(LinuxDesktopShell, QuestionsAndWarningsWithoutATitleCarryTheProductsName) {
    LinuxDesktopShell shell(QDBusConnection(QStringLiteral("none")));
    struct Row {
        QString title;
        QString shown;
    };
    const Row rows[] = {{QString(), QStringLiteral("Quillonbeck")},
                        {QStringLiteral("Own"), QStringLiteral("Own")}};
    for (const Row& row : rows) {
        QStringList titles;
        // Each dialog is answered by the test once it is up.
        auto answer = [&titles] {
            // The titles are read before the check below, so confirm and warn each wait while
            // their box is open and this callback runs meanwhile: it waits up to 5 s for the modal
            // box, records its title and rejects it so the call returns.
            if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000))
                return;
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                titles << box->windowTitle();
                box->reject();
            }
        };
        // The answer is queued before each call because the call does not return while its box is
        // open.
        QTimer::singleShot(0, answer);
        shell.confirm(nullptr, row.title, QStringLiteral("Sort?"));
        QTimer::singleShot(0, answer);
        shell.warn(nullptr, row.title, QStringLiteral("Careful"));
        EXPECT_EQ(titles, QStringList({row.shown, row.shown}));
    }
}

#include "LinuxDesktopShellTest.moc"
