/*
 * Exercises the registry layer against a scratch root: SetUp points setRegistryRoot at a fresh
 * temporary folder, so keys written by one test never reach another. The tests check that key
 * paths and value names match without regard to case, that subkeys enumerate in name order with
 * same-named keys merged, that a tree deletion removes nested keys, and that a hive written by
 * hand as INI-style text is read, with a malformed line not stopping the read.
 */
#include "platform/Registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { setRegistryRoot(dir.path()); }
    QTemporaryDir dir;
};

// Asks for index 0, 1, 2 and so on with a size of 260 until the call stops returning
// ERROR_SUCCESS, so a name too long for 260 would also end the list early.
QStringList subkeys(HKEY key) {
    QStringList names;
    QString name;
    for (DWORD i = 0; regEnumKeyEx(key, i, &name, 260) == ERROR_SUCCESS; ++i)
        names.append(name);
    return names;
}

} // namespace

TEST_F(RegistryTest, KeysAndValuesCompareWithoutCase) {
    ASSERT_EQ(regSetValue(HKEY_LOCAL_MACHINE, "Software\\Classes\\.Txt\\PersistentHandler", "", "{x}"),
              ERROR_SUCCESS);
    // The same path in different case reaches the key made above, so the value Extra lands beside
    // the default value.
    ASSERT_EQ(regSetValue(HKEY_LOCAL_MACHINE, "software\\classes\\.txt\\persistenthandler", "Extra", "1"),
              ERROR_SUCCESS);
    HKEY key = nullptr;
    ASSERT_EQ(regOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\CLASSES\\.TXT\\PersistentHandler", KEY_READ, &key),
              ERROR_SUCCESS);
    QString value;
    EXPECT_EQ(regQueryValueEx(key, "", &value, 260), ERROR_SUCCESS);
    EXPECT_EQ(value, "{x}");
    EXPECT_EQ(regQueryValueEx(key, "EXTRA", &value, 260), ERROR_SUCCESS);
    EXPECT_EQ(value, "1");
    EXPECT_EQ(regQueryValueEx(key, "missing", &value, 260), ERROR_FILE_NOT_FOUND);
    // A size of 6 is too small for "{x}", so the call reports ERROR_MORE_DATA.
    EXPECT_EQ(regQueryValueEx(key, "", &value, 6), ERROR_MORE_DATA);
    EXPECT_EQ(regCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(regOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Other", KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    // The path exists only under HKEY_LOCAL_MACHINE; each root key has its own hive, so
    // HKEY_CURRENT_USER does not see it.
    EXPECT_EQ(regOpenKeyEx(HKEY_CURRENT_USER, "Software\\Classes", KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, SubkeysEnumerateOnceInNameOrder) {
    // beta and BETA name one key, and gamma\deep\er creates gamma and deep on the way, so Root
    // ends with three subkeys.
    for (const char* path : {"Root\\beta\\x", "Root\\Alpha", "Root\\BETA\\y", "Root\\gamma\\deep\\er"})
        ASSERT_EQ(regSetValue(HKEY_LOCAL_MACHINE, path, "", "v"), ERROR_SUCCESS);
    HKEY root = nullptr;
    ASSERT_EQ(regOpenKeyEx(HKEY_LOCAL_MACHINE, "Root", KEY_READ, &root), ERROR_SUCCESS);
    EXPECT_EQ(subkeys(root), QStringList({"Alpha", "beta", "gamma"}));
    QString name;
    // Index 0 is Alpha, whose name a size of 5 cannot hold.
    EXPECT_EQ(regEnumKeyEx(root, 0, &name, 5), ERROR_MORE_DATA);
    // Index 3 is one past the three subkeys.
    EXPECT_EQ(regEnumKeyEx(root, 3, &name, 260), ERROR_NO_MORE_ITEMS);
    HKEY gamma = nullptr;
    ASSERT_EQ(regOpenKeyEx(root, "gamma", KEY_READ, &gamma), ERROR_SUCCESS);
    EXPECT_EQ(subkeys(gamma), QStringList({"deep"}));
    regCloseKey(gamma);
    regCloseKey(root);

    // Beta matches beta despite the case, and both its children x and y go with it.
    ASSERT_EQ(regDeleteTree(HKEY_LOCAL_MACHINE, "Root\\Beta"), ERROR_SUCCESS);
    ASSERT_EQ(regOpenKeyEx(HKEY_LOCAL_MACHINE, "Root", KEY_READ, &root), ERROR_SUCCESS);
    EXPECT_EQ(subkeys(root), QStringList({"Alpha", "gamma"}));
    regCloseKey(root);
}

TEST_F(RegistryTest, HiveFileIsReadAsWritten) {
    // The hive for HKEY_LOCAL_MACHINE is this file in the root folder; written before any call, it
    // is what the open below reads.
    QFile hive(dir.filePath("HKEY_LOCAL_MACHINE.ini"));
    ASSERT_TRUE(hive.open(QIODevice::WriteOnly));
    hive.write("[Software\\Classes\\.pdf]\n@=AcroExch.Document\nContent Type=application/pdf\nbroken line\n");
    hive.close();
    HKEY key = nullptr;
    ASSERT_EQ(regOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Classes\\.pdf", KEY_READ, &key), ERROR_SUCCESS);
    QString value;
    EXPECT_EQ(regQueryValueEx(key, "content type", &value, 260), ERROR_SUCCESS);
    EXPECT_EQ(value, "application/pdf");
    regCloseKey(key);
    // A value with a line break is refused with ERROR_INVALID_PARAMETER.
    EXPECT_EQ(regSetValue(HKEY_LOCAL_MACHINE, "Bad", "", "two\nlines"), ERROR_INVALID_PARAMETER);
}
