#pragma once

#include <QString>

// Why a start runs without the index: the companion could not start the elevated instance and
// started a plain one instead. The companion says why in its log and hands the reason to the plain
// instance through its environment (QUILLONBECK_NO_INDEX, one of a few fixed words; any other value
// is no reason), which shows it beside "Index: disabled" and logs it again, since its start begins
// a new log. GUI thread only.
namespace NoIndexReason {

enum Reason {
    None,
    NotAdministrator,  // the user is in none of the administrator groups
    PromptRefused,     // the password prompt was dismissed (pkexec ended with 126)
    PromptMissing,     // pkexec is not installed
    PromptUnavailable, // pkexec could not ask (no authentication agent, not allowed, failed)
};

// The reason's text for the log, in English; empty for None.
QString logText(Reason reason);
// The reason's text for the window, translated (context "MainWindow"); empty for None.
QString text(Reason reason);

// Hands `reason` to the programs this process starts from now on.
void handOver(Reason reason);
// Takes the reason this process was handed (and keeps it from the programs it starts); `current`
// returns it from then on.
Reason takeHandedOver();
Reason current();

} // namespace NoIndexReason
