#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QAbstractButton;
class QCheckBox;
class QSpacerItem;
class QWidget;

// The row of category check boxes above a result table: All, Folder, then the categories of the
// "FileCategories" setting. Exactly one box is on at a time, like radio buttons; a box's position is
// the category index the results store takes as its filter. Not a widget: the boxes go into the
// layout of the given container (a horizontal one is made when it has none), and deleting the bar
// takes them out again. Later changes of the setting are not followed; a new bar reads them.
class FilterBar : public QObject {
    Q_OBJECT
public:
    explicit FilterBar(QWidget* container);
    ~FilterBar() override;

    void populate();
    // The index of the first box that is on; 0 when none is.
    int currentFilter() const;
    // Turns every box off and "All" on, without a signal.
    void checkAll() { check(0); }
    // Turns every box off and the box of `filter` on, without a signal.
    void check(int filter);
    // Captions again in the current language; names not built in stay as stored.
    void retranslate();
    const QStringList& names() const { return categoryNames; }

signals:
    void filterClicked(int filterType);

public slots:
    void onCheckBoxClicked(QAbstractButton* box);

private:
    static QString caption(const QString& name);

    QPointer<QWidget> container;
    QStringList categoryNames;
    QList<QPointer<QCheckBox>> boxes;
    QSpacerItem* spacer = nullptr;
};
