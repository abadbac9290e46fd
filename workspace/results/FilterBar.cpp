/*
 * Builds a row of check boxes, one per category, inside a container widget it does not own, and
 * makes them behave like one radio group. Each box's index is stored in an "id" property, and
 * currentFilter, check and retranslate all read that property. populate fills the row once. The
 * destructor deletes the boxes that still exist and the spacer, since the container's layout keeps
 * them after the bar is gone.
 */
#include "workspace/results/FilterBar.h"

#include "settings/Settings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVariant>

namespace {

// The dynamic property on each box that holds its position in categoryNames.
const char* const IdProperty = "id";

// The names the program itself gives categories; any other name is the user's and is shown as
// stored.
const char* const BuiltInNames[] = {
    QT_TRANSLATE_NOOP("FilterBar", "All"),      QT_TRANSLATE_NOOP("FilterBar", "Folder"),
    QT_TRANSLATE_NOOP("FilterBar", "Document"), QT_TRANSLATE_NOOP("FilterBar", "Executable"),
    QT_TRANSLATE_NOOP("FilterBar", "Picture"),  QT_TRANSLATE_NOOP("FilterBar", "Music"),
    QT_TRANSLATE_NOOP("FilterBar", "Video"),
};

} // namespace

FilterBar::FilterBar(QWidget* container) : container(container) {}

// QPointer is null for boxes that the container has already deleted, and deleting null does
// nothing. The spacer is only removed while the container and its layout still exist.
FilterBar::~FilterBar() {
    for (const QPointer<QCheckBox>& box : boxes)
        delete box.data();
    if (container && container->layout() && spacer) {
        container->layout()->removeItem(spacer);
        delete spacer;
    }
}

// Built-in names are matched against the stored English text; any other name has its "&" doubled,
// so that "R&D" shows as typed rather than underlining a letter.
QString FilterBar::caption(const QString& name) {
    for (const char* builtIn : BuiltInNames) {
        if (name == QLatin1String(builtIn))
            return tr(builtIn);
    }
    QString text = name;
    return text.replace(QLatin1Char('&'), QLatin1String("&&")); // shown as typed, not as a shortcut
}

void FilterBar::populate() {
    // Runs only once per bar; a second call while boxes exist does nothing.
    if (!container || !boxes.isEmpty())
        return;
    QLayout* layout = container->layout();
    if (!layout)
        layout = new QHBoxLayout(container);

    // All and Folder are always ids 0 and 1, so the setting's first category becomes id 2.
    categoryNames = QStringList{QStringLiteral("All"), QStringLiteral("Folder")};
    for (const Settings::FileCategory& category : Settings::instance()->fileCategories())
        categoryNames.append(category.first);

    for (int i = 0; i < categoryNames.size(); ++i) {
        auto* box = new QCheckBox(caption(categoryNames.at(i)), container);
        box->setProperty(IdProperty, i);
        box->setFocusPolicy(Qt::NoFocus);
        box->setChecked(i == 0);
        layout->addWidget(box);
        // Every click, even on the box that is already on, turns all boxes off and the clicked one
        // on, so some box always stays on.
        connect(box, &QCheckBox::clicked, this, [this, box] { onCheckBoxClicked(box); });
        boxes.append(box);
    }
    spacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    layout->addItem(spacer);
}

// Boxes are scanned in creation order, so if more than one were on, the lowest id wins.
int FilterBar::currentFilter() const {
    for (const QPointer<QCheckBox>& box : boxes) {
        if (box && box->isChecked())
            return box->property(IdProperty).toInt();
    }
    return 0;
}

void FilterBar::onCheckBoxClicked(QAbstractButton* clicked) {
    for (const QPointer<QCheckBox>& box : boxes) {
        if (box)
            box->setChecked(false);
    }
    clicked->setChecked(true);
    emit filterClicked(clicked->property(IdProperty).toInt());
}

void FilterBar::check(int filter) {
    for (const QPointer<QCheckBox>& box : boxes) {
        if (box)
            box->setChecked(box->property(IdProperty).toInt() == filter);
    }
}

void FilterBar::retranslate() {
    for (const QPointer<QCheckBox>& box : boxes) {
        // QStringList::value gives an empty string for an id past the stored names, so such a
        // box's caption becomes empty.
        if (box)
            box->setText(caption(categoryNames.value(box->property(IdProperty).toInt())));
    }
}
