#include "workspace/results/FactsProgress.h"

#include "workspace/results/FactsReader.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>

FactsProgress::FactsProgress(QAbstractScrollArea* view, const FactsReader* reader)
    : QFrame(view), view(view), reader(reader), label(new QLabel(this)), bar(new QProgressBar(this)),
      cancelButton(new QPushButton(tr("Cancel"), this)) {
    setObjectName(QStringLiteral("factsProgress"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->addWidget(label);
    layout->addWidget(bar, 1);
    layout->addWidget(cancelButton);
    cancelButton->setFocusPolicy(Qt::NoFocus);
    connect(cancelButton, &QPushButton::clicked, this, &FactsProgress::cancelClicked);
    timer.setInterval(UpdateInterval);
    connect(&timer, &QTimer::timeout, this, &FactsProgress::onTick);
    view->installEventFilter(this);
    hide();
    // Polished now, so that its first showing during a long job costs the window no more than
    // the later ones.
    ensurePolished();
    adjustSize();
}

void FactsProgress::begin(const QString& text) {
    label->setText(text);
    since.start();
    timer.start();
}

void FactsProgress::end() {
    timer.stop();
    hide();
}

QString FactsProgress::text() const {
    return label->text();
}

void FactsProgress::onTick() {
    if (!reader->isRunning()) {
        end();
        return;
    }
    if (since.elapsed() < ShowDelay)
        return;
    // A sort without file facts to read has no count: the bar only shows that it works.
    bar->setTextVisible(reader->total() > 0);
    bar->setMaximum(int(std::min<qint64>(reader->total(), INT_MAX)));
    bar->setValue(int(std::min<qint64>(reader->done(), INT_MAX)));
    // The bar writes its own %v and %m without digit grouping.
    const QLocale locale;
    bar->setFormat(tr("%v of %m files")
                       .replace(QLatin1String("%v"), locale.toString(reader->done()))
                       .replace(QLatin1String("%m"), locale.toString(reader->total())));
    if (isHidden()) {
        place();
        show();
        raise();
    }
}

bool FactsProgress::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view && event->type() == QEvent::Resize && isVisible())
        place();
    return QFrame::eventFilter(watched, event);
}

// Along the bottom of the view's rows, as wide as they are.
void FactsProgress::place() {
    const QRect rows = view->viewport()->geometry();
    const int height = sizeHint().height();
    setGeometry(rows.left(), rows.bottom() + 1 - height, rows.width(), height);
}
