#include "workspace/pages/DialogHeader.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <climits>

namespace {

constexpr int kDescriptionTop = 25;
constexpr int kDescriptionHeight = 54;
// Below a description that needs more than the usual room: clear of the banner image's dark
// bottom edge.
constexpr int kBottomMargin = 8;

} // namespace

DialogHeader::DialogHeader(QWidget* parent) : QLabel(parent) {}

DialogHeader::~DialogHeader() = default;

void DialogHeader::setTexts(const QString& title, const QString& description) {
    m_title = title;
    m_description = description;
    // Before the dialog is laid out the header is not yet as wide as it will be: the form's base
    // width stands for it.
    fitDescription(std::max(width(), baseSize().width()));
    update();
}

void DialogHeader::setImage(const QImage& image) {
    m_image = image;
    update();
}

QRect DialogHeader::descriptionRect() const {
    return QRect(10, kDescriptionTop, width() - 20, std::max(kDescriptionHeight, descriptionHeight(width())));
}

QFont DialogHeader::descriptionFont() const {
    QFont f = font();
    f.setPixelSize(11);
    f.setWeight(QFont::Normal);
    return f;
}

int DialogHeader::descriptionHeight(int width) const {
    if (m_description.isEmpty() || width <= 20)
        return 0;
    return QFontMetrics(descriptionFont())
        .boundingRect(QRect(0, 0, width - 20, INT_MAX / 2), Qt::TextWordWrap, m_description)
        .height();
}

void DialogHeader::fitDescription(int width) {
    if (m_formHeight < 0)
        m_formHeight = minimumHeight();
    const int text = descriptionHeight(width);
    const int needed = text > kDescriptionHeight ? kDescriptionTop + text + kBottomMargin : 0;
    const int height = std::max(m_formHeight, needed);
    if (height != minimumHeight())
        setMinimumHeight(height);
}

void DialogHeader::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fitDescription(width());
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

    painter.setFont(descriptionFont());
    painter.drawText(descriptionRect(), Qt::TextWordWrap, m_description);
}
