#pragma once

// A FUSE file system whose server never answers a statfs: what an unreachable network server
// looks like to a program that asks it. Mounted by the test (as root) under the type it names
// ("fuse.sshfs" by default, a network type), it answers the kernel's handshake, refuses every
// other request at once, counts the statfs requests and leaves them waiting. `abort` ends the
// connection: every waiting call then fails. Unmounted on destruction.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <linux/fuse.h>
#include <poll.h>
#include <sys/mount.h>
#include <unistd.h>

class StalledFuseMount {
public:
    explicit StalledFuseMount(const QString& mountPoint, const QString& type = QStringLiteral("fuse.sshfs"))
        : m_mountPoint(mountPoint) {
        m_fd = ::open("/dev/fuse", O_RDWR | O_CLOEXEC | O_NONBLOCK);
        if (m_fd < 0) {
            m_error = QStringLiteral("/dev/fuse: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        const QByteArray options = "fd=" + QByteArray::number(m_fd) + ",rootmode=40000,user_id=0,group_id=0";
        if (::mount("server:/share", QFile::encodeName(mountPoint).constData(), type.toLatin1().constData(),
                    MS_NOSUID | MS_NODEV, options.constData()) != 0) {
            m_error = QStringLiteral("mount: ") + QString::fromLocal8Bit(std::strerror(errno));
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        m_mounted = true;
        m_server = std::thread([this] { serve(); });
    }

    ~StalledFuseMount() {
        abort();
        if (m_mounted)
            ::umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
    }

    bool mounted() const { return m_mounted; }
    QString error() const { return m_error; }
    int statfsRequests() const { return m_statfs.load(); }

    // Ends the connection: the calls left waiting fail, and so does every later one.
    void abort() {
        m_stop = true;
        if (m_server.joinable())
            m_server.join();
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }

private:
    void reply(std::uint64_t unique, int error, const void* body = nullptr, std::uint32_t size = 0) {
        char out[sizeof(fuse_out_header) + sizeof(fuse_init_out)];
        fuse_out_header header{std::uint32_t(sizeof(header) + size), error, unique};
        std::memcpy(out, &header, sizeof(header));
        if (size)
            std::memcpy(out + sizeof(header), body, size);
        if (::write(m_fd, out, header.len) < 0) {
            // The request was interrupted meanwhile; nothing to do.
        }
    }

    void serve() {
        static thread_local char buffer[1 << 17];
        while (!m_stop) {
            pollfd ready{m_fd, POLLIN, 0};
            if (::poll(&ready, 1, 20) <= 0)
                continue;
            const ssize_t length = ::read(m_fd, buffer, sizeof(buffer));
            if (length < ssize_t(sizeof(fuse_in_header)))
                continue;
            fuse_in_header in;
            std::memcpy(&in, buffer, sizeof(in));
            switch (in.opcode) {
            case FUSE_INIT: {
                fuse_init_out init{};
                init.major = FUSE_KERNEL_VERSION;
                init.minor = FUSE_KERNEL_MINOR_VERSION;
                init.max_write = 4096;
                init.time_gran = 1;
                reply(in.unique, 0, &init, sizeof(init));
                break;
            }
            case FUSE_STATFS:
                ++m_statfs; // never answered
                break;
            case FUSE_FORGET:
            case FUSE_BATCH_FORGET:
            case FUSE_INTERRUPT:
                break; // no answer expected
            default:
                reply(in.unique, -ENOSYS);
            }
        }
    }

    const QString m_mountPoint;
    QString m_error;
    int m_fd = -1;
    bool m_mounted = false;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_statfs{0};
    std::thread m_server;
};
