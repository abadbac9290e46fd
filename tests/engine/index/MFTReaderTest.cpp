/*
 * Mounts a scripted volume, fills it with file records, and runs MFTReader::read with fileFound
 * collected as "frn parent name isFolder" strings. The tests cover root-first order and the
 * omission of one early "$" record. They also cover cancellation and how failures show up.
 */
#include "engine/index/MFTReader.h"

#include "engine/common/FileSearchCancelException.h"
#include "platform/ScriptableVolume.h"

#include <gtest/gtest.h>

using platform::ScriptableVolume;

namespace {

const QString kDrive = QStringLiteral("/scripted/m");

class MFTReaderTest : public ::testing::Test {
protected:
    void SetUp() override { m_volume = ScriptableVolume::mount(kDrive); }
    void TearDown() override { ScriptableVolume::unmount(kDrive); }

    // Results accumulate in the m_found member rather than a local. As a result, a test can still
    // inspect them after read throws.
    QStringList readAll(const std::atomic<bool>* canceled = nullptr) {
        MFTReader reader;
        QObject::connect(
            &reader, &MFTReader::fileFound, [this](FRN frn, FRN parent, const QString& name, bool isFolder) {
                m_found << QStringLiteral("%1 %2 %3 %4").arg(frn).arg(parent).arg(name).arg(isFolder);
            });
        reader.read(kDrive, canceled);
        return m_found;
    }

    std::shared_ptr<ScriptableVolume> m_volume;
    QStringList m_found;
};

} // namespace

TEST_F(MFTReaderTest, RootFirstThenRecordsWithEarlyMetadataSkipped) {
    // Records 1..29 are the first 29; "$" names below the root among them are metadata.
    m_volume->addFile(1, 5, QStringLiteral("$Extend"), true);
    m_volume->addFile(2, 1, QStringLiteral("$Quota"), false);
    for (FRN frn = 3; frn <= 30; ++frn)
        m_volume->addFile(frn, 5, QStringLiteral("f%1").arg(frn), false);
    m_volume->addFile(31, 1, QStringLiteral("$Late"), false); // the 31st record
    m_volume->addFile(32, 1, QStringLiteral("$Later"), false);
    // Enough long names for several enumeration calls.
    for (FRN frn = 100; frn < 2100; ++frn)
        m_volume->addFile(frn, 1, QString(40, QLatin1Char('n')) + QStringLiteral("\u00e9"), false);

    const QStringList found = readAll();
    // The count is 1 root, plus $Extend, plus f3..f30 (28), plus $Late and $Later, plus 2000 long
    // names. $Quota is not counted.
    ASSERT_EQ(found.size(), 1 + 1 + 28 + 2 + 2000);
    // The root comes first, reported as FRN 5 under parent 0, named by the mount path and flagged
    // as a folder.
    EXPECT_EQ(found[0], QStringLiteral("5 0 /scripted/m 1"));
    EXPECT_EQ(found[1], QStringLiteral("1 5 $Extend 1"));
    EXPECT_FALSE(found.join(QLatin1Char('|')).contains(QStringLiteral("$Quota")));
    // Index 30 follows the root (0), $Extend (1) and f3..f30 (2..29). $Late, past the first 30
    // records, is kept.
    EXPECT_EQ(found[30], QStringLiteral("31 1 $Late 0"));
    EXPECT_EQ(found.last(), QStringLiteral("2099 1 %1\u00e9 0").arg(QString(40, QLatin1Char('n'))));
    // More than two FSCTL_ENUM_USN_DATA calls show that the 2000 long names span several
    // enumeration calls.
    EXPECT_GT(m_volume->callCount(FSCTL_ENUM_USN_DATA), 2);
}

TEST_F(MFTReaderTest, CancelAfterTheFirstCallLeavesOnlyTheRoot) {
    m_volume->addFile(10, 5, QStringLiteral("a"), false);
    // The flag is set before reading starts, so read is expected to throw
    // FileSearchCancelException with only the root reported.
    std::atomic<bool> canceled{true};
    EXPECT_THROW(readAll(&canceled), FileSearchCancelException);
    EXPECT_EQ(m_found, QStringList{QStringLiteral("5 0 /scripted/m 1")});
}

TEST_F(MFTReaderTest, FailuresEndOrRefuseTheEnumeration) {
    m_volume->addFile(10, 5, QStringLiteral("a"), false);
    // A single access-denied enumeration call ends the listing, so only the root is reported.
    m_volume->failNext(FSCTL_ENUM_USN_DATA, ERROR_ACCESS_DENIED);
    EXPECT_EQ(readAll().size(), 1); // a failing call is the end of the table

    // When the volume cannot be opened, read throws FileSearchException instead of returning an
    // empty listing.
    m_volume->setOpenFails(true);
    MFTReader reader;
    EXPECT_THROW(reader.read(kDrive, nullptr), FileSearchException);
}
