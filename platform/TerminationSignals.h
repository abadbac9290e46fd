#pragma once

#include <QObject>
#include <memory>

class QSocketNotifier;

namespace platform {

// Turns SIGTERM and SIGHUP (the desktop session ending, a service manager stopping the program,
// its terminal closing) into the Qt signal `received` on the thread that made the object, so the
// program can end through its ordinary path and save what it keeps. The handlers only write the
// signal number into one end of a socket pair (the self-pipe); a socket notifier reads the other
// end in the event loop. Signals that come before the loop runs wait in the socket.
//
// One object at a time; while it lives, the two signals no longer end the process by their default
// action. Its destruction puts the previous handlers back. A signal also arms the exit watchdog
// (when one is installed), so the process ends in a bounded time even when its event loop is held.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // False when the socket pair or a handler could not be set up (the signals then keep their
    // previous action).
    bool isInstalled() const { return m_installed; }

signals:
    void received(int signalNumber);

private:
    void onReadable();

    struct Previous;
    std::unique_ptr<Previous> m_previous;
    int m_readEnd = -1;
    QSocketNotifier* m_notifier = nullptr;
    bool m_installed = false;
};

} // namespace platform
