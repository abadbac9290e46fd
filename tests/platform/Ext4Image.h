#pragma once

// A small ext4 file system made by the test: an image file in a temporary folder, mounted
// through a loop device on a folder beside it (or on a folder the test names, for nested mounts).
// Unmounted and detached on destruction, whatever the test did. `error()` says why it could not
// be mounted (no root, no loop devices, ...).

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

class Ext4Image {
public:
    // `mkfsOptions` go to mkfs.ext4 before the image (for example "-N" and an inode count).
    // `mountPoint` (made when missing) is where it is mounted instead of a folder of its own.
    explicit Ext4Image(qint64 sizeBytes = 32 * 1024 * 1024, const QStringList& mkfsOptions = {},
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
        if (!run(QStringLiteral("mkfs.ext4"),
                 QStringList{QStringLiteral("-q"), QStringLiteral("-F")} + mkfsOptions + QStringList{m_image},
                 &output)) {
            m_error = QStringLiteral("mkfs.ext4 failed: ") + output;
            return;
        }
        if (!mount()) {
            m_error = QStringLiteral("the kernel refused the loop mount: ") + m_lastOutput;
            return;
        }
    }

    ~Ext4Image() { unmount(); }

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

private:
    static bool run(const QString& program, const QStringList& arguments, QString* output) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        // mount and umount can take long on a loaded machine: given the tests' generous bound of
        // a minute (benchmarks use this image too, without the tests' helpers).
        if (!process.waitForFinished(60000)) {
            // Where it waits, for the report: the kernel's stack of the process and its state.
            *output = program + QStringLiteral(" did not end within a minute: ") + process.errorString();
            const QString proc = QStringLiteral("/proc/%1/").arg(process.processId());
            for (const QString& file :
                 {QStringLiteral("status"), QStringLiteral("wchan"), QStringLiteral("stack")}) {
                QFile info(proc + file);
                if (info.open(QIODevice::ReadOnly))
                    *output += QLatin1Char('\n') + file + QStringLiteral(": ") +
                               QString::fromLocal8Bit(info.readAll());
            }
            process.kill();
            process.waitForFinished();
            return false;
        }
        *output = QString::fromLocal8Bit(process.readAll());
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    QTemporaryDir m_dir;
    QString m_image;
    QString m_mountPoint;
    QString m_error;
    QString m_lastOutput;
    bool m_mounted = false;
};
