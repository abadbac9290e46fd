#pragma once

// What a tree of processes opened, from strace's record of it (`arguments()` gives the options):
// every open and creat with its path (the path strace resolved for a descriptor that was returned,
// else the path asked for, against the folder descriptor's), every exec, and which process or
// thread made which (fork, vfork, clone), so that a test can take the files one process and
// everything it started opened, threads included.

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class OpenTrace {
public:
    struct Open {
        int pid = 0;
        QString path;
        bool pathOnly = false; // O_PATH: names the file, reads nothing of it
        bool succeeded = false;
    };
    struct Exec {
        int pid = 0;
        QString program;
    };

    // strace's options for a record that `read` understands, written to `file`.
    static QStringList arguments(const QString& file) {
        return {QStringLiteral("-f"),
                QStringLiteral("-y"),
                QStringLiteral("-qq"),
                QStringLiteral("-s"),
                QStringLiteral("4096"),
                QStringLiteral("-e"),
                QStringLiteral("trace=open,openat,openat2,creat,execve,fork,vfork,clone,clone3"),
                QStringLiteral("-o"),
                file};
    }

    bool read(const QString& file) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        static const QRegularExpression head(QStringLiteral("^(\\d+) +(?:<\\.\\.\\. )?(\\w+)"));
        static const QRegularExpression opened(
            QStringLiteral("^\\w+\\((?:(?:AT_FDCWD|\\d+)<([^>]*)>, )?\"([^\"]*)\""));
        static const QRegularExpression result(QStringLiteral("= (-?\\d+)(?:<([^>]*)>)?(?: [A-Z]+ .*)?$"));
        while (!in.atEnd()) {
            const QString line = QString::fromUtf8(in.readLine()).trimmed();
            const QRegularExpressionMatch h = head.match(line);
            if (!h.hasMatch())
                continue;
            const int pid = h.captured(1).toInt();
            const QString call = h.captured(2);
            const QString rest = line.mid(h.capturedStart(2));
            const QRegularExpressionMatch r = result.match(line);
            const qint64 returned = r.hasMatch() ? r.captured(1).toLongLong() : -1;
            if (call.startsWith(QLatin1String("clone")) || call == QLatin1String("fork") ||
                call == QLatin1String("vfork")) {
                if (returned > 0)
                    m_parent.insert(int(returned), pid);
            } else if (call == QLatin1String("execve")) {
                const QRegularExpressionMatch o = opened.match(rest);
                if (o.hasMatch())
                    m_pendingExec.insert(pid, o.captured(2));
                if (r.hasMatch() && returned == 0 && m_pendingExec.contains(pid))
                    m_execs.append({pid, m_pendingExec.take(pid)});
            } else {
                Open open;
                open.pid = pid;
                open.pathOnly = line.contains(QLatin1String("O_PATH"));
                const QRegularExpressionMatch o = opened.match(rest);
                if (o.hasMatch()) {
                    const QString asked = o.captured(2);
                    open.path = asked.startsWith(QLatin1Char('/')) || o.captured(1).isEmpty()
                                    ? asked
                                    : o.captured(1) + QLatin1Char('/') + asked;
                }
                open.succeeded = r.hasMatch() && returned >= 0;
                if (open.succeeded && !r.captured(2).isEmpty())
                    open.path = r.captured(2);
                if (!open.path.isEmpty())
                    m_opens.append(open);
            }
        }
        return true;
    }

    const QVector<Open>& opens() const { return m_opens; }
    const QVector<Exec>& execs() const { return m_execs; }

    // `pid` and every process and thread it made, and those they made.
    QSet<int> family(int pid) const {
        QSet<int> members{pid};
        for (bool grew = true; grew;) {
            grew = false;
            for (auto it = m_parent.begin(); it != m_parent.end(); ++it) {
                if (members.contains(it.value()) && !members.contains(it.key())) {
                    members.insert(it.key());
                    grew = true;
                }
            }
        }
        return members;
    }

    // The processes that became `program`, in order.
    QVector<int> execsOf(const QString& program) const {
        QVector<int> pids;
        for (const Exec& exec : m_execs) {
            if (exec.program == program)
                pids.append(exec.pid);
        }
        return pids;
    }

private:
    QVector<Open> m_opens;
    QVector<Exec> m_execs;
    QMap<int, int> m_parent;          // child -> the process or thread that made it
    QMap<int, QString> m_pendingExec; // an exec whose result strace has not written yet
};
