#pragma once

#include "platform/shell/DesktopShell.h"

#include <QMimeData>
#include <QPoint>
#include <QSet>
#include <QVector>
#include <memory>

namespace platform {

// A desktop for tests: records every request the workspace makes and answers as the test
// scripts it; nothing reaches the real clipboard, trash, file manager or screen. It makes itself
// the current backend when created and puts the previous one back when destroyed.
class RecordingDesktopShell : public DesktopShell {
public:
    // One request: the operation's name (as the member function is named) and its arguments as
    // texts: paths, the URL, the program followed by its arguments, the title followed by the
    // text, or the menu's entry texts ("-" for a separator).
    struct Call {
        QString operation;
        QStringList arguments;
    };

    RecordingDesktopShell();
    ~RecordingDesktopShell() override;
    RecordingDesktopShell(const RecordingDesktopShell&) = delete;
    RecordingDesktopShell& operator=(const RecordingDesktopShell&) = delete;

    bool setClipboardData(QMimeData* data) override;
    bool moveToTrash(const QString& path, QString* error) override;
    bool openUrl(const QUrl& url) override;
    bool startDetached(const QString& program, const QStringList& arguments) override;
    void showItems(const QStringList& paths, std::function<void()> fallback) override;
    void showItemProperties(const QStringList& paths, std::function<void()> fallback) override;
    bool confirm(QWidget* owner, const QString& title, const QString& question) override;
    void warn(QWidget* owner, const QString& title, const QString& text) override;
    QAction* execMenu(QMenu* menu, const QPoint& globalPosition) override;

    // The requests so far, in order; those of one operation.
    QVector<Call> calls;
    QVector<Call> callsOf(const QString& operation) const;
    // The global position of each menu shown, in order.
    QVector<QPoint> menuPositions;

    // What the clipboard holds now (null before the first `setClipboardData`).
    std::unique_ptr<QMimeData> clipboard;

    // Answers. Trash: every path succeeds (the file is left in place) except those in
    // `trashRefuses`. `confirmAnswer` answers every question. `fileManagerPresent` false runs
    // the fallback of showItems and showItemProperties at once. `openSucceeds` answers openUrl
    // and startDetached. `chooseAction` picks the menu entry (null: closed without a choice).
    QSet<QString> trashRefuses;
    bool confirmAnswer = true;
    bool fileManagerPresent = true;
    bool openSucceeds = true;
    std::function<QAction*(QMenu*)> chooseAction;

    // A chooser for `chooseAction`: the entry whose text is `text` (with its "&"), else none.
    static std::function<QAction*(QMenu*)> choose(const QString& text);

private:
    DesktopShell* m_previous;
};

} // namespace platform
