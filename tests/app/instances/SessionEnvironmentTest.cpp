// The session environment an elevated instance takes from its companion: only what the display and
// the session need travels, never a value that names code to load, programs or files to read, or a
// display that listens on the network.

#include "app/instances/SessionEnvironment.h"

#include "tests/helpers/ScopedEnv.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>
#include <vector>

TEST(SessionEnvironmentTest, OnlyTheSessionsVariablesAreHandedOverAndTaken) {
    QTemporaryDir fixture;
    const QString privateFolder = fixture.filePath(QStringLiteral("runtime"));
    const QString openFolder = fixture.filePath(QStringLiteral("open"));
    ASSERT_TRUE(QDir().mkpath(privateFolder) && QDir().mkpath(openFolder));
    QFile::setPermissions(privateFolder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(openFolder, QFileDevice::Permissions(0x7755));

    struct Row {
        const char* name;
        QString value;
        bool taken;
    } rows[] = {
        {"DISPLAY", QStringLiteral(":0"), true},
        {"DISPLAY", QString(), false},
        {"WAYLAND_DISPLAY", QStringLiteral("wayland-0"), true},
        {"DBUS_SESSION_BUS_ADDRESS", QStringLiteral("unix:path=/run/user/1000/bus"), true},
        {"DBUS_SESSION_BUS_ADDRESS", QStringLiteral("unix:abstract=/tmp/dbus-x,guid=1;unix:path=/b"), true},
        {"DBUS_SESSION_BUS_ADDRESS", QStringLiteral("unixexec:path=/home/u/evil"), false},
        {"DBUS_SESSION_BUS_ADDRESS", QStringLiteral("unix:path=/b;autolaunch:"), false},
        {"DBUS_SESSION_BUS_ADDRESS", QStringLiteral("tcp:host=example.org,port=1"), false},
        {"XAUTHORITY", QStringLiteral("/home/u/.Xauthority"), true},
        {"QT_QPA_PLATFORM", QStringLiteral("xcb"), true},
        {"QT_QPA_PLATFORM", QStringLiteral("wayland"), true},
        {"QT_QPA_PLATFORM", QStringLiteral("vnc:port=5977"), false},
        {"QT_QPA_PLATFORM", QStringLiteral("xcb:nomousegrab"), false},
        {"QT_QPA_PLATFORM", QStringLiteral("wayland;xcb"), false},
        {"QT_QPA_PLATFORM", QStringLiteral("offscreen"), false},
        {"QT_QPA_PLATFORM", QStringLiteral("XCB"), false},
        {"XDG_RUNTIME_DIR", privateFolder, true},
        {"XDG_RUNTIME_DIR", openFolder, false},
        {"XDG_RUNTIME_DIR", fixture.filePath(QStringLiteral("missing")), false},
        {"XDG_SESSION_TYPE", QStringLiteral("x11"), true},
        // The desktop's name chooses a platform theme (GTK's loads modules): the look is fixed.
        {"XDG_CURRENT_DESKTOP", QStringLiteral("ubuntu:GNOME"), false},
        {"XDG_SESSION_DESKTOP", QStringLiteral("gnome"), false},
        {"DESKTOP_SESSION", QStringLiteral("gnome"), false},
        {"LANG", QStringLiteral("de_DE.UTF-8"), true},
        {"LANGUAGE", QStringLiteral("de:en"), true},
        {"LC_ALL", QStringLiteral("C"), true},
        {"LC_MESSAGES", QStringLiteral("sr_RS@latin"), true},
        {"LC_TIME", QStringLiteral("/home/u/evil-locale"), false},
        {"LANG", QStringLiteral("../../home/u/evil"), false},
        {"XDG_DATA_DIRS", QStringLiteral("/home/u/share:/usr/share"), false},
        {"XDG_CONFIG_DIRS", QStringLiteral("/home/u/etc"), false},
        {"XDG_DATA_HOME", QStringLiteral("/root/.local/share"), false},
        {"XDG_CONFIG_HOME", QStringLiteral("/home/u/.config"), false},
        {"HOME", QStringLiteral("/root"), false},
        {"LD_PRELOAD", QStringLiteral("/tmp/evil.so"), false},
        {"LD_LIBRARY_PATH", QStringLiteral("/tmp"), false},
        {"QT_PLUGIN_PATH", QStringLiteral("/tmp"), false},
        {"QT_QPA_PLATFORM_PLUGIN_PATH", QStringLiteral("/tmp"), false},
        {"QT_QPA_PLATFORMTHEME", QStringLiteral("gtk3"), false},
        {"QT_QPA_FONTDIR", QStringLiteral("/home/u/fonts"), false},
        {"QT_STYLE_OVERRIDE", QStringLiteral("fusion"), false},
        {"FONTCONFIG_FILE", QStringLiteral("/home/u/fonts.conf"), false},
        {"GTK_THEME", QStringLiteral("Adwaita"), false},
        {"XCURSOR_PATH", QStringLiteral("/home/u/cursors"), false},
        {"ICEAUTHORITY", QStringLiteral("/home/u/.ICEauthority"), false},
        {"PATH", QStringLiteral("/tmp"), false},
        {"LOCPATH", QStringLiteral("/tmp"), false},
        {"SUDO_UID", QStringLiteral("0"), false},
        {"PKEXEC_UID", QStringLiteral("0"), false},
        {"LC_", QStringLiteral("C"), false},
        {"lang", QStringLiteral("C"), false},
        {"DISPLAY", QStringLiteral(":0") + QChar(0) + QStringLiteral("x"), false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SessionEnvironment::takes(QString::fromLatin1(row.name), row.value), row.taken)
            << row.name << "=" << qPrintable(row.value);

    const ScopedEnv display("DISPLAY", ":61");
    const ScopedEnv platform("QT_QPA_PLATFORM", "vnc:port=5977");
    const ScopedEnv preload("LD_PRELOAD", "/tmp/evil.so");
    // A session that names no X authority file hands over Xlib's default in the home folder, so
    // that the elevated instance never looks into the home folder for it.
    const ScopedEnv home("HOME", QFile::encodeName(fixture.path()));
    const ScopedEnv authority("XAUTHORITY", QByteArray());
    QFile(fixture.filePath(QStringLiteral(".Xauthority"))).open(QIODevice::WriteOnly);
    const QStringList handed = SessionEnvironment::toHandOver();
    EXPECT_TRUE(handed.contains(QStringLiteral("DISPLAY=:61")));
    EXPECT_TRUE(
        handed.contains(QStringLiteral("XAUTHORITY=") + fixture.filePath(QStringLiteral(".Xauthority"))))
        << qPrintable(handed.join(QLatin1Char(' ')));
    EXPECT_TRUE(handed.filter(QStringLiteral("LD_PRELOAD")).isEmpty());
    EXPECT_TRUE(handed.filter(QStringLiteral("QT_QPA_PLATFORM")).isEmpty());

    const ScopedEnv lang("LANG", "C");
    const ScopedEnv path("PATH", "/usr/bin:/bin");
    EXPECT_EQ(SessionEnvironment::apply({QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("PATH=/tmp/evil"),
                                         QStringLiteral("LD_PRELOAD=/tmp/other.so"), QStringLiteral("=x"),
                                         QStringLiteral("DISPLAY"), QStringLiteral("DISPLAY=:9=a"),
                                         QStringLiteral("QT_QPA_PLATFORM=xcb:nomousegrab")}),
              2);
    EXPECT_EQ(qgetenv("LANG"), QByteArray("de_DE.UTF-8"));
    EXPECT_EQ(qgetenv("DISPLAY"), QByteArray(":9=a")) << "a value may hold \"=\"";
    EXPECT_EQ(qgetenv("PATH"), QByteArray("/usr/bin:/bin"));
    EXPECT_EQ(qgetenv("LD_PRELOAD"), QByteArray("/tmp/evil.so"));
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray("vnc:port=5977")) << "left as it was";
}

// The X authority file is read through a descriptor of the user's own file, taken when it is
// handed over: another user's file, a link to one or a folder is refused, and a link put in place
// of the file later changes nothing.
TEST(SessionEnvironmentTest, AuthorityFileOnlyTheUsersOwn) {
    QTemporaryDir fixture;
    const QString own = fixture.filePath(QStringLiteral("own"));
    const QString foreign = fixture.filePath(QStringLiteral("foreign"));
    for (const QString& name : {own, foreign}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
    }
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    }
    const QString link = fixture.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(own, link));

    const ScopedEnv authority("XAUTHORITY", "/unchanged");
    const struct {
        QString value;
        bool taken;
    } rows[] = {
        {link, false},
        {fixture.path(), false},
        {fixture.filePath(QStringLiteral("missing")), false},
        {own, true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(SessionEnvironment::apply({QStringLiteral("XAUTHORITY=") + row.value}), row.taken ? 1 : 0)
            << qPrintable(row.value);
    if (root) {
        EXPECT_EQ(SessionEnvironment::apply({QStringLiteral("XAUTHORITY=") + foreign}), 0);
    }

    const QString pinned = qEnvironmentVariable("XAUTHORITY");
    EXPECT_TRUE(pinned.startsWith(QStringLiteral("/proc/self/fd/"))) << qPrintable(pinned);
    ASSERT_TRUE(QFile::remove(own));
    ASSERT_TRUE(QFile::link(foreign, own));
    QFile read(pinned);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), own.toUtf8());
}

