#pragma once

// A small file system made by the test: an image file in a temporary folder, made by mkfs of the
// type asked for (ext4, xfs, btrfs) and mounted through a loop device on a folder beside it (or on
// a folder the test names, for nested mounts). Unmounted and detached on destruction, whatever the
// test did. `error()` says why it could not be mounted (no root, no loop devices, no mkfs of that
// type, ...). Ext4Image is the ext4 one most tests use.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

class LoopImage {
public:
    // `fileSystem` names mkfs.<fileSystem>; `mkfsOptions` go to it before the image (for example
    // "-N" and an inode count for ext4). `mountPoint` (made when missing) is where it is mounted
    // instead of a folder of its own. xfs takes no less than 300 MiB, btrfs 114 MiB (the image is
    // sparse: only what mkfs and the test write takes room).
    LoopImage(const QString& fileSystem, qint64 sizeBytes, const QStringList& mkfsOptions = {},
              const QString& mountPoint = QString()) {
        if (!m_dir.isValid()) {
            m_error = QStringLiteral("no temporary folder");
            return;
        }
        m_image = m_dir.filePath(QStringLiteral("volume.img"));
        m_mountPoint = mountPoint.isEmpty() ? m_dir.filePath(QStringLiteral("mnt")) : mountPoint;
        QFile image(m_image);
        if (!image.open(QIODevice::WriteOnly) || !image.resize(sizeBytes)) {
            m_error = QStringLiteral("cannot create the image file");
            return;
        }
        image.close();
        QDir().mkpath(m_mountPoint);
        QString output;
        const QString mkfs = QStringLiteral("mkfs.") + fileSystem;
        // Quiet, and forced: the image is a file, not a block device.
        const QString force =
            fileSystem == QLatin1String("ext4") ? QStringLiteral("-F") : QStringLiteral("-f");
        if (!run(mkfs, QStringList{QStringLiteral("-q"), force} + mkfsOptions + QStringList{m_image},
                 &output)) {
            m_error = mkfs + QStringLiteral(" failed: ") + output;
            return;
        }
        if (!mount()) {
            m_error = QStringLiteral("the kernel refused the loop mount: ") + m_lastOutput;
            return;
        }
    }

    ~LoopImage() { unmount(); }
    LoopImage(const LoopImage&) = delete;
    LoopImage& operator=(const LoopImage&) = delete;

    bool mounted() const { return m_mounted; }
    QString error() const { return m_error; }
    // What the last mount printed (or why it did not end).
    QString lastOutput() const { return m_lastOutput; }
    QString mountPoint() const { return m_mountPoint; }
    QString path(const QString& relative) const { return m_mountPoint + QLatin1Char('/') + relative; }

    bool mount() {
        if (m_mounted)
            return true;
        m_mounted = run(QStringLiteral("mount"),
                        {QStringLiteral("-o"), QStringLiteral("loop"), m_image, m_mountPoint}, &m_lastOutput);
        return m_mounted;
    }

    // Detaches the file system from its mount point at once, busy or not (umount -l), as a user
    // may; it ends when the last use of it ends. True when done.
    bool unmountLazily() {
        QString output;
        if (m_mounted && run(QStringLiteral("umount"), {QStringLiteral("-l"), m_mountPoint}, &output))
            m_mounted = false;
        return !m_mounted;
    }

    // Unmounts and detaches the loop device. True when a plain unmount did it (or nothing was
    // mounted); when the file system is still busy after a few tries, it is detached lazily, so
    // no test leaves a mount behind, and the answer is false.
    bool unmount() {
        bool plain = true;
        if (m_mounted) {
            QString output;
            plain = false;
            for (int attempt = 0; attempt < 20 && !plain; ++attempt) {
                plain = run(QStringLiteral("umount"), {m_mountPoint}, &output);
                if (!plain)
                    QThread::msleep(50);
            }
            if (!plain)
                run(QStringLiteral("umount"), {QStringLiteral("-l"), m_mountPoint}, &output);
            m_mounted = false;
        }
        QString devices;
        if (!m_image.isEmpty() && run(QStringLiteral("losetup"), {QStringLiteral("-j"), m_image}, &devices)) {
            for (const QString& line : devices.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                const QString device = line.section(QLatin1Char(':'), 0, 0);
                QString ignored;
                run(QStringLiteral("losetup"), {QStringLiteral("-d"), device}, &ignored);
            }
        }
        return plain;
    }

    // Runs a command to its end (at most a minute: mount and umount can take long on a loaded
    // machine); true when it exited with 0. `output` receives what it printed, or why it failed.
    // Started with posix_spawn rather than QProcess: QProcess starts its child with a raw clone
    // system call that the thread sanitizer does not see, and a child cloned while another thread
    // holds one of the sanitizer's locks spins on that lock for ever instead of running the command.
    static bool run(const QString& program, const QStringList& arguments, QString* output) {
        constexpr qint64 kLimitMs = 60000;
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0) {
            *output = QStringLiteral("pipe: ") + QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        std::vector<QByteArray> words{QFile::encodeName(program)};
        for (const QString& argument : arguments)
            words.push_back(QFile::encodeName(argument));
        std::vector<char*> argv;
        for (QByteArray& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
        pid_t pid = 0;
        const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe[1]);
        if (spawned != 0) {
            ::close(pipe[0]);
            *output = program + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(spawned));
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        QByteArray printed;
        for (;;) {
            pollfd ready{pipe[0], POLLIN, 0};
            const int polled = ::poll(&ready, 1, int(qMax<qint64>(0, kLimitMs - timer.elapsed())));
            if (polled < 0 && errno == EINTR)
                continue;
            if (polled <= 0)
                break; // out of time
            char buffer[4096];
            const ssize_t got = ::read(pipe[0], buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break; // the command closed its output: it ends
            printed.append(buffer, int(got));
        }
        ::close(pipe[0]);
        int status = 0;
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (timer.elapsed() > kLimitMs) {
                // Where it waits, for the report: the kernel's stack of the process and its state.
                *output = program + QStringLiteral(" did not end within a minute");
                const QString proc = QStringLiteral("/proc/%1/").arg(pid);
                for (const QString& file :
                     {QStringLiteral("status"), QStringLiteral("wchan"), QStringLiteral("stack")}) {
                    QFile info(proc + file);
                    if (info.open(QIODevice::ReadOnly))
                        *output += QLatin1Char('\n') + file + QStringLiteral(": ") +
                                   QString::fromLocal8Bit(info.readAll());
                }
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                return false;
            }
            QThread::msleep(2);
        }
        *output = QString::fromLocal8Bit(printed);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    QTemporaryDir m_dir;
    QString m_image;
    QString m_mountPoint;
    QString m_error;
    QString m_lastOutput;
    bool m_mounted = false;
};

class Ext4Image : public LoopImage {
public:
    // `mkfsOptions` go to mkfs.ext4 before the image (for example "-N" and an inode count).
    explicit Ext4Image(qint64 sizeBytes = 32 * 1024 * 1024, const QStringList& mkfsOptions = {},
                       const QString& mountPoint = QString())
        : LoopImage(QStringLiteral("ext4"), sizeBytes, mkfsOptions, mountPoint) {}
};
