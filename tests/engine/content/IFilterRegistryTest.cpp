/*
 * Tests getInstalledIFilters against a registry that SetUp points at an empty temporary directory.
 * The helpers set, extension and handler fill that registry with the chain the lookup follows: an
 * extension's PersistentHandler, that handler's IFilter add-in, the filter's name, and its
 * InprocServer32 key. Each test compares the returned records, and the debug lines that
 * captureDebugOutput(true) hands back, with what is expected.
 */
#include "engine/content/IFilterRegistry.h"
#include "platform/DebugOutput.h"
#include "platform/IFilter.h"
#include "platform/Registry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const QString kClasses = QStringLiteral("Software\\Classes\\");

class IFilterRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        setRegistryRoot(dir.path());
        captureDebugOutput(true);
    }
    void TearDown() override { captureDebugOutput(false); }

    // Writes the unnamed default value of a key under HKEY_LOCAL_MACHINE\Software\Classes. On
    // failure ASSERT_EQ returns only from this void helper, so the test records the failure but
    // goes on.
    static void set(const QString& key, const QString& value) {
        ASSERT_EQ(regSetValue(HKEY_LOCAL_MACHINE, kClasses + key, QString(), value), ERROR_SUCCESS);
    }
    static void extension(const QString& name, const QString& handler) {
        set(name + "\\PersistentHandler", handler);
    }
    // A complete filter registration; without `server` the InprocServer32 key is missing.
    static void handler(const QString& handler, const QString& filter, const QString& name,
                        bool server = true) {
        set("CLSID\\" + handler + "\\PersistentAddinsRegistered\\" + IID_IFilter, filter);
        set("CLSID\\" + filter, name);
        if (server)
            set("CLSID\\" + filter + "\\InprocServer32", "x.dll");
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(IFilterRegistryTest, OneRecordPerHandlerWithExtensionsAsRegistered) {
    extension(".doc", "{AAAA-1}");
    // This handler CLSID differs from the registered one only in letter case, yet .dot joins .doc
    // under {F1}, so CLSIDs are matched regardless of case.
    extension(".dot", "{aaaa-1}");
    extension(".TXT", "{cccc-1}");
    extension("txtfile", "{cccc-1}"); // not an extension
    extension(".none", "");
    handler("{aaaa-1}", "{F1}", "Office filter");
    handler("{cccc-1}", "{F2}", "Text filter");
    // Extensions come back without their dot and in their registered case (TXT). A key without a
    // leading dot and an empty handler value add nothing and print nothing.
    const std::list<IFilterInfo> expected{{"{F1}", "Office filter", {"doc", "dot"}},
                                          {"{F2}", "Text filter", {"TXT"}}};
    EXPECT_EQ(getInstalledIFilters(), expected);
    EXPECT_TRUE(captureDebugOutput(true).isEmpty());
}

TEST_F(IFilterRegistryTest, BrokenRegistrationsAreLeftOut) {
    extension(".a", "{h-empty}");
    set("CLSID\\{h-empty}\\PersistentAddinsRegistered\\" + IID_IFilter, "");
    extension(".b", "{h-noserver}");
    handler("{h-noserver}", "{F3}", "No server", false);
    extension(".c", "{h-unregistered}");
    extension(".d", "{h-good}");
    handler("{h-good}", "{F4}", "Good");
    const std::list<IFilterInfo> expected{{"{F4}", "Good", {"d"}}};
    EXPECT_EQ(getInstalledIFilters(), expected);
    // The empty filter value is silent; the missing server and the missing add-in key are not.
    EXPECT_EQ(captureDebugOutput(true),
              QStringList({"RegOpenKeyEx failed, error 2\n", "RegOpenKeyEx failed, error 2\n"}));
}

TEST_F(IFilterRegistryTest, EmptyOrMissingRegistryGivesNoFilters) {
    EXPECT_TRUE(getInstalledIFilters().empty());
    EXPECT_EQ(captureDebugOutput(true), QStringList({"RegOpenKeyEx failed, error 2\n"}));
    set("", "");
    EXPECT_TRUE(getInstalledIFilters().empty());
}

TEST_F(IFilterRegistryTest, BuiltInHandlersAreListed) {
    ASSERT_TRUE(registerBuiltInIFilters());
    // A second registration over the first must also succeed. The extensions of all records are
    // merged and sorted, because only the set of extensions is checked, not the order of the
    // records.
    ASSERT_TRUE(registerBuiltInIFilters());
    QStringList extensions;
    for (const IFilterInfo& info : getInstalledIFilters())
        extensions += info.extensions;
    extensions.sort();
    EXPECT_EQ(extensions,
              QStringList({"csv", "docx", "log", "odp", "ods", "odt", "pptx", "text", "txt", "xlsx"}));
}
