/*
 * Checks the WinUtils helpers as they behave on Linux: bit masks and single-bit operations, and
 * facts about the process and system taken from user ids and /proc/self/exe. Also checks that the
 * scoped owners of a file, a volume handle, a descriptor and a memory block release what they hold
 * when they go out of scope.
 */
#include "engine/common/WinUtils.h"
#include "engine/common/GlobalMemory.h"
#include "engine/common/ScopedFileRemover.h"
#include "engine/common/ScopedHandle.h"
#include "engine/common/VolumeHandle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

TEST(WinUtilsTest, BitOperations) {
    struct MaskCase {
        int n;
        std::uint32_t mask;
    };
    // lowBitsMask(n) has its low n bits set, for example 3 gives 7. The cases cover both ends, 0
    // and 32.
    for (const MaskCase& c : {MaskCase{0, 0u}, MaskCase{1, 1u}, MaskCase{3, 7u}, MaskCase{31, 0x7FFFFFFFu},
                              MaskCase{32, 0xFFFFFFFFu}})
        EXPECT_EQ(WinUtils::lowBitsMask(c.n), c.mask) << c.n;

    EXPECT_EQ(WinUtils::countBits(0), 0);
    EXPECT_EQ(WinUtils::countBits(0xFFFFFFFFu), 32);
    EXPECT_EQ(WinUtils::countBits(0x80000001u), 2);
    EXPECT_EQ(WinUtils::testBit(0x80000000u, 31), 1);
    EXPECT_EQ(WinUtils::testBit(0x2u, 33), 1); // taken modulo 32
    EXPECT_EQ(WinUtils::testBit(0x2u, 0), 0);
    EXPECT_EQ(WinUtils::setBit(0x1u, 4, true), 0x11u);
    EXPECT_EQ(WinUtils::setBit(0x11u, 4, false), 0x11u); // never clears
    // The bit number wraps as well: 35 mod 32 = 3, so bit 3 is set, giving 0x8.
    EXPECT_EQ(WinUtils::setBit(0u, 35, true), 0x8u);
}

TEST(WinUtilsTest, ProcessAndSystemFacts) {
    // Admin for the process means an effective uid of 0. The user check is asserted only when the
    // real uid is 0.
    EXPECT_EQ(WinUtils::isProcessAdmin(), ::geteuid() == 0);
    if (::getuid() == 0) {
        EXPECT_TRUE(WinUtils::isUserAdmin());
    }
    EXPECT_TRUE(WinUtils::isVistaOrLater());
    EXPECT_FALSE(WinUtils::isWow64());
    int major = 0;
    int minor = -1;
    WinUtils::osVersion(major, minor);
    EXPECT_GE(major, 3);
    EXPECT_GE(minor, 0);

    const QString dir = WinUtils::applicationDirectory();
    EXPECT_TRUE(QFileInfo(dir).isDir()) << dir.toStdString();
    // section(0, -2) drops the last component of the resolved executable path, leaving its folder.
    EXPECT_EQ(
        dir,
        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2));

    const QDateTime built = WinUtils::buildDateTime();
    EXPECT_TRUE(built.isValid());
    EXPECT_GE(built.date().year(), 2024);
    // The build time is kept to whole seconds, so its milliseconds are zero.
    EXPECT_EQ(built.time().msec(), 0);
}

TEST(WinUtilsTest, ScopedOwnersReleaseWhatTheyHold) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/converted.txt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    { ScopedFileRemover remover(path); }
    EXPECT_FALSE(QFile::exists(path));
    { ScopedFileRemover empty; } // nothing to remove

    {
        VolumeHandle volume(dir.path());
        EXPECT_TRUE(volume.isValid());
        volume.close();
        EXPECT_FALSE(volume.isValid());
        VolumeHandle missing(dir.path() + QStringLiteral("/none"));
        EXPECT_FALSE(missing.isValid());
    }

    // The pipe supplies a real descriptor for ScopedHandle; the test closes the write end itself.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    { ScopedHandle handle(fds[0]); }
    EXPECT_EQ(::close(fds[0]), -1); // already closed by the owner
    ::close(fds[1]);

    // The last of the 16 bytes reads 0. After release() the old owner is null, so only newOwner
    // frees the block.
    GlobalMemory memory(GlobalMemory::allocate(16));
    ASSERT_FALSE(memory.isNull());
    char* bytes = static_cast<char*>(memory.lock());
    EXPECT_EQ(bytes[15], 0);
    memory.unlock();
    void* taken = memory.release();
    EXPECT_TRUE(memory.isNull());
    GlobalMemory newOwner(taken); // frees it
}
