/*
 * Finds the first maintenance switch in the arguments by walking the switch table in its order,
 * writes that row's logged name to the debug log, and checks elevation through the current
 * StartupEnvironment. Only then does it run the switch's work: creating or deleting the task, or
 * installing the user's translations and writing the folder verb. Each table row also says whether
 * the not-elevated ending and the done ending write the exit line to the log. A failure always
 * logs its reason and then the exit line.
 */
#include "app/MaintenanceSwitches.h"

#include "app/Languages.h"
#include "app/StartupEnvironment.h"
#include "engine/common/FileSearchException.h"
#include "engine/common/Logger.h"
#include "settings/Settings.h"

#include <QTranslator>

namespace {

const char* const kModule = "main";
constexpr int kNotElevatedCode = 5;
constexpr int kFailedCode = 2;

enum Switch { EnableSkipUAC, DisableSkipUAC, EnableShellIntegration, DisableShellIntegration };

// One table row ties a switch to its exact argument text and to the name written to the debug log
// when the switch is found.
struct SwitchRow {
    Switch which;
    const char* argument;
    const char* loggedName;
    // The line "Exit with code %1" is written for these endings.
    bool logsNotElevated;
    bool logsDone;
};

// The order of the rows decides which switch wins when several are given: with "-disable-skip-uac"
// and "-enable-skip-uac" both present, the enable row is met first and is the one acted on.
const SwitchRow kSwitches[] = {
    {EnableSkipUAC, "-enable-skip-uac", "kEnableSkipUACArgument", true, false},
    {DisableSkipUAC, "-disable-skip-uac", "kDisableSkipUACArgument", true, true},
    {EnableShellIntegration, "-enable-shell-integration", "kEnableShellIntegration", false, false},
    {DisableShellIntegration, "-disable-shell-integration", "kDisableShellIntegration", false, true},
};

// Returns `code` unchanged, so a caller can write `return exitWith(...)`; the exit line is logged
// only when `logged` is set.
int exitWith(int code, bool logged) {
    if (logged)
        Logger::instance()->log(LOG_INFO, kModule, QStringLiteral("Exit with code %1").arg(code));
    return code;
}

int failed(const QString& reason) {
    Logger::instance()->log(LOG_ERROR, kModule, reason);
    return exitWith(kFailedCode, true);
}

} // namespace

bool hasMaintenanceSwitch(const QStringList& arguments) {
    for (const SwitchRow& row : kSwitches) {
        if (arguments.contains(QLatin1String(row.argument)))
            return true;
    }
    return false;
}

std::optional<int> processMaintenanceArguments(const QStringList& arguments) {
    const SwitchRow* row = nullptr;
    for (const SwitchRow& candidate : kSwitches) {
        if (arguments.contains(QLatin1String(candidate.argument))) {
            row = &candidate;
            break;
        }
    }
    if (!row)
        return std::nullopt;
    Logger::instance()->log(LOG_DEBUG, kModule, row->loggedName);

    StartupEnvironment& environment = StartupEnvironment::current();
    // Checked before any work, so nothing is changed without elevation. For example, an unelevated
    // "-enable-skip-uac" returns 5 and logs the exit line, while an unelevated
    // "-enable-shell-integration" returns 5 without it.
    if (!environment.isProcessElevated())
        return exitWith(kNotElevatedCode, row->logsNotElevated);

    switch (row->which) {
    case EnableSkipUAC:
    case DisableSkipUAC:
        try {
            if (row->which == EnableSkipUAC)
                environment.createTask();
            else
                environment.deleteTask();
        } catch (const FileSearchException& e) {
            // The exception's text is decoded as UTF-8 and becomes the logged reason; the exit
            // code is then 2.
            return failed(QString::fromUtf8(e.what()));
        }
        break;
    case EnableShellIntegration:
    case DisableShellIntegration: {
        // This copy shows no window and has loaded no translation, but the verb's name is a
        // translated text: it must be the user's language, as in the options dialog that asked.
        QTranslator appTranslator;
        QTranslator qtTranslator;
        // The Language setting goes through install, which turns any code it does not know into
        // English. The translators are locals of this case, so they stay installed while
        // setContextMenu runs.
        Languages::install(appTranslator, qtTranslator, environment.translationsFolder(),
                           Settings::instance()->value(Language).toString());
        QString error;
        if (!environment.setContextMenu(row->which == EnableShellIntegration, &error))
            return failed(QStringLiteral("The folder verb could not be changed: %1").arg(error));
        break;
    }
    }
    // Reached only after the work succeeded. Following the table, the done ending logs the exit
    // line only for the two disable switches.
    return exitWith(0, row->logsDone);
}
