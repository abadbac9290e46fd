/*
 * Decides which environment variables pass between the companion and the elevated instance.
 * variable finds the row for a name, and takes checks the value against that row's kind;
 * toHandOver, keepOnlySession and apply all filter through takes. takeFromCompanion sends one
 * request to the companion's listener and applies the NAME=VALUE entries of its answer.
 */
#include "app/instances/SessionEnvironment.h"

#include "app/instances/InstanceMessage.h"
#include "app/instances/InstanceProtocol.h"
#include "app/instances/ListenerClient.h"
#include "platform/InvokingUser.h"
#include "platform/LocalRequest.h"
#include "platform/PinnedFile.h"
#include "platform/UserFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace SessionEnvironment {

namespace {

enum class Kind { Socket, Bus, Platform, Folder, Name, Locale, AuthorityFile };

struct Variable {
    const char* name;
    Kind kind;
};

const Variable kVariables[] = {
    {"DISPLAY", Kind::Socket},
    {"WAYLAND_DISPLAY", Kind::Socket},
    {"DBUS_SESSION_BUS_ADDRESS", Kind::Bus},
    {"XAUTHORITY", Kind::AuthorityFile},
    {"QT_QPA_PLATFORM", Kind::Platform},
    {"XDG_RUNTIME_DIR", Kind::Folder},
    {"XDG_SESSION_TYPE", Kind::Name},
    {"LANG", Kind::Locale},
    {"LANGUAGE", Kind::Locale},
};

// Exact names are looked up first. Any other name counts only as "LC_" followed by upper-case
// letters, so "LC_TIME" is a locale while "LC_time" and "LC_" are not; all such names share one
// Locale row.
const Variable* variable(const QString& name) {
    for (const Variable& row : kVariables) {
        if (name == QLatin1String(row.name))
            return &row;
    }
    static const QRegularExpression localeCategory(QStringLiteral("^LC_[A-Z]+$"));
    static const Variable category{"LC_*", Kind::Locale};
    return localeCategory.match(name).hasMatch() ? &category : nullptr;
}

// The patterns are anchored with ^ and $, so the whole value must match, not a part of it.
bool matches(const char* pattern, const QString& value) {
    return QRegularExpression(QString::fromLatin1(pattern)).match(value).hasMatch();
}

} // namespace

bool takes(const QString& name, const QString& value) {
    const Variable* row = variable(name);
    // A NUL character is refused for every kind, before the kind's own check.
    if (!row || value.contains(QChar(0)))
        return false;
    switch (row->kind) {
    case Kind::Socket:
    case Kind::AuthorityFile:
        // Only non-empty here: the XAUTHORITY file itself is checked when apply pins it.
        return !value.isEmpty();
    case Kind::Bus:
        // Local sockets only: other transports start programs ("unixexec:", "autolaunch:") or
        // reach the network.
        return matches("^unix:[^;]*(;unix:[^;]*)*$", value);
    case Kind::Platform:
        return value == QLatin1String("xcb") || value == QLatin1String("wayland");
    case Kind::Folder:
        return platform::UserFolders::isPrivateFolder(value);
    case Kind::Name:
        // One to 64 characters of a plain name, such as "x11" or "wayland".
        return matches("^[A-Za-z0-9_:.-]{1,64}$", value);
    case Kind::Locale:
        // "de_DE.UTF-8", "sr_RS@latin", LANGUAGE's "de:en"; never a path.
        return matches("^[A-Za-z0-9_.@:+-]{0,128}$", value);
    }
    return false;
}

QStringList toHandOver() {
    QStringList entries;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Xlib's default, which the elevated instance does not look for itself.
    const QString defaultAuthority = QDir::homePath() + QStringLiteral("/.Xauthority");
    // Only the copy of the environment gets the default, and only when XAUTHORITY is unset or
    // empty and the file exists; takes then accepts it as a non-empty value.
    if (environment.value(QStringLiteral("XAUTHORITY")).isEmpty() && QFileInfo(defaultAuthority).isFile())
        environment.insert(QStringLiteral("XAUTHORITY"), defaultAuthority);
    for (const QString& name : environment.keys()) {
        if (takes(name, environment.value(name)))
            entries << name + QLatin1Char('=') + environment.value(name);
    }
    return entries;
}