// What pkexec or sudo left is cleared before the companion's session is taken: sudo keeps the
// desktop's name and other variables of the user's; only the launcher's own (the search path,
// the invoking user, the temporary folder, a time zone by name) and what the session may hand
// over stay, the latter checked as a hand-over is.
TEST(SessionEnvironmentTest, WhatTheLauncherLeftIsClearedButItsOwn) {
    const struct {
        const char* name;
        QByteArray value;
        bool kept;
    } rows[] = {
        {"PATH", "/usr/sbin:/usr/bin", true},
        {"SUDO_UID", "1000", true},
        {"PKEXEC_UID", "1000", true},
        {"TMPDIR", "/tmp", true},
        {"TZ", "Europe/Berlin", true},
        {"TZ", "UTC", true},
        {"TZ", ":../../home/u/zone", false},
        {"TZ", "Europe/../../../home/u/zone", false},
        {"TZ", "/home/u/zone", false},
        {"TZ", ":/home/u/zone", false},
        {"DISPLAY", ":0", true},
        {"LANG", "de_DE.UTF-8", true},
        {"LANG", "../../home/u/locale", false},
        {"XDG_CURRENT_DESKTOP", "GNOME", false},
        {"DESKTOP_SESSION", "gnome", false},
        {"QT_QPA_PLATFORMTHEME", "gtk3", false},
        {"GTK_MODULES", "/home/u/evil.so", false},
        {"LD_PRELOAD", "/home/u/evil.so", false},
        {"LS_COLORS", "di=01;34", false},
        {"QB_PLANTED", "1", false},
    };
    // The test program's own environment comes back whole afterwards.
    struct Restorer {
        QProcessEnvironment saved = QProcessEnvironment::systemEnvironment();
        ~Restorer() {
            ::clearenv();
            for (const QString& name : saved.keys())
                qputenv(name.toLocal8Bit().constData(), saved.value(name).toLocal8Bit());
        }
    } restorer;
    std::vector<std::unique_ptr<ScopedEnv>> planted;
    for (const auto& row : rows) {
        planted.push_back(std::make_unique<ScopedEnv>(row.name, row.value));
        SessionEnvironment::keepOnlySession();
        EXPECT_EQ(qgetenv(row.name) == row.value, row.kept) << row.name << "=" << row.value.constData();
    }
}
