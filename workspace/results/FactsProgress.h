#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QTimer>

class FactsReader;
class QAbstractScrollArea;
class QLabel;
class QProgressBar;
class QPushButton;

// Shows a FactsReader's progress along the bottom of the result view: what the table is waiting
// for, how far the reading is, and a Cancel button. It appears only when the reading takes longer
// than a moment, follows the view's size, and goes when the owner ends it.
class FactsProgress : public QFrame {
    Q_OBJECT
public:
    static constexpr int ShowDelay = 300; // ms before it appears
    static constexpr int UpdateInterval = 100;

    FactsProgress(QAbstractScrollArea* view, const FactsReader* reader);

    // `text` says what the reading is for.
    void begin(const QString& text);
    void end();
    QString text() const;

signals:
    void cancelClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTick();
    void place();

    QAbstractScrollArea* view;
    const FactsReader* reader;
    QLabel* label;
    QProgressBar* bar;
    QPushButton* cancelButton;
    QTimer timer;
    QElapsedTimer since;
};
