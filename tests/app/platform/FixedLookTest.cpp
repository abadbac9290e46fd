// The elevated instance's fixed look: the system's fonts and compose table, and cursors from the
// system's folders whatever the session names; never a user's configuration, fonts or cache.

#include "platform/shell/FixedLook.h"
#include "tests/helpers/OpenTrace.h"
#include "tests/helpers/VirtualDisplay.h"
#include "tests/helpers/WaitUntil.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <gtest/gtest.h>
#include <xcb/xproto.h>

TEST(FixedLookTest, FontConfigurationIsTheSystemsWithoutTheUsers) {
    const QByteArray xml = platform::FixedLook::fontConfiguration();
    EXPECT_TRUE(xml.contains("<cachedir>/var/cache/fontconfig</cachedir>"));
    EXPECT_TRUE(xml.contains("<dir>/usr/share/fonts</dir>"));
    for (const char* user : {"~", "prefix=", "50-user.conf", "/home/", "<cachedir prefix"})
        EXPECT_FALSE(xml.contains(user)) << user << "\n" << xml.constData();
    // Every other snippet the system reads is read.
    const QStringList snippets =
        QDir(QStringLiteral("/etc/fonts/conf.d")).entryList({QStringLiteral("[0-9]*.conf")}, QDir::Files);
    for (const QString& name : snippets) {
        if (name != QLatin1String("50-user.conf")) {
            EXPECT_TRUE(xml.contains(("/etc/fonts/conf.d/" + name).toUtf8())) << qPrintable(name);
        }
    }
}

