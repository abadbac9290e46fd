#include "app/Startup.h"

#include "app/MaintenanceSwitches.h"
#include "app/StartupEnvironment.h"
#include "app/instances/InstanceGate.h"
#include "app/instances/MessageListenWidget.h"
#include "app/instances/NoIndexReason.h"
#include "app/instances/SessionEnvironment.h"
#include "engine/common/FileUtils.h"
#include "engine/common/Logger.h"
#include "engine/common/WinUtils.h"
#include "platform/CrashHandler.h"
#include "platform/FanotifyMarker.h"
#include "platform/InvokingUser.h"
#include "platform/Process.h"
#include "platform/Registry.h"
#include "platform/UserFolders.h"
#include "platform/WinTypes.h"
#include "platform/shell/FixedLook.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QDir>
#include <QLocale>

#include <cstdio>

namespace {

const char* const kModule = "main";
const char* const kVersion = "1.41";

Logger* logger() {
    return Logger::instance();
}

// The arguments as given, before an application object exists.
QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

QString yesNo(bool value) {
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

} // namespace

Startup::Startup(int& argc, char** argv) : m_argc(argc), m_argv(argv) {}

Startup::~Startup() = default;

QString Startup::dataFolder() {
    return platform::UserFolders::dataHome() + QStringLiteral("/Quillonbeck");
}

bool Startup::takeUserContext() {
    if (!platform::Privileges::isRoot())
        return true; // a user's own start
    const platform::InvokingUser user = platform::InvokingUser::current();
    const bool forUser = user.differsFromProcess();
    if (hasMaintenanceSwitch(argumentsOf(m_argc, m_argv))) {
        if (forUser) {
            platform::UserFolders::useInvokingUserDataLocation();
            m_filesAsUser = std::make_unique<platform::Privileges::FileSystemUser>(user);
        }
        return true;
    }
    // Marking file systems (CAP_SYS_ADMIN) is left to a marker process of its own, started while
    // this process still may; root's own start keeps root's rights, but its index goes the same way.
    QString error;
    platform::Privileges::UserIds ids;
    if (forUser && !platform::Privileges::userIds(user, &ids))
        error = QStringLiteral("the user's groups cannot be read");
    const bool marker = error.isEmpty() && platform::FanotifyMarker::start(forUser ? &ids : nullptr, &error);
    if (!forUser) {
        if (!marker)
            m_contextNote = QStringLiteral("The fanotify marker was not started: %1").arg(error);
        return true;
    }
    if (!marker || !platform::Privileges::becomeUser(ids, &error)) {
        // No log yet: it would be the user's file, written by a process that is not the user.
        std::fprintf(stderr, "Quillonbeck: cannot run as %s: %s\n", qPrintable(user.name), qPrintable(error));
        return false;
    }
    // Nothing of what the launcher passed through decides more than the display and the language.
    SessionEnvironment::keepOnlySession();
    qputenv("HOME", QFile::encodeName(user.home));
    qputenv("USER", user.name.toLocal8Bit());
    qputenv("LOGNAME", user.name.toLocal8Bit());
    // Not root's home, where pkexec leaves it: the file dialogs start here.
    if (!QDir::setCurrent(user.home))
        QDir::setCurrent(QStringLiteral("/"));
    if (!SessionEnvironment::takeFromCompanion(StartupEnvironment::current().waitLimitMs(), &error))
        m_contextNote = QStringLiteral("The user's session environment was not handed over: %1").arg(error);
    // The data folder, the trash and the autostart entry stay the user's; the standard locations
    // point at system folders from here on.
    platform::UserFolders::setOwnFolders(user.home + QStringLiteral("/.local/share"),
                                         user.home + QStringLiteral("/.config"));
    if (!platform::FixedLook::prepare(&error)) {
        std::fprintf(stderr, "Quillonbeck: %s\n", qPrintable(error));
        return false;
    }
    m_fixedLook = true;
    return true;
}

bool Startup::initServices() {
    if (!takeUserContext()) {
        m_exitCode = 1;
        return false;
    }

    const QString folder = dataFolder();
    if (!QFileInfo::exists(folder))
        FileUtils::makePath(folder);
    // The text handlers' registrations are the program's own, kept with its data.
    platform::setRegistryRoot(folder + QStringLiteral("/registry"));
    Settings::instance(folder + QStringLiteral("/settings.ini"));
    Logger* log = Logger::instance((folder + QStringLiteral("/Quillonbeck.log")).toStdWString());
    log->log(LOG_INFO, kModule, "Log file created.");
    if (!m_contextNote.isEmpty())
        log->log(LOG_WARNING, kModule, m_contextNote);

    platform::installCrashHandler(folder + QStringLiteral("/QuillonbeckCrash.dmp"));

    if (FAILED(platform::coInitialize())) {
        log->log(LOG_ERROR, kModule, "CoInitialize failed");
        m_exitCode = 1;
        return false;
    }
    m_servicesUp = true;
    return true;
}

QCoreApplication* Startup::createApplication() {
    // A maintenance switch shows nothing: it runs without a display (pkexec clears DISPLAY), and a
    // GUI application would refuse to start or, as root, make a Qt runtime folder in the temporary
    // folder with the user's file-system rights (root's own Qt programs then refuse it).
    if (hasMaintenanceSwitch(argumentsOf(m_argc, m_argv)))
        m_application = std::make_unique<QCoreApplication>(m_argc, m_argv);
    else
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
    if (m_fixedLook)
        platform::FixedLook::apply();
    m_arguments = QCoreApplication::arguments();

    int major = 0;
    int minor = 0;
    WinUtils::osVersion(major, minor);
    const QString dashes(28, QLatin1Char('-'));
    Logger* log = logger();
    log->log(LOG_INFO, kModule, dashes);
    log->log(LOG_INFO, kModule, QStringLiteral("Version: %1").arg(QLatin1String(kVersion)));
    log->log(LOG_INFO, kModule,
             QStringLiteral("Build time: %1")
                 .arg(QLocale().toString(WinUtils::buildDateTime(), QLocale::ShortFormat)));
    log->log(LOG_INFO, kModule, QStringLiteral("OS version %1.%2").arg(major).arg(minor));
    log->log(LOG_INFO, kModule,
             QStringLiteral("Is process admin: %1").arg(yesNo(WinUtils::isProcessAdmin())));
    log->log(LOG_INFO, kModule, QStringLiteral("Is user admin: %1").arg(yesNo(WinUtils::isUserAdmin())));
    log->log(LOG_INFO, kModule, QStringLiteral("Arguments = %1").arg(m_arguments.join(QLatin1Char(' '))));
    log->log(LOG_INFO, kModule, dashes);
    return m_application.get();
}

bool Startup::settle() {
    if (const std::optional<int> code = processMaintenanceArguments(m_arguments)) {
        m_exitCode = *code;
        return false;
    }
    StartupEnvironment& environment = StartupEnvironment::current();
    InstanceSettlement settlement = settleInstance(m_arguments, environment.isProcessElevated());
    if (settlement.handedOver) {
        logger()->log(LOG_INFO, kModule, QStringLiteral("Exit with code %1").arg(0));
        m_exitCode = 0;
        return false;
    }
    m_role = settlement.role;
    m_listener = std::move(settlement.listener);
    // Taken in every role, so that no program this one starts inherits it.
    const NoIndexReason::Reason noIndex = NoIndexReason::takeHandedOver();
    switch (m_role) {
    case InstanceRole::Plain:
        if (noIndex != NoIndexReason::None)
            logger()->log(LOG_WARNING, kModule,
                          QStringLiteral("The index is disabled: %1").arg(NoIndexReason::logText(noIndex)));
        return true;
    case InstanceRole::Elevated:
        initAdminInstance(m_listener.get(), m_forwarded);
        return true;
    case InstanceRole::Companion:
        m_exitCode = runUserInstance(m_listener.get());
        return false;
    }
    return false;
}

QStringList Startup::windowArguments() const {
    return m_forwarded.isEmpty() ? m_arguments : m_forwarded;
}

void Startup::runGuarded(const std::function<int()>& mainWindowAndLoop) {
    try {
        m_exitCode = mainWindowAndLoop();
    } catch (const std::exception& e) {
        logger()->log(LOG_ERROR, kModule, e.what());
        throw;
    }
}

void Startup::closing() {
    logger()->log(LOG_INFO, kModule, "Application closing");
}

int Startup::shutDown() {
    m_listener.reset();
    // Written now, while the application still exists.
    Settings::release();
    if (m_servicesUp)
        platform::coUninitialize();
    m_application.reset();
    return m_exitCode;
}
