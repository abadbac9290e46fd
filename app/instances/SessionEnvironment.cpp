#include "app/instances/SessionEnvironment.h"

#include "app/instances/InstanceMessage.h"
#include "app/instances/InstanceProtocol.h"
#include "app/instances/ListenerClient.h"
#include "platform/InvokingUser.h"
#include "platform/LocalRequest.h"
#include "platform/UserFolders.h"

#include <QProcessEnvironment>
#include <QRegularExpression>

namespace SessionEnvironment {

bool isSessionVariable(const QString& name) {
    static const QRegularExpression pattern(
        QStringLiteral("^(HOME|DISPLAY|WAYLAND_DISPLAY|XAUTHORITY|DBUS_SESSION_BUS_ADDRESS|QT_QPA_PLATFORM|"
                       "LANG|LANGUAGE|XDG_[A-Z0-9_]+|LC_[A-Z_]+)$"));
    return pattern.match(name).hasMatch();
}

QStringList toHandOver() {
    QStringList entries;
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys()) {
        if (isSessionVariable(name))
            entries << name + QLatin1Char('=') + environment.value(name);
    }
    return entries;
}

int apply(const QStringList& entries) {
    int set = 0;
    for (const QString& entry : entries) {
        const int equals = entry.indexOf(QLatin1Char('='));
        const QString name = entry.left(equals);
        const QString value = entry.mid(equals + 1);
        if (equals <= 0 || !isSessionVariable(name) || value.contains(QChar(0)))
            continue;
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
    if (!platform::localRequest(path, platform::InvokingUser::current().uid, request.toFrame(), &frame,
                                timeoutMs, InstanceMessage::kMaxFrameBytes, error))
        return false;
    InstanceMessage answer;
    if (InstanceMessage::takeFrame(frame, &answer) != InstanceMessage::Read::Complete ||
        answer.message != InstanceProtocol::kAnswerMessage || answer.dataKind != 1) {
        if (error)
            *error = QStringLiteral("the companion did not hand its environment over");
        return false;
    }
    apply(answer.data);
    return true;
}

} // namespace SessionEnvironment
