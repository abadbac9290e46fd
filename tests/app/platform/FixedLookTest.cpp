// The elevated instance's font configuration: the system's snippets and folders, never one that
// reads a user's configuration, fonts or cache.

#include "platform/shell/FixedLook.h"

#include <QDir>
#include <gtest/gtest.h>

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
