/*
 * Checks the volume queries of NTFSUtils against scripted volumes. The fixture mounts one volume
 * per table row, each with its own file system name, drive type and substitution flag, and gives
 * them serial numbers counting up from 100. The first test compares every query with its row, and
 * it checks that ntfsDrives returns exactly the rows marked indexed. Other tests cover an unknown
 * path and the mapping of paths to file reference numbers through a scripted file table. The last
 * test does the same mapping on real files in a temporary directory, including that a rename keeps
 * the number.
 */
#include "engine/index/NTFSUtils.h"

#include "platform/ScriptableVolume.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::ScriptableVolume;

namespace {

// indexed is whether the volume is expected in ntfsDrives, while the other fields configure the
// scripted volume.
struct VolumeCase {
    const char* mountPoint;
    const char* fileSystem;
    DWORD driveType;
    bool substituted;
    bool indexed;
};

// Each row that is not indexed fails one rule: remote drive type, substitution, or a file system
// other than NTFS. The removable row's lowercase "ntfs" shows that the file system name is matched
// without regard to case.
const VolumeCase kVolumes[] = {
    {"/vol/local", "NTFS", DRIVE_FIXED, false, true},
    {"/vol/usb", "ntfs", DRIVE_REMOVABLE, false, true}, // removable drives are indexed too
    {"/vol/share", "NTFS", DRIVE_REMOTE, false, false},
    {"/vol/bind", "NTFS", DRIVE_FIXED, true, false},
    {"/vol/proc", "proc", DRIVE_FIXED, false, false},
};

class NTFSUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScriptableVolume::setRealVolumesHidden(true);
        // Serials follow table order from 100, and the first test counts up from 100 in the same
        // way, so each row is paired with its own serial.
        DWORD serial = 100;
        for (const VolumeCase& c : kVolumes) {
            auto volume = ScriptableVolume::mount(QString::fromLatin1(c.mountPoint));
            volume->setFileSystemName(QString::fromLatin1(c.fileSystem));
            volume->setDriveType(c.driveType);
            volume->setSubstituted(c.substituted);
            volume->setSerialNumber(serial++);
        }
    }
    // Undoing every mount and the hiding keeps the fixture's volumes out of the other tests,
    // including the real-file test.
    void TearDown() override {
        for (const VolumeCase& c : kVolumes)
            ScriptableVolume::unmount(QString::fromLatin1(c.mountPoint));
        ScriptableVolume::setRealVolumesHidden(false);
    }
};

} // namespace

TEST_F(NTFSUtilsTest, DrivesToIndexAreLocalNtfsVolumesThatAreNotSubstituted) {
    QStringList expected;
    DWORD serial = 100;
    for (const VolumeCase& c : kVolumes) {
        const QString drive = QString::fromLatin1(c.mountPoint);
        SCOPED_TRACE(c.mountPoint);
        if (c.indexed)
            expected << drive;
        EXPECT_EQ(NTFSUtils::volumeSerialNumber(drive), serial++);
        EXPECT_EQ(NTFSUtils::isFixedDrive(drive), c.driveType == DRIVE_FIXED);
        EXPECT_EQ(NTFSUtils::isNetworkDrive(drive), c.driveType == DRIVE_REMOTE);
        EXPECT_EQ(NTFSUtils::isSubstDrive(drive), c.substituted);
    }
    // The order of ntfsDrives is not part of the contract, so both lists are sorted before they
    // are compared.
    QStringList drives = NTFSUtils::ntfsDrives();
    drives.sort();
    expected.sort();
    EXPECT_EQ(drives, expected);
}

// A path on no mounted volume gives serial 0 and false from every predicate, not an error.
TEST_F(NTFSUtilsTest, UnknownDriveGivesZeroAndFalse) {
    const QString none = QStringLiteral("/no/such/volume");
    EXPECT_EQ(NTFSUtils::volumeSerialNumber(none), 0u);
    EXPECT_FALSE(NTFSUtils::isNTFSDrive(none));
    EXPECT_FALSE(NTFSUtils::isFixedDrive(none));
    EXPECT_FALSE(NTFSUtils::isNetworkDrive(none));
    EXPECT_FALSE(NTFSUtils::isSubstDrive(none));
}

TEST_F(NTFSUtilsTest, FileReferenceNumbersOfScriptableVolumeMatchItsTable) {
    // Builds a small file table: root 5, then "dir" (40) under the root, then file 41 under "dir".
    auto volume = ScriptableVolume::mount(QStringLiteral("/vol/local"));
    volume->setRootFrn(5);
    volume->addFile(40, 5, QStringLiteral("dir"), true);
    volume->addFile(41, 40, QStringLiteral("a\\b.txt"), false); // "\" is an ordinary character
    bool isDir = true;
    // The mount point resolves to the root number 5 and reports a directory, both with and without
    // a trailing slash.
    EXPECT_EQ(NTFSUtils::fileReferenceNumber(QStringLiteral("/vol/local"), &isDir), 5u);
    EXPECT_TRUE(isDir);
    EXPECT_EQ(NTFSUtils::fileReferenceNumber(QStringLiteral("/vol/local/"), &isDir), 5u);
    EXPECT_EQ(NTFSUtils::fileReferenceNumber(QStringLiteral("/vol/local/dir/a\\b.txt"), &isDir), 41u);
    EXPECT_FALSE(isDir);
    // Any missing path component gives 0.
    EXPECT_EQ(NTFSUtils::fileReferenceNumber(QStringLiteral("/vol/local/dir/missing"), &isDir), 0u);
    // A path on no scriptable volume is not answered by one whose name is merely a prefix.
    EXPECT_EQ(NTFSUtils::fileReferenceNumber(QStringLiteral("/vol/localx/dir"), &isDir), 0u);
}

// Uses no fixture, so real volumes stay visible and the numbers come from the actual file system.
TEST(NTFSUtilsRealTest, FileReferenceNumberOfRealPaths) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("f.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    bool isDir = true;
    const FRN fileFrn = NTFSUtils::fileReferenceNumber(file.fileName(), &isDir);
    EXPECT_NE(fileFrn, 0u);
    EXPECT_FALSE(isDir);
    const FRN dirFrn = NTFSUtils::fileReferenceNumber(dir.path(), &isDir);
    EXPECT_TRUE(isDir);
    // A trailing slash gives the same number. isDir is optional, so it is left out here.
    EXPECT_EQ(NTFSUtils::fileReferenceNumber(dir.path() + QLatin1Char('/')), dirFrn);
    EXPECT_NE(dirFrn, fileFrn);
    // A renamed file keeps its number: the identity the journal reports.
    ASSERT_TRUE(QFile::rename(file.fileName(), dir.filePath(QStringLiteral("g.txt"))));
    EXPECT_EQ(NTFSUtils::fileReferenceNumber(dir.filePath(QStringLiteral("g.txt"))), fileFrn);
    // isDir is set to true first so that the failing lookup can show it is left unchanged.
    isDir = true;
    EXPECT_EQ(NTFSUtils::fileReferenceNumber(dir.filePath(QStringLiteral("missing")), &isDir), 0u);
    EXPECT_TRUE(isDir); // left alone on failure
}