// Both steps work on one snapshot taken before anything is unset. Each variable outside the
// launcher list, and a TZ failing the zone check, is removed from the process; separately, each
// variable that takes accepts is collected and set again by apply. So DISPLAY is unset and then
// restored, while XDG_CURRENT_DESKTOP is unset and stays unset.
void keepOnlySession() {
    const QProcessEnvironment given = QProcessEnvironment::systemEnvironment();
    static const QRegularExpression launcherVariable(QStringLiteral(
        "^(PATH|PKEXEC_UID|SUDO_UID|SUDO_GID|SUDO_USER|TMPDIR|TZ|(ASAN|LSAN|TSAN|UBSAN)_OPTIONS)$"));
    // A time zone by name ("Europe/Berlin" names a file of the system's zone folder), never a file
    // of the user's choosing: no path from the root, no step up.
    static const QRegularExpression zoneName(
        QStringLiteral("^:?[A-Za-z0-9_+,.<>-][A-Za-z0-9_+,.<>/-]{0,63}$"));
    QStringList session;
    for (const QString& name : given.keys()) {
        const QString value = given.value(name);
        // "Europe/Berlin" and ":Europe/Berlin" pass; "/etc/localtime" fails, because the first
        // character may not be '/'; "../x" passes the pattern and is caught by the ".." check.
        if (!launcherVariable.match(name).hasMatch() ||
            (name == QLatin1String("TZ") &&
             (!zoneName.match(value).hasMatch() || value.contains(QStringLiteral("..")))))
            qunsetenv(name.toLocal8Bit().constData());
        if (takes(name, value))
            session << name + QLatin1Char('=') + value;
    }
    // Collected values take the path of the companion's values, so XAUTHORITY is pinned here as
    // well.
    apply(session);
}

int apply(const QStringList& entries) {
    int set = 0;
    for (const QString& entry : entries) {
        // For "LANG=de_DE.UTF-8", equals is 4, giving the name "LANG" and the value "de_DE.UTF-8";
        // with no '=' it is -1, and "=x" gives 0, and both are skipped below.
        const int equals = entry.indexOf(QLatin1Char('='));
        const QString name = entry.left(equals);
        QString value = entry.mid(equals + 1);
        if (equals <= 0 || !takes(name, value))
            continue;
        if (name == QLatin1String("XAUTHORITY")) {
            // An empty result, for a file that is not the user's, skips the variable, leaving
            // whatever value it had.
            value = platform::pinOwnFile(value, nullptr);
            if (value.isEmpty())
                continue;
        }
        // takes admits only listed names, so the name is ASCII and toLatin1 loses nothing.
        qputenv(name.toLatin1().constData(), value.toLocal8Bit());
        ++set;
    }
    return set;
}

bool takeFromCompanion(int timeoutMs, QString* error) {
    const QString path = ListenerClient::listenerPath(
        QString::fromLatin1(InstanceProtocol::kUserListenerTitle), platform::UserFolders::meetingFolder());
    InstanceMessage request;
    request.message = InstanceProtocol::kSendEnvironmentMessage;
    QByteArray frame;
    // The answer is read only from a listener running as the invoking user, up to kMaxFrameBytes
    // and within timeoutMs; a failure keeps localRequest's own error text.
    if (!platform::localRequest(path, platform::InvokingUser::current().uid, request.toFrame(), &frame,
                                timeoutMs, InstanceMessage::kMaxFrameBytes, error))
        return false;
    InstanceMessage answer;
    // The frame must hold exactly one complete message, the answer message, with data kind 1;
    // anything else counts as no hand-over.
    if (InstanceMessage::takeFrame(frame, &answer) != InstanceMessage::Read::Complete ||
        answer.message != InstanceProtocol::kAnswerMessage || answer.dataKind != 1) {
        if (error)
            *error = QStringLiteral("the companion did not hand its environment over");
        return false;
    }
    // apply's count is not checked: an answer whose entries are all refused still returns true.
    apply(answer.data);
    return true;
}

} // namespace SessionEnvironment
