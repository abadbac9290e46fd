/*
 * Builds the instant search bar as one row of four widgets, keeps their texts in the current
 * language and turns Return into a name-only search request. The constructor adds four empty mode
 * items and leaves their texts to retranslate, so the same code names them at start and on each
 * LanguageChange. On Return the fields are read through search() before the history changes, and
 * the request is emitted as a shared pointer; showSearch writes a saved search back into the
 * fields. The select button edits a name list in a dialog or, in Boolean mode, offers the
 * operators.
 */
#include "workspace/pages/InstantToolBar.h"

#include "engine/search/FileSearchRequest.h"
#include "workspace/pages/RichComboBox.h"
#include "workspace/pages/SearchFieldModel.h"
#include "workspace/pages/SelectButtons.h"
#include "workspace/pages/SelectFileNamesDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>

namespace {

// Looks `text` up in the "TabPage" context, so the bar uses the same translations as the search
// page's mode names and check box.
QString trTabPage(const char* text) {
    return QCoreApplication::translate("TabPage", text);
}

} // namespace

InstantToolBar::InstantToolBar(QMainWindow* parent) : QToolBar(parent) {
    // The registration lets startSearch carry the request through queued connections as well as
    // direct ones.
    qRegisterMetaType<std::shared_ptr<FileSearchRequest>>();

    auto* box = new QWidget(this);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);

    nameComboBox = new RichComboBox(box);
    nameComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // With no insertion and no completer, typing neither adds to the history nor is completed from
    // it; the bar adds the text itself on Return.
    nameComboBox->setInsertPolicy(QComboBox::NoInsert);
    nameComboBox->setModel(instantFileNameHistoryModel());
    nameComboBox->setCompleter(nullptr);

    selectButton = new QPushButton(SelectButtons::listText(), box);
    selectButton->setMaximumSize(20, 20);

    modeComboBox = new QComboBox(box);
    // As wide as its longest format in the language shown, also after a change of language.
    modeComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Four items in the order of the request's name formats, so an item's index is its format (0
    // substring up to 3 boolean); their texts come from retranslate just below.
    for (int i = 0; i < 4; ++i)
        modeComboBox->addItem(QString());
    caseSensitiveCheckBox = new QCheckBox(box);
    retranslate();
    // retranslate sets only texts, so the index is set here to start on Substring.
    modeComboBox->setCurrentIndex(0);

    for (QWidget* w :
         std::initializer_list<QWidget*>{nameComboBox, selectButton, modeComboBox, caseSensitiveCheckBox})
        layout->addWidget(w, 0);
    addWidget(box);

    connect(selectButton, &QPushButton::clicked, this, &InstantToolBar::onSelectButtonClicked);
    connect(nameComboBox, &QComboBox::editTextChanged, this, &InstantToolBar::fileNameChanged);
    // Index 3 is Boolean: choosing it or leaving it switches the select button and the field's
    // operator highlighting, in the bar's font.
    connect(modeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { setBooleanMode(font(), selectButton, nameComboBox, index == 3); });
    // The field keeps what is typed in it when its history is cleared under it.
    SearchFieldModel* history = instantFileNameHistoryModel();
    // The text is saved before the reset empties the combo box, and put back once the reset is
    // done.
    connect(history, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { keptText = nameComboBox->currentText(); });
    connect(history, &QAbstractItemModel::modelReset, this,
            [this] { nameComboBox->setCurrentText(keptText); });
}

void InstantToolBar::retranslate() {
    const char* const modes[] = {
        QT_TRANSLATE_NOOP("TabPage", "Substring"), QT_TRANSLATE_NOOP("TabPage", "Whole word"),
        QT_TRANSLATE_NOOP("TabPage", "Regex"), QT_TRANSLATE_NOOP("TabPage", "Boolean")};
    // Entry i of `modes` names item i, so the order must follow the format numbers.
    for (int i = 0; i < 4; ++i)
        modeComboBox->setItemText(i, trTabPage(modes[i]));
    caseSensitiveCheckBox->setText(trTabPage(QT_TRANSLATE_NOOP("TabPage", "Case sensitive")));
}

void InstantToolBar::setBooleanMode(const QFont& font, QPushButton* button, RichComboBox* comboBox, bool on) {
    SelectButtons::setBooleanMode(font, button, comboBox, on);
}

InstantSearch InstantToolBar::search() const {
    return InstantSearch{nameComboBox->currentText(), modeComboBox->currentIndex(),
                         caseSensitiveCheckBox->isChecked()};
}

void InstantToolBar::showSearch(const InstantSearch& search) {
    nameComboBox->setCurrentText(search.name);
    // A format outside the items shows Substring: for example -1 or 7 both set index 0.
    modeComboBox->setCurrentIndex(search.format >= 0 && search.format < modeComboBox->count() ? search.format
                                                                                              : 0);
    caseSensitiveCheckBox->setChecked(search.caseSensitive);
}

void InstantToolBar::keyPressEvent(QKeyEvent* event) {
    event->accept(); // keys that reach the bar go no further
    if (event->key() != Qt::Key_Return)
        return;
    // The request is read before the history changes: moving the entry to the top would otherwise
    // show the entry that takes its row.
    const InstantSearch typed = search();
    // Only the name, its format and its case are set; every other field keeps the request's
    // defaults.
    auto request = std::make_shared<FileSearchRequest>();
    request->includeName = typed.name;
    request->nameFormat = typed.format;
    request->nameCaseSensitive = typed.caseSensitive;
    SearchFieldModel::addCurrentText(nameComboBox);
    // The pointer is moved into the signal; each receiver that keeps a copy shares ownership of
    // the request.
    emit startSearch(std::move(request));
}

void InstantToolBar::changeEvent(QEvent* event) {
    // New item texts also resize the mode box through its AdjustToContents policy.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QToolBar::changeEvent(event);
}

void InstantToolBar::onSelectButtonClicked() {
    // In Boolean mode the button offers the operators for the field instead of the list dialog.
    if (SelectButtons::isBooleanMode(selectButton)) {
        SelectButtons::offerOperators(selectButton, nameComboBox);
        return;
    }
    SelectFileNamesDialog dialog(SelectFileNamesDialog::FileNames, this);
    // Focus goes back to the field only when editList returns true.
    if (SelectButtons::editList(dialog, nameComboBox))
        nameComboBox->setFocus();
}
