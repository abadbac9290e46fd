#pragma once

// An X server of the test's own on a free display, for a program that needs the real X platform
// (an elevated program takes only "xcb" or "wayland" from its session). Local connections only.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// The suppressions of the test program (TestMain.cpp).
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __tsan_default_suppressions();

class VirtualDisplay {
public:
    // What a sanitizer build must be told of a program on the X platform, beyond the test
    // program's own suppressions: Qt loads libdbus there, which keeps a buffer of its own until the
    // process ends, and reads the X connection on a thread of its own; the X libraries lock in
    // ways the thread sanitizer cannot follow (they are not built for it).
    static constexpr const char* kLeakSuppressions = "leak:libdbus-1.so\n";
    static constexpr const char* kThreadSuppressions =
        "called_from_lib:libQt5XcbQpa.so\nrace:libQt5XcbQpa.so\nrace:libxcb\nmutex:libX\nmutex:libxcb\n";

    // For a program of this test program's on the X platform (a child case, the program itself):
    // the test program's suppressions with those above, written into `folder` and named in
    // `environment`'s LSAN_OPTIONS and TSAN_OPTIONS (the last file named counts). False when a
    // file cannot be written.
    static bool addSuppressions(const QString& folder, QProcessEnvironment* environment) {
        const struct {
            const char* variable;
            const char* name;
            QByteArray suppressions;
        } files[] = {
            {"LSAN_OPTIONS", "lsan-x.supp", QByteArray(__lsan_default_suppressions()) + kLeakSuppressions},
            {"TSAN_OPTIONS", "tsan-x.supp", QByteArray(__tsan_default_suppressions()) + kThreadSuppressions},
        };
        for (const auto& file : files) {
            QFile out(QDir(folder).filePath(QString::fromLatin1(file.name)));
            if (!out.open(QIODevice::WriteOnly) || out.write(file.suppressions) != file.suppressions.size())
                return false;
            const QString variable = QString::fromLatin1(file.variable);
            environment->insert(variable, environment->value(variable) + QStringLiteral(" suppressions=") +
                                              out.fileName());
        }
        return true;
    }

    bool start() {
        server.setProgram(QStringLiteral("Xvfb"));
        // -displayfd: the server picks a free display and writes its number to standard output.
        server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp")});
        server.start();
        if (!server.waitForStarted())
            return false;
        QElapsedTimer clock;
        clock.start();
        QString number;
        while (number.isEmpty() && clock.elapsed() < 30000 && server.state() == QProcess::Running) {
            server.waitForReadyRead(100);
            if (server.canReadLine())
                number = QString::fromUtf8(server.readLine()).trimmed();
        }
        if (number.isEmpty())
            return false;
        name = QLatin1Char(':') + number;
        return true;
    }
    ~VirtualDisplay() {
        server.terminate();
        server.waitForFinished(10000);
    }

    QProcess server;
    QString name;
};
