// The session environment an elevated instance takes from its companion: only the session's own
// variables travel, never one that names code to load or programs to find.

#include "app/instances/SessionEnvironment.h"

#include "tests/helpers/ScopedEnv.h"

#include <gtest/gtest.h>

TEST(SessionEnvironmentTest, OnlyTheSessionsVariablesAreHandedOverAndTaken) {
    struct Row {
        const char* name;
        bool session;
    } rows[] = {
        {"HOME", true},
        {"DISPLAY", true},
        {"WAYLAND_DISPLAY", true},
        {"XAUTHORITY", true},
        {"DBUS_SESSION_BUS_ADDRESS", true},
        {"QT_QPA_PLATFORM", true},
        {"LANG", true},
        {"LANGUAGE", true},
        {"LC_ALL", true},
        {"LC_TIME", true},
        {"XDG_RUNTIME_DIR", true},
        {"XDG_DATA_DIRS", true},
        {"LD_PRELOAD", false},
        {"LD_LIBRARY_PATH", false},
        {"QT_PLUGIN_PATH", false},
        {"QT_QPA_PLATFORM_PLUGIN_PATH", false},
        {"GTK_PATH", false},
        {"PATH", false},
        {"SUDO_UID", false},
        {"PKEXEC_UID", false},
        {"HOMEX", false},
        {"XDG_", false},
        {"home", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SessionEnvironment::isSessionVariable(QString::fromLatin1(row.name)), row.session)
            << row.name;

    const ScopedEnv display("DISPLAY", ":61");
    const ScopedEnv preload("LD_PRELOAD", "/tmp/evil.so");
    const QStringList handed = SessionEnvironment::toHandOver();
    EXPECT_TRUE(handed.contains(QStringLiteral("DISPLAY=:61")));
    EXPECT_FALSE(handed.filter(QStringLiteral("LD_PRELOAD")).size());

    const ScopedEnv lang("LANG", "C");
    const ScopedEnv path("PATH", "/usr/bin:/bin");
    EXPECT_EQ(SessionEnvironment::apply({QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("PATH=/tmp/evil"),
                                         QStringLiteral("LD_PRELOAD=/tmp/other.so"), QStringLiteral("=x"),
                                         QStringLiteral("DISPLAY"), QStringLiteral("DISPLAY=:9=a"),
                                         QStringLiteral("XAUTHORITY=/a") + QChar(0) + QStringLiteral("/b")}),
              2);
    EXPECT_EQ(qgetenv("LANG"), QByteArray("de_DE.UTF-8"));
    EXPECT_EQ(qgetenv("DISPLAY"), QByteArray(":9=a")) << "a value may hold \"=\"";
    EXPECT_EQ(qgetenv("PATH"), QByteArray("/usr/bin:/bin"));
    EXPECT_EQ(qgetenv("LD_PRELOAD"), QByteArray("/tmp/evil.so"));
}
