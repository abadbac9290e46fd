#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>

class FileSearcher;
class QAction;
class QMenu;
class QPoint;
class QWidget;

// What the options dialog shows of one drive on its Indexing page.
struct DriveFacts {
    QString mountPoint;
    std::uint32_t serial = 0; // 0: the volume could not be read
    QString fileSystem;
    bool fixed = true;
    qint64 bytesTotal = -1; // -1: unknown
};

// Everything the options dialog and its File handlers page ask of the user and of the machine,
// in one place: the program runs with `defaults()`, a test replaces single members to answer
// the modal questions, pick folders and menu entries, and stand in for the drives, the engine's
// counts and the elevated copy of the program. Used on the GUI thread only.
struct OptionsEnvironment {
    std::function<bool()> isProcessElevated;
    // The process runs as root and may write system folders itself; an elevated instance runs as
    // its user with the index's capabilities only, and asks an elevated copy instead.
    std::function<bool()> isRoot;
    std::function<bool()> isWow64;
    // A modal message box; returns the button pressed.
    std::function<QMessageBox::StandardButton(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                              QMessageBox::StandardButtons buttons)>
        message;
    // The folder browser; an empty text when the user cancels.
    std::function<QString(QWidget* parent, const QString& startFolder)> pickFolder;
    // Shows a popup menu at a screen position and returns the chosen entry (none when dismissed).
    std::function<QAction*(QMenu* menu, const QPoint& position)> execMenu;
    // Runs the program with administrator rights and returns when it has ended: true when it
    // started and ended with exit code 0. The GUI stays live meanwhile.
    std::function<bool(const QString& program, const QStringList& arguments)> runElevatedAndWait;
    // The drives that can be indexed, in mount-table order.
    std::function<QList<DriveFacts>()> drives;
    std::function<std::uint32_t(const QString& mountPoint)> volumeSerialNumber;
    // The engine's indexed objects per mount point; called only while no index job runs.
    std::function<void(FileSearcher* searcher, std::map<QString, int>& counts)> objectCounts;

    static OptionsEnvironment defaults();
    // The environment in use; starts as `defaults()`.
    static OptionsEnvironment& current();
};
