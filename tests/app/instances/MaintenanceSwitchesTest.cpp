/*
 * Tests the maintenance switches with a FakeStartupEnvironment that records the task and
 * folder-verb calls and can be made to fail, and with Settings pointed at a throwaway file. One
 * table covers switch order, the need for elevation, failure codes and exact matching. The other
 * test builds a German translation and checks that the folder verb is named with it only during
 * the call.
 */
#include "InstanceFixture.h"

#include "app/MaintenanceSwitches.h"
#include "settings/Settings.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class MaintenanceSwitchesTest : public ::testing::Test {
protected:
    // Each test gets its own settings.ini in a temporary folder, so setting Language never touches
    // the user's settings; the release in TearDown drops the instance before the folder goes.
    void SetUp() override { Settings::instance(folder.filePath(QStringLiteral("settings.ini"))); }
    void TearDown() override { Settings::release(); }

    QTemporaryDir folder;
};

} // namespace

// The first switch present in the fixed order is acted on; without elevation the process ends
// with 5; a change that fails ends with 2, never with the 0 of success. Switches are exact.
TEST_F(MaintenanceSwitchesTest, SwitchesActInOrderAndReturnTheirCode) {
    // The first two rows show the order: -enable-skip-uac wins over an earlier -disable-skip-uac,
    // and a skip-uac switch wins over a shell-integration one.
    const struct {
        QStringList arguments;
        bool elevated;
        bool fails;
        // nullopt means no switch was recognized, so the normal start goes on.
        std::optional<int> code;
        QStringList calls;
    } rows[] = {
        {{"q", "-disable-skip-uac", "-enable-skip-uac"}, true, false, 0, {"createTask"}},
        {{"q", "-disable-shell-integration", "-disable-skip-uac"}, true, false, 0, {"deleteTask"}},
        {{"q", "-enable-shell-integration"}, true, false, 0, {"setContextMenu on"}},
        {{"q", "-disable-shell-integration"}, true, false, 0, {"setContextMenu off"}},
        {{"q", "-enable-skip-uac"}, false, false, 5, {}},
        {{"q", "-disable-shell-integration"}, false, false, 5, {}},
        {{"q", "-enable-skip-uac"}, true, true, 2, {"createTask"}},
        {{"q", "-disable-skip-uac"}, true, true, 2, {"deleteTask"}},
        {{"q", "-enable-shell-integration"}, true, true, 2, {"setContextMenu on"}},
        {{"q", "-Enable-Skip-UAC", "-path", "/srv"}, true, false, std::nullopt, {}},
        {{"q"}, true, false, std::nullopt, {}},
    };
    for (const auto& row : rows) {
        FakeStartupEnvironment machine;
        machine.elevated = row.elevated;
        // throwOnTask makes createTask and deleteTask throw, and contextMenuChanges false makes
        // setContextMenu report failure; the failing rows must end with 2.
        machine.throwOnTask = row.fails;
        machine.contextMenuChanges = !row.fails;
        const QString name = row.arguments.join(QLatin1Char(' '));
        EXPECT_EQ(processMaintenanceArguments(row.arguments), row.code) << qPrintable(name);
        EXPECT_EQ(machine.calls, row.calls) << qPrintable(name);
    }
}

// The elevated copy that writes the folder verb has no window and loaded no translation; the
// verb must still be named in the user's language, and the copy leaves no translator behind.
TEST_F(MaintenanceSwitchesTest, FolderVerbNamedInUsersLanguage) {
    const QString ts = folder.filePath(QStringLiteral("de.ts"));
    QFile source(ts);
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de\">\n"
        "<context><name>OptionsDialog</name><message><source>Search with %1...</source>"
        "<translation>Mit %1 suchen...</translation></message></context>\n</TS>\n");
    source.close();
    // lrelease compiles the one-message source into de.qm beside it, in the folder that
    // translationsFolder will return.
    const QString lrelease = QStandardPaths::findExecutable(QStringLiteral("lrelease"));
    ASSERT_FALSE(lrelease.isEmpty());
    ASSERT_EQ(QProcess::execute(lrelease, {QStringLiteral("-silent"), ts, QStringLiteral("-qm"),
                                           folder.filePath(QStringLiteral("de.qm"))}),
              0);
    Settings::instance()->setValue(Language, QStringLiteral("de"));

    FakeStartupEnvironment machine;
    machine.elevated = true;
    machine.languages = folder.path();
    EXPECT_EQ(processMaintenanceArguments({"q", "-enable-shell-integration"}), 0);
    // verbName is captured inside setContextMenu, so it shows the translation in force during the
    // call; the next check shows that none is left after it.
    EXPECT_EQ(machine.verbName, QStringLiteral("Mit Quillonbeck suchen..."));
    EXPECT_EQ(QCoreApplication::translate("OptionsDialog", "Search with %1..."),
              QStringLiteral("Search with %1..."));
}