// Compose sequences come from the system's table for the language (the compose input method reads
// ~/.XCompose without one); a language without a table gets none.
TEST(FixedLookTest, ComposeTableIsTheSystemsForTheLanguage) {
    if (!QFileInfo::exists(QStringLiteral("/usr/share/X11/locale/compose.dir")))
        GTEST_SKIP() << "Skipped: the X locale tables are not installed";
    const struct {
        const char* locale;
        const char* file;
    } rows[] = {
        {"en_US.UTF-8", "/usr/share/X11/locale/en_US.UTF-8/Compose"},
        {"C.UTF-8", "/usr/share/X11/locale/en_US.UTF-8/Compose"},
        {"de_DE.UTF-8", "/usr/share/X11/locale/en_US.UTF-8/Compose"},
        {"../../home/u", "/dev/null"},
        {"xx_NOWHERE", "/dev/null"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(platform::FixedLook::composeFile(QString::fromLatin1(row.locale)), QLatin1String(row.file))
            << row.locale;
}

// The window of the cursor test, in a process of its own on the test's display: the fixed look
// applied, one cursor loaded, "RESULT=ready"; then, once the session's XSETTINGS have changed (the
// test changes them) and Qt has had the news, another cursor.
TEST(DISABLED_FixedLookChild, LoadsCursors) {
    ASSERT_EQ(QGuiApplication::platformName(), QLatin1String("xcb"));
    platform::FixedLook::apply();
    // Installed after the fixed look's own filters, so asked before them: it sees every change of
    // the settings, taken or not.
    struct ChangeSpy : QAbstractNativeEventFilter {
        quint32 owner = 0;
        bool seen = false;
        bool nativeEventFilter(const QByteArray& type, void* message, long*) override {
            const auto* event = static_cast<const xcb_generic_event_t*>(message);
            if (type == "xcb_generic_event_t" && (event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY &&
                reinterpret_cast<const xcb_property_notify_event_t*>(event)->window == owner)
                seen = true;
            return false;
        }
    } spy;
    spy.owner = qEnvironmentVariable("QB_XSETTINGS_OWNER").toUInt();
    QCoreApplication::instance()->installNativeEventFilter(&spy);
    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.setCursor(Qt::IBeamCursor);
    std::printf("RESULT=ready\n");
    std::fflush(stdout);
    EXPECT_TRUE(waitUntil([&] { return spy.seen; }));
    QCoreApplication::processEvents();
    window.setCursor(Qt::PointingHandCursor);
    QCoreApplication::instance()->removeNativeEventFilter(&spy);
}

// Regression: the elevated window took its cursor theme from the X server's resources, which any
// program of the session may set, and from the session's XSETTINGS when they changed, which any X
// client may change while the window runs; the X cursor library follows "../" in a theme's name
// out of the system's icon folders, so the window read and parsed cursor files wherever the
// session named. Both names reach into a folder of the test's here: nothing there is opened, and
// the cursors still come from somewhere.
TEST(FixedLookTest, CursorsComeFromTheSystemsFoldersWhateverTheSessionNames) {
#ifndef QB_XSETTINGS_STANDIN
    GTEST_SKIP() << "Skipped: the XSETTINGS stand-in was not built (libx11-dev is missing)";
#else
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Skipped: strace and Xvfb are needed";
    QTemporaryDir fixture;
    ASSERT_TRUE(fixture.isValid());
    const QString planted = fixture.path() + QStringLiteral("/planted");
    // A theme's name is a folder below each of XCURSOR_PATH's (three levels deep, as the fixed
    // look's are).
    const auto escaping = [&](const char* theme) {
        return QStringLiteral("../../..") + planted + '/' + theme;
    };
    VirtualDisplay display;
    ASSERT_TRUE(display.start()) << "Xvfb did not start";

    QProcess session;
    QProcessEnvironment sessionEnvironment = QProcessEnvironment::systemEnvironment();
    sessionEnvironment.insert(QStringLiteral("DISPLAY"), display.name);
    session.setProcessEnvironment(sessionEnvironment);
    session.start(QStringLiteral(QB_XSETTINGS_STANDIN), QStringList());
    const auto answer = [](QProcess& process, const QByteArray& command) {
        process.write(command + '\n');
        QByteArray line;
        waitUntil([&] {
            process.waitForReadyRead(100);
            line = process.readLine().trimmed();
            return !line.isEmpty() || process.state() == QProcess::NotRunning;
        });
        return line;
    };
    ASSERT_EQ(answer(session, "resources Xcursor.theme: " + escaping("resources").toUtf8()), "done");
    const QByteArray owned = answer(session, "setting Gtk/CursorThemeName default");
    ASSERT_TRUE(owned.startsWith("done ")) << owned.constData();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : {std::pair<const char*, QString>{"DISPLAY", display.name},
                                      {"QT_QPA_PLATFORM", QStringLiteral("xcb")},
                                      {"QT_XCB_GL_INTEGRATION", QStringLiteral("none")},
                                      {"XCURSOR_PATH", QStringLiteral("/usr/share/icons:/usr/share/pixmaps")},
                                      {"QB_XSETTINGS_OWNER", QString::fromLatin1(owned.mid(5))}})
        environment.insert(QString::fromLatin1(name), value);
    ASSERT_TRUE(VirtualDisplay::addSuppressions(fixture.path(), &environment));
    // The leak sanitizer cannot work under strace; the child's own checks still decide its end.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(" detect_leaks=0"));
    const QString record = fixture.filePath(QStringLiteral("child.trace"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(strace,
                OpenTrace::arguments(record) +
                    QStringList{QCoreApplication::applicationFilePath(),
                                QStringLiteral("--gtest_also_run_disabled_tests"),
                                QStringLiteral("--gtest_filter=DISABLED_FixedLookChild.LoadsCursors")});
    QByteArray output;
    ASSERT_TRUE(waitUntil([&] {
        output += child.readAllStandardOutput();
        return output.contains("RESULT=ready") || child.state() == QProcess::NotRunning;
    }));
    ASSERT_TRUE(output.contains("RESULT=ready")) << output.constData();
    EXPECT_TRUE(
        answer(session, "setting Gtk/CursorThemeName " + escaping("xsettings").toUtf8()).startsWith("done"));
    ASSERT_TRUE(child.waitForFinished(kPatienceMs));
    EXPECT_EQ(child.exitCode(), 0) << (output + child.readAllStandardOutput()).constData();
    session.closeWriteChannel();
    EXPECT_TRUE(session.waitForFinished(kPatienceMs));

    OpenTrace trace;
    ASSERT_TRUE(trace.read(record));
    QStringList stray;
    int cursors = 0;
    for (const OpenTrace::Open& open : trace.opens()) {
        if (open.path.contains(planted))
            stray << open.path;
        cursors += open.path.contains(QLatin1String("/cursors/"));
    }
    EXPECT_TRUE(stray.isEmpty()) << qPrintable(stray.join(QLatin1Char('\n')));
    EXPECT_GT(cursors, 0) << "the cursors are looked for in the system's folders";
#endif
}
