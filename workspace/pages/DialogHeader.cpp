#include "workspace/pages/DialogHeader.h"

#include <QPainter>

DialogHeader::DialogHeader(QWidget* parent) : QLabel(parent) {}

DialogHeader::~DialogHeader() = default;

void DialogHeader::setTexts(const QString& title, const QString& description) {
    m_title = title;
    m_description = description;
    update();
}

void DialogHeader::setImage(const QImage& image) {
    m_image = image;
    update();
}

QRect DialogHeader::descriptionRect() const {
    return QRect(10, 25, width() - 20, 54);
}

void DialogHeader::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event); // the style-sheet background
    QPainter painter(this);
    if (!m_image.isNull())
        painter.drawImage(QPoint(6, 6), m_image);

    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(15);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.drawText(QPoint(10, 18), m_title);

    font.setPixelSize(11);
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    painter.drawText(descriptionRect(), Qt::TextWordWrap, m_description);
}
