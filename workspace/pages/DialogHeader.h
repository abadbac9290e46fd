#pragma once

#include <QImage>
#include <QLabel>
#include <QString>

// The banner across the top of the list dialogs and the About box: a bold white title, a smaller
// white description wrapped below it and an optional image at the top left, drawn over the label's
// own style-sheet background. The description gets the header's width less 20 pixels and 54
// pixels of height; a longer one (a wordier language) makes the banner taller than its form made
// it, so that nothing is cut off.
class DialogHeader : public QLabel {
    Q_OBJECT
public:
    explicit DialogHeader(QWidget* parent = nullptr);
    ~DialogHeader() override;

    void setTexts(const QString& title, const QString& description);
    void setImage(const QImage& image);

    QString title() const { return m_title; }
    QString description() const { return m_description; }
    // Where the description is drawn: left 10, top 25, the header's width less 20, 54 high or as
    // high as the wrapped description needs.
    QRect descriptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Height of the description wrapped at `width`, in its font.
    int descriptionHeight(int width) const;
    // The minimum height: the form's, or more when the description needs it at `width`.
    void fitDescription(int width);
    QFont descriptionFont() const;

    int m_formHeight = -1;
    QString m_title;
    QString m_description;
    QImage m_image;
};
