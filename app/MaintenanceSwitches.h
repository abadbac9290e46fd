#pragma once

#include <QStringList>
#include <optional>

// The switches that start the program only to change the machine and end it: "-enable-skip-uac"
// and "-disable-skip-uac" write or remove the rule that skips the password prompt,
// "-enable-shell-integration" and "-disable-shell-integration" the folder verb (the options
// dialog starts an elevated copy with one of these). Each needs an elevated process.
//
// Returns the exit code when a switch was acted on (the first present, in the order above; exact
// and case-sensitive): 0 done, 5 the process is not elevated, 2 the change failed (its reason is
// logged). Nothing when no switch is present. It returns rather than ending the process, so that
// `main` takes everything down in order and no pending setting is lost.
std::optional<int> processMaintenanceArguments(const QStringList& arguments);

// One of the four switches is in `arguments` (exact and case-sensitive).
bool hasMaintenanceSwitch(const QStringList& arguments);
