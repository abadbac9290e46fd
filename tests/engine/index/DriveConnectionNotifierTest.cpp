/*
 * Starts a DriveConnectionNotifier and records its driveConnected and driveDisconnected emissions
 * with QSignalSpy. One test mounts and unmounts scriptable volumes to check what is reported and
 * in which order. The other loop-mounts an ext4 image and is skipped where that cannot be done.
 */
#include "engine/index/DriveConnectionNotifier.h"

#include "platform/ScriptableVolume.h"
#include "tests/helpers/WaitUntil.h"
#include "tests/platform/Ext4Image.h"

#include <QSignalSpy>
#include <algorithm>

#include <gtest/gtest.h>

using platform::ScriptableVolume;

namespace {

// Waits until `spy` holds an emission whose first argument is `mountPoint`.
bool waitFor(QSignalSpy& spy, const QString& mountPoint) {
    // Returns whatever waitUntil returns, polling until some recorded emission has mountPoint as
    // its first argument.
    return waitUntil([&] {
        return std::any_of(spy.cbegin(), spy.cend(), [&](const QList<QVariant>& emission) {
            return emission.at(0).toString() == mountPoint;
        });
    });
}

} // namespace

TEST(DriveConnectionNotifierTest, ScriptableVolumesArriveAndLeaveInOrder) {
    ScriptableVolume::setRealVolumesHidden(true);
    // This volume is mounted before start(), and it is expected never to appear among the
    // connected emissions.
    ScriptableVolume::mount(QStringLiteral("/media/old"));
    DriveConnectionNotifier notifier;
    QSignalSpy connected(&notifier, &DriveConnectionNotifier::driveConnected);
    QSignalSpy disconnected(&notifier, &DriveConnectionNotifier::driveDisconnected);
    notifier.start();

    // Both arrive in one look at the table: reported in ascending order.
    ScriptableVolume::mount(QStringLiteral("/media/b"));
    ScriptableVolume::mount(QStringLiteral("/media/a"));
    // Both waits must succeed before the spy is read, so that the list is complete.
    ASSERT_TRUE(waitFor(connected, QStringLiteral("/media/b")));
    ASSERT_TRUE(waitFor(connected, QStringLiteral("/media/a")));
    QStringList arrived;
    for (const QList<QVariant>& emission : connected)
        arrived << emission.at(0).toString();
    // /media/b was mounted first, yet /media/a is expected first.
    EXPECT_EQ(arrived,
              QStringList({QStringLiteral("/media/a"), QStringLiteral("/media/b")})); // not /media/old

    ScriptableVolume::unmount(QStringLiteral("/media/a"));
    ASSERT_TRUE(waitFor(disconnected, QStringLiteral("/media/a")));
    // Unmounting one volume must yield exactly one disconnection.
    EXPECT_EQ(disconnected.size(), 1);
    ScriptableVolume::unmount(QStringLiteral("/media/b"));
    ScriptableVolume::unmount(QStringLiteral("/media/old"));
    // This setting is restored so that later tests see real volumes again.
    ScriptableVolume::setRealVolumesHidden(false);
}

TEST(DriveConnectionNotifierTest, LoopMountAndUnmountOfAnImageAreReported) {
    Ext4Image image;
    if (!image.mounted())
        GTEST_SKIP() << "Skipped: cannot mount an ext4 image here (" << image.error().toStdString() << ")";
    // The image is unmounted before start(), so its later mount counts as a new arrival.
    image.unmount();

    DriveConnectionNotifier notifier;
    QSignalSpy connected(&notifier, &DriveConnectionNotifier::driveConnected);
    QSignalSpy disconnected(&notifier, &DriveConnectionNotifier::driveDisconnected);
    notifier.start();
    ASSERT_TRUE(image.mount()) << image.lastOutput().toStdString();
    EXPECT_TRUE(waitFor(connected, image.mountPoint()));
    image.unmount();
    EXPECT_TRUE(waitFor(disconnected, image.mountPoint()));
}
