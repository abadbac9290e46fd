// The elevated instance's font configuration: the system's snippets and folders, never one that
// reads a user's configuration, fonts or cache.

#include "platform/shell/FixedLook.h"

#include <QDir>
#include <QFileInfo>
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
