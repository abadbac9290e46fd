/*
 * Builds the environment the options dialog runs with: `defaults()` binds each member to the real
 * call (privilege checks, message box, folder dialog, popup menu, elevated run, drive listing,
 * volume serial, engine counts). `current()` returns one shared instance, so a test that replaces
 * a member changes what every later caller sees. The drive list describes each NTFS mount point
 * for the Indexing page.
 */
#include "app/options/OptionsEnvironment.h"

#include "engine/common/FileSearchException.h"
#include "engine/common/Logger.h"
#include "engine/common/WinUtils.h"
#include "engine/index/NTFSUtils.h"
#include "engine/search/FileSearcher.h"
#include "platform/Privileges.h"
#include "platform/Process.h"

#include <QFileDialog>
#include <QMenu>
#include <QStorageInfo>

namespace {

// Long enough for the user to answer the password prompt.
const int kElevatedRunTimeoutMs = 5 * 60 * 1000;

QList<DriveFacts> listDrives() {
    QList<DriveFacts> drives;
    QStringList mountPoints;
    // When the NTFS drives cannot be listed, the error is only logged and an empty list is
    // returned, so the Indexing page shows no drives instead of failing.
    try {
        mountPoints = NTFSUtils::ntfsDrives();
    } catch (const FileSearchException& e) {
        Logger::instance()->log(LOG_WARNING, "OptionsDialog", QString::fromUtf8(e.what()));
    }
    for (const QString& mountPoint : mountPoints) {
        DriveFacts facts;
        facts.mountPoint = mountPoint;
        facts.serial = NTFSUtils::volumeSerialNumber(mountPoint);
        facts.fixed = NTFSUtils::isFixedDrive(mountPoint);
        const QStorageInfo storage(mountPoint);
        facts.fileSystem = QString::fromUtf8(storage.fileSystemType());
        // An unreadable volume gets -1, which DriveFacts reads as an unknown size.
        facts.bytesTotal = storage.isValid() ? storage.bytesTotal() : -1;
        drives.append(facts);
    }
    return drives;
}

} // namespace

OptionsEnvironment OptionsEnvironment::defaults() {
    OptionsEnvironment env;
    env.isProcessElevated = &WinUtils::isProcessAdmin;
    env.isRoot = &platform::Privileges::isRoot;
    env.isWow64 = &WinUtils::isWow64;
    env.message = [](QWidget* parent, QMessageBox::Icon icon, const QString& text,
                     QMessageBox::StandardButtons buttons) {
        QMessageBox box(icon, QStringLiteral("Quillonbeck"), text, buttons, parent);
        // `exec()` returns the pressed button as an int, cast back to the button type.
        return QMessageBox::StandardButton(box.exec());
    };
    env.pickFolder = [](QWidget* parent, const QString& startFolder) {
        return QFileDialog::getExistingDirectory(parent, QString(), startFolder);
    };
    env.execMenu = [](QMenu* menu, const QPoint& position) { return menu->exec(position); };
    env.runElevatedAndWait = [](const QString& program, const QStringList& arguments) {
        return platform::runElevatedAndWait(program, arguments, kElevatedRunTimeoutMs);
    };
    env.drives = &listDrives;
    env.volumeSerialNumber = &NTFSUtils::volumeSerialNumber;
    env.objectCounts = [](FileSearcher* searcher, std::map<QString, int>& counts) {
        searcher->objectCounts(counts);
    };
    return env;
}

OptionsEnvironment& OptionsEnvironment::current() {
    // Built from `defaults()` on first use only; later replacements by tests last for the rest of
    // the process.
    static OptionsEnvironment env = defaults();
    return env;
}
