#pragma once

// Fixtures of the shell tests: a home of the test's own (HOME and the XDG folders inside a
// temporary folder, put back afterwards), files made on demand, a tmpfs mount and a folder whose
// entries cannot be moved.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tests/helpers/ScopedEnv.h"
#include "tests/helpers/WaitUntil.h"

#include <unistd.h>

// A temporary folder with "home" (HOME, with the XDG folders below it unless told otherwise) and
// "cwd" (the current folder while the fixture lives).
class ShellHome {
public:
    // `dataHome`: the XDG_DATA_HOME to set; null leaves it unset, so ~/.local/share applies.
    explicit ShellHome(const QByteArray& dataHome = QByteArray())
        : m_homeEnv("HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home")))),
          m_dataEnv("XDG_DATA_HOME",
                    dataHome.isNull() ? QByteArray() : QFile::encodeName(path(QString::fromUtf8(dataHome)))),
          m_configEnv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home/.config")))),
          m_oldCurrent(QDir::currentPath()) {
        QDir().mkpath(path(QStringLiteral("home")));
        QDir().mkpath(path(QStringLiteral("cwd")));
        QDir::setCurrent(path(QStringLiteral("cwd")));
    }
    ~ShellHome() { QDir::setCurrent(m_oldCurrent); }

    QString root() const { return m_dir.path(); }
    QString path(const QString& relative) const { return m_dir.filePath(relative); }

    // Writes a file (and its folders) below the fixture; returns its path.
    QString write(const QString& relative, const QByteArray& content = "x") const {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(content);
        return file;
    }

private:
    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/qb-shell-XXXXXX")};
    ScopedEnv m_homeEnv;
    ScopedEnv m_dataEnv;
    ScopedEnv m_configEnv;
    QString m_oldCurrent;
};

inline bool runQuietly(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// A tmpfs mounted on a folder for the fixture's lifetime (needs root).
class TmpfsMount {
public:
    explicit TmpfsMount(const QString& mountPoint) : m_mountPoint(mountPoint) {
        QDir().mkpath(mountPoint);
        m_mounted = ::geteuid() == 0 &&
                    runQuietly(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                         QStringLiteral("qbtest"), mountPoint});
    }
    ~TmpfsMount() {
        if (m_mounted)
            runQuietly(QStringLiteral("umount"), {QStringLiteral("-l"), m_mountPoint});
    }
    bool mounted() const { return m_mounted; }
    bool remountReadOnly() {
        return runQuietly(QStringLiteral("mount"),
                          {QStringLiteral("-o"), QStringLiteral("remount,ro"), m_mountPoint});
    }

private:
    QString m_mountPoint;
    bool m_mounted = false;
};

// A folder whose entries cannot be moved or removed: made immutable for root (chattr +i, which
// binds root too), made read-only for other users. Put back when destroyed.
class LockedFolder {
public:
    explicit LockedFolder(const QString& folder) : m_folder(folder) {
        if (::geteuid() == 0) {
            m_immutable = runQuietly(QStringLiteral("chattr"), {QStringLiteral("+i"), folder});
            m_locked = m_immutable;
        } else {
            m_locked = QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        }
    }
    ~LockedFolder() {
        if (m_immutable)
            runQuietly(QStringLiteral("chattr"), {QStringLiteral("-i"), m_folder});
        else if (m_locked)
            QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool locked() const { return m_locked; }

private:
    QString m_folder;
    bool m_immutable = false;
    bool m_locked = false;
};
