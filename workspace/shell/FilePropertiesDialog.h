#pragma once

#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <mutex>
#include <thread>

class QLabel;

// The properties of one or more files when no file manager shows them. One item: its name, type,
// folder, size, dates, permissions, owner and group (a symbolic link names its target and shows
// the target's facts). Several: their number, common folder and total size, and a list with a
// row per item. The sizes of folders are added up on a worker thread while the dialog is open
// (symbolic links are not followed); closing the dialog stops the count. Not modal, does not keep
// the application running, deletes itself when closed. The value labels carry object names
// ("nameValue", "typeValue", "locationValue", "sizeValue", "permissionsValue", "ownerValue", ...)
// so that tests can read them.
class FilePropertiesDialog : public QDialog {
    Q_OBJECT
public:
    explicit FilePropertiesDialog(const QStringList& files, QWidget* parent = nullptr);
    ~FilePropertiesDialog() override;

    // True once the folder sizes are added up (at once when there are no folders).
    bool countFinished() const { return m_countFinished; }

private:
    void buildOneItem(const QString& file);
    void buildSeveralItems(const QStringList& files);
    // Adds up the folders below `folders` on a worker thread, showing the total with
    // `fileBytes` (the sizes already known) in `m_sizeLabel` as it grows.
    void startCount(const QStringList& folders, qint64 fileBytes);
    // Shows what the worker has counted so far (on each tick of `m_countTimer`).
    void showCount();

    // The figures the worker publishes.
    struct Count {
        qint64 bytes = 0;
        qint64 files = 0;
        qint64 folders = 0;
        bool finished = false;
    };

    QLabel* m_sizeLabel = nullptr;
    std::thread m_counter;
    std::atomic<bool> m_stopCount{false};
    std::mutex m_countLock;
    Count m_count; // guarded by m_countLock
    QTimer m_countTimer;
    bool m_countFinished = true;
};
