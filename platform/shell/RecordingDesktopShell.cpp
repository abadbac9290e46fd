/*
 * Each override appends a Call to the public `calls` log, with its arguments turned into texts,
 * and then answers from the fields the test has set. Nothing reaches a real desktop. The
 * constructor installs this object through DesktopShell::setInstance and keeps what that call
 * returned; the destructor installs it again. Nested shells should therefore be destroyed in the
 * reverse order of their creation.
 */
#include "platform/shell/RecordingDesktopShell.h"

#include <QAction>
#include <QMenu>
#include <QUrl>

namespace platform {

RecordingDesktopShell::RecordingDesktopShell() : m_previous(DesktopShell::setInstance(this)) {}

RecordingDesktopShell::~RecordingDesktopShell() {
    DesktopShell::setInstance(m_previous);
}

QVector<RecordingDesktopShell::Call> RecordingDesktopShell::callsOf(const QString& operation) const {
    QVector<Call> found;
    for (const Call& call : calls) {
        if (call.operation == operation)
            found << call;
    }
    return found;
}

bool RecordingDesktopShell::setClipboardData(QMimeData* data) {
    // The formats are read before `clipboard` takes ownership of `data`, which deletes whatever it
    // held before.
    calls << Call{QStringLiteral("setClipboardData"), data->formats()};
    clipboard.reset(data);
    return true;
}

bool RecordingDesktopShell::moveToTrash(const QString& path, QString* error) {
    calls << Call{QStringLiteral("moveToTrash"), {path}};
    // Only an exact path in `trashRefuses` fails; for every other path the file stays where it is.
    if (!trashRefuses.contains(path))
        return true;
    // The reason is written only when the caller passed somewhere to put it.
    if (error)
        *error = QStringLiteral("refused by the test");
    return false;
}

bool RecordingDesktopShell::openUrl(const QUrl& url) {
    calls << Call{QStringLiteral("openUrl"), {url.toString()}};
    return openSucceeds;
}

bool RecordingDesktopShell::startDetached(const QString& program, const QStringList& arguments) {
    // The program leads the recorded arguments: ("xdg-open", {"a.txt"}) is recorded as
    // {"xdg-open", "a.txt"}.
    calls << Call{QStringLiteral("startDetached"), QStringList{program} + arguments};
    return openSucceeds;
}

void RecordingDesktopShell::showItems(const QStringList& paths, std::function<void()> fallback) {
    calls << Call{QStringLiteral("showItems"), paths};
    // The fallback runs at once, inside this call, when the file manager is absent, and not at all
    // otherwise.
    if (!fileManagerPresent)
        fallback();
}

void RecordingDesktopShell::showItemProperties(const QStringList& paths, std::function<void()> fallback) {
    calls << Call{QStringLiteral("showItemProperties"), paths};
    if (!fileManagerPresent)
        fallback();
}

bool RecordingDesktopShell::confirm(QWidget* /*owner*/, const QString& title, const QString& question) {
    calls << Call{QStringLiteral("confirm"), {title, question}};
    return confirmAnswer;
}

void RecordingDesktopShell::warn(QWidget* /*owner*/, const QString& title, const QString& text) {
    calls << Call{QStringLiteral("warn"), {title, text}};
}

QAction* RecordingDesktopShell::execMenu(QMenu* menu, const QPoint& globalPosition) {
    menuPositions << globalPosition;
    QStringList texts;
    // A menu of Open, a separator and Delete is recorded as {"Open", "-", "Delete"}.
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    calls << Call{QStringLiteral("execMenu"), texts};
    // Without a chooser, the menu counts as closed without a choice.
    return chooseAction ? chooseAction(menu) : nullptr;
}

std::function<QAction*(QMenu*)> RecordingDesktopShell::choose(const QString& text) {
    // The first entry that is not a separator and has exactly this text wins, "&" mnemonic marks
    // included.
    return [text](QMenu* menu) -> QAction* {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->text() == text)
                return action;
        }
        return nullptr;
    };
}

} // namespace platform
