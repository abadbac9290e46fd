#pragma once

// A chain of nested folders far deeper than PATH_MAX allows to name in one path, with a file at
// the bottom, made relative to each folder's descriptor (no path to its bottom can be handed to
// the kernel). It lives on a tmpfs mounted for it on a folder the test gives, because removing
// such a chain folder by folder takes seconds on a disk file system; unmounting removes it at
// once. Needs root; `made()` says whether it is there.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class DeepTree {
public:
    // `depth` folders named `name` one inside the other below `root`, and `file` in the last.
    DeepTree(const QString& root, int depth, const char* name, const char* file) : m_root(root) {
        m_mounted = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                                QStringLiteral("tmpfs"), root}) == 0;
        if (!m_mounted)
            return;
        int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        for (int level = 0; fd >= 0 && level < depth; ++level) {
            const int next =
                ::mkdirat(fd, name, 0755) == 0 ? ::openat(fd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
            ::close(fd);
            fd = next;
        }
        if (fd < 0)
            return;
        const int made = ::openat(fd, file, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ::close(fd);
        if (made >= 0)
            ::close(made);
        m_made = made >= 0;
    }
    ~DeepTree() {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_root});
    }
    DeepTree(const DeepTree&) = delete;
    DeepTree& operator=(const DeepTree&) = delete;

    bool made() const { return m_made; }

private:
    const QString m_root;
    bool m_mounted = false;
    bool m_made = false;
};
