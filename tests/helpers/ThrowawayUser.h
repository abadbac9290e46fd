#pragma once

// A user made for one test (useradd) with its home and runtime folder inside the test's fixture,
// removed with everything it owns when the test ends. Needs root and useradd; `error()` says why
// a user could not be made, so the test can skip with a clear message.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <pwd.h>
#include <unistd.h>

class ThrowawayUser {
public:
    ThrowawayUser() : m_fixture(QStringLiteral("/tmp/qb-user-XXXXXX")) {
        if (::geteuid() != 0) {
            m_error = QStringLiteral("needs root to make a user");
            return;
        }
        if (!m_fixture.isValid() ||
            !QFile::setPermissions(m_fixture.path(), QFileDevice::Permissions(0x7755))) {
            m_error = QStringLiteral("no fixture folder");
            return;
        }
        m_name = QStringLiteral("qbt%1").arg(QCoreApplication::applicationPid());
        QString output;
        if (!runTool(QStringLiteral("useradd"),
                     {QStringLiteral("--no-create-home"), QStringLiteral("--home-dir"), home(),
                      QStringLiteral("--shell"), QStringLiteral("/bin/sh"), QStringLiteral("--user-group"),
                      m_name},
                     &output)) {
            m_error = QStringLiteral("useradd failed: %1").arg(output);
            return;
        }
        m_made = true;
        const passwd* entry = ::getpwnam(m_name.toLocal8Bit().constData());
        if (!entry) {
            m_error = QStringLiteral("the new user %1 cannot be found").arg(m_name);
            return;
        }
        m_uid = entry->pw_uid;
        m_gid = entry->pw_gid;
        for (const QString& folder : {home(), runtimeFolder()}) {
            const QByteArray path = QFile::encodeName(folder);
            if (!QDir().mkpath(folder) || ::chown(path.constData(), m_uid, m_gid) != 0 ||
                !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner)) {
                m_error = QStringLiteral("cannot make %1 for the user").arg(folder);
                return;
            }
        }
    }

    ~ThrowawayUser() {
        if (m_made) {
            // Every process of the user was started by the test; one that a failed test left running
            // is ended by its id, and userdel refuses a user who still runs a process.
            for (int round = 0; round < 100 && endProcesses() > 0; ++round)
                QThread::msleep(50);
            QString output;
            runTool(QStringLiteral("userdel"), {m_name}, &output);
        }
        // Folders its programs made outside the fixture.
        if (m_uid != 0)
            QDir(QStringLiteral("/tmp/quillonbeck-%1").arg(m_uid)).removeRecursively();
    }

    ThrowawayUser(const ThrowawayUser&) = delete;
    ThrowawayUser& operator=(const ThrowawayUser&) = delete;

    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    QString name() const { return m_name; }
    uint uid() const { return m_uid; }
    uint gid() const { return m_gid; }
    QString fixture() const { return m_fixture.path(); }
    QString home() const { return m_fixture.path() + QStringLiteral("/home"); }
    QString runtimeFolder() const { return m_fixture.path() + QStringLiteral("/runtime"); }
    QString dataFolder() const { return home() + QStringLiteral("/.local/share/Quillonbeck"); }

    // The user's session: home, XDG folders and runtime folder in the fixture, no display (the
    // programs run offscreen).
    QProcessEnvironment session() const {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"),
                           QStringLiteral("/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin"));
        environment.insert(QStringLiteral("HOME"), home());
        environment.insert(QStringLiteral("USER"), m_name);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home() + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home() + QStringLiteral("/.cache"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        for (const char* kept : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS", "LSAN_OPTIONS"}) {
            if (qEnvironmentVariableIsSet(kept))
                environment.insert(QString::fromLatin1(kept), qEnvironmentVariable(kept));
        }
        return environment;
    }

    // setpriv's arguments that run a program as the user, with the user's groups.
    QStringList asUser() const {
        return {QStringLiteral("--reuid=%1").arg(m_uid), QStringLiteral("--regid=%1").arg(m_gid),
                QStringLiteral("--init-groups"), QStringLiteral("--")};
    }

private:
    // Runs useradd or userdel; tests in parallel processes may hold the user database's lock a
    // moment (exit code 10), so a locked database is tried again.
    static bool runTool(const QString& tool, const QStringList& arguments, QString* output) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            QProcess process;
            process.setProcessChannelMode(QProcess::MergedChannels);
            process.start(tool, arguments);
            const bool ended = process.waitForFinished(30000);
            *output = process.errorString() + QLatin1Char(' ') +
                      QString::fromLocal8Bit(process.readAll()).trimmed();
            if (ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
                return true;
            if (!ended || process.exitCode() != 10)
                return false;
            QThread::msleep(100);
        }
        return false;
    }

    // Sends SIGKILL to each process of the user (its real uid: /proc shows a non-dumpable
    // process as root's); returns how many there were.
    int endProcesses() const {
        int found = 0;
        const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
        for (const QString& entry : entries) {
            bool number = false;
            const pid_t pid = pid_t(entry.toInt(&number));
            QFile status(QStringLiteral("/proc/%1/status").arg(entry));
            if (!number || !status.open(QIODevice::ReadOnly))
                continue;
            const QByteArray text = status.readAll();
            const int at = text.indexOf("\nUid:");
            if (at >= 0 && text.mid(at + 6).trimmed().split('\t').value(0).toUInt() == m_uid) {
                ::kill(pid, SIGKILL);
                ++found;
            }
        }
        return found;
    }

    QTemporaryDir m_fixture;
    QString m_name;
    QString m_error;
    bool m_made = false;
    uint m_uid = 0;
    uint m_gid = 0;
};
