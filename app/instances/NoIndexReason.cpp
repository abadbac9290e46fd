/*
 * Maps each reason to a fixed word for the environment and to an English text that the window
 * shows translated. handOver puts the word into QUILLONBECK_NO_INDEX for the programs this process
 * starts; takeHandedOver reads and clears it once, keeping the result that current then returns.
 */
#include "app/instances/NoIndexReason.h"

#include <QCoreApplication>

namespace NoIndexReason {

namespace {

const char* const kVariable = "QUILLONBECK_NO_INDEX";

struct Row {
    Reason reason;
    const char* word;
    const char* text;
};

// QT_TRANSLATE_NOOP leaves the English in the table and only marks it for the "MainWindow"
// context: logText returns it as it is, while text translates it at each call, so a language
// chosen later still applies.
const Row kRows[] = {
    {NotAdministrator, "not-administrator",
     QT_TRANSLATE_NOOP("MainWindow",
                       "Your user is not an administrator (not in the sudo, wheel or admin group).")},
    {PromptRefused, "prompt-refused",
     QT_TRANSLATE_NOOP("MainWindow", "The administrator password prompt was refused.")},
    {PromptMissing, "prompt-missing",
     QT_TRANSLATE_NOOP("MainWindow",
                       "The administrator password cannot be asked for: pkexec is not installed.")},
    {PromptUnavailable, "prompt-unavailable",
     QT_TRANSLATE_NOOP("MainWindow",
                       "The administrator password could not be asked for: no authentication agent "
                       "runs, or the system does not allow it.")},
};

// Stays None until takeHandedOver runs.
Reason taken = None;

const Row* rowOf(Reason reason) {
    for (const Row& row : kRows) {
        if (row.reason == reason)
            return &row;
    }
    return nullptr;
}

} // namespace

QString logText(Reason reason) {
    const Row* row = rowOf(reason);
    return row ? QString::fromLatin1(row->text) : QString();
}

QString text(Reason reason) {
    const Row* row = rowOf(reason);
    return row ? QCoreApplication::translate("MainWindow", row->text) : QString();
}

void handOver(Reason reason) {
    const Row* row = rowOf(reason);
    // None, or any reason without a row, unsets the variable instead, so a child is never handed
    // an earlier reason.
    if (row)
        qputenv(kVariable, row->word);
    else
        qunsetenv(kVariable);
}

Reason takeHandedOver() {
    const QByteArray word = qgetenv(kVariable);
    // Unset before the match, so whatever word was handed, known or not, never reaches the
    // programs this process starts.
    qunsetenv(kVariable);
    taken = None;
    // A value matching no word leaves None; "prompt-refused" gives PromptRefused.
    for (const Row& row : kRows) {
        if (word == row.word)
            taken = row.reason;
    }
    return taken;
}

Reason current() {
    return taken;
}

} // namespace NoIndexReason
