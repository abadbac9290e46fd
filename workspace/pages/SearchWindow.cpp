/*
 * The search form of one page. It binds the name, folder and content fields to the shared history
 * models, and shows or hides groups of fields from their check boxes. It turns the fields into a
 * FileSearchRequest. Form values move between the widgets and a FormState keyed by object name
 * (saveState, restoreState). Every open form shares the history models, so each form holds its
 * field texts in members across a model reset and across a language change, then puts them back.
 * loadHistory and saveHistory copy all four histories to and from Settings.
 */
#include "workspace/pages/SearchWindow.h"

#include "engine/query/IncludeExcludeList.h"
#include "engine/search/FileSearchRequest.h"
#include "settings/Settings.h"
#include "workspace/pages/PathCompleter.h"
#include "workspace/pages/RichComboBox.h"
#include "workspace/pages/SearchFieldModel.h"
#include "workspace/pages/SelectButtons.h"
#include "workspace/pages/SelectFileNamesDialog.h"
#include "workspace/pages/SelectPathsDialog.h"
#include "workspace/pages/SizeText.h"

#include "ui_SearchWindow.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLocale>
#include <utility>

namespace {

// Puts `model` under `comboBox` without losing the text the field shows.
void setHistoryModel(QComboBox* comboBox, SearchFieldModel* model) {
    // setModel can change the current item and with it the edit text, so the text is captured
    // first and set back afterwards.
    const QString text = comboBox->currentText();
    comboBox->setModel(model);
    comboBox->setCurrentText(text);
}

// loadHistory and saveHistory walk this table; each row pairs a history accessor with its Settings
// key.
const std::pair<SearchFieldModel* (*)(), Settings::History> Histories[] = {
    {&fileNameHistoryModel, Settings::FileNameHistory},
    {&pathHistoryModel, Settings::PathHistory},
    {&contentHistoryModel, Settings::ContentHistory},
    {&instantFileNameHistoryModel, Settings::InstantFileNameHistory},
};

} // namespace

SearchWindow::SearchWindow(QWidget* parent, const QString& path)
    : QWidget(parent), ui(std::make_unique<Ui::SearchWindow>()) {
    ui->setupUi(this);

    setHistoryModel(ui->fileNameComboBox, fileNameHistoryModel());
    ui->fileNameComboBox->setCompleter(nullptr);
    // Index 0 is the starting format; index 3, together with the advanced options, puts the select
    // button into boolean mode (see updateVisibility).
    ui->fileNameFormatComboBox->setCurrentIndex(0);

    setHistoryModel(ui->directoryComboBox, pathHistoryModel());
    // A path given by the caller ticks the folder group and fills it; updateVisibility at the end
    // shows the group.
    if (!path.isEmpty()) {
        ui->directoryCheckBox->setChecked(true);
        ui->directoryComboBox->setCurrentText(path);
    }

    setHistoryModel(ui->contentsComboBox, contentHistoryModel());
    ui->contentsComboBox->setCompleter(nullptr);
    ui->contentsFormatComboBox->setCurrentIndex(0);

    // The setting is read only when a form is built, so a change affects forms created afterwards.
    if (Settings::instance()->value(AutoCompletePath).toBool()) {
        pathCompleter = new PathCompleter(this);
        ui->directoryComboBox->setCompleter(pathCompleter);
    } else {
        ui->directoryComboBox->setCompleter(nullptr);
    }

    // Square select buttons as high as the fields they belong to.
    const int side = ui->directoryComboBox->sizeHint().height();
    for (QPushButton* button : {ui->selectNamesButton, ui->selectPathsButton, ui->selectContentsButton})
        button->setMaximumSize(side, side);

    ui->showAdvancedCheckBox->setChecked(Settings::instance()->value(ShowAdvancedOptions).toBool());
    ui->progressBar->hide();

    QPalette messagePalette = ui->sizeMessageLabel->palette();
    messagePalette.setColor(QPalette::WindowText, QColor(0xb0, 0x10, 0x10));
    ui->sizeMessageLabel->setPalette(messagePalette);

    makeConnections();
    updateVisibility();
}

SearchWindow::~SearchWindow() = default;

void SearchWindow::makeConnections() {
    // Connected to the inner line edit, so every keystroke reaches fileNameChanged.
    connect(ui->fileNameComboBox->lineEdit(), &QLineEdit::textChanged, this, &SearchWindow::fileNameChanged);
    for (QComboBox* formatBox : {ui->fileNameFormatComboBox, ui->contentsFormatComboBox})
        connect(formatBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &SearchWindow::updateVisibility);
    // clicked comes only from the user, not from setChecked, which is why setPath, clear and
    // restoreState call updateVisibility themselves.
    for (QCheckBox* checkBox : {ui->directoryCheckBox, ui->contentsCheckBox, ui->showAdvancedCheckBox})
        connect(checkBox, &QCheckBox::clicked, this, &SearchWindow::updateVisibility);
    connect(ui->findButton, &QPushButton::clicked, this, &SearchWindow::findClicked);

    // Every open form hears the resets that setEntries and clear make on a shared model, so each
    // form can keep its own typed text through them.
    connect(fileNameHistoryModel(), &QAbstractItemModel::modelAboutToBeReset, this,
            &SearchWindow::onFileNameModelAboutToBeReset);
    connect(fileNameHistoryModel(), &QAbstractItemModel::modelReset, this,
            &SearchWindow::onFileNameModelReset);
    connect(pathHistoryModel(), &QAbstractItemModel::modelAboutToBeReset, this,
            &SearchWindow::onFilePathModelAboutToBeReset);
    connect(pathHistoryModel(), &QAbstractItemModel::modelReset, this, &SearchWindow::onFilePathModelReset);
    connect(contentHistoryModel(), &QAbstractItemModel::modelAboutToBeReset, this,
            &SearchWindow::onFileContentModelAboutToBeReset);
    connect(contentHistoryModel(), &QAbstractItemModel::modelReset, this,
            &SearchWindow::onFileContentModelReset);

    // The size message is rebuilt on every keystroke in either size field.
    for (QLineEdit* sizeEdit : {ui->minSizeLineEdit, ui->maxSizeLineEdit})
        connect(sizeEdit, &QLineEdit::textChanged, this, &SearchWindow::updateSizeMessage);
}

void SearchWindow::updateVisibility() {
    const bool inDirectory = ui->directoryCheckBox->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->directoryComboBox, ui->selectPathsButton,
                                                      ui->includeSubfoldersCheckBox})
        w->setVisible(inDirectory);

    const bool inContents = ui->contentsCheckBox->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->contentsComboBox, ui->selectContentsButton,
                                                      ui->caseSensitiveContentsCheckBox,
                                                      ui->contentsTypeLabel, ui->contentsFormatComboBox,
                                                      ui->contentsScopeLabel, ui->contentsScopeComboBox})
        w->setVisible(inContents);

    // The date and size groups are also set from their boxes here, because restoreState and clear
    // change those boxes without a click.
    setDateWidgetsVisible(ui->dateCheckBox->isChecked());
    setSizeWidgetsVisible(ui->sizeCheckBox->isChecked());

    const bool advanced = ui->showAdvancedCheckBox->isChecked();
    for (QWidget* w : {ui->advancedNameFrame, ui->advancedPathFrame, ui->advancedContentFrame})
        w->setVisible(advanced);

    // Boolean mode needs both the advanced options shown and format 3; hiding the advanced options
    // turns it off while index 3 stays selected.
    setBooleanMode(ui->selectNamesButton, ui->fileNameComboBox,
                   advanced && ui->fileNameFormatComboBox->currentIndex() == 3);
    setBooleanMode(ui->selectContentsButton, ui->contentsComboBox,
                   advanced && ui->contentsFormatComboBox->currentIndex() == 3);
}

void SearchWindow::setDateWidgetsVisible(bool visible) {
    for (QWidget* w : std::initializer_list<QWidget*>{ui->minDateEdit, ui->maxDateEdit, ui->dateLabel})
        w->setVisible(visible);
}

void SearchWindow::setSizeWidgetsVisible(bool visible) {
    for (QWidget* w : std::initializer_list<QWidget*>{ui->minSizeLineEdit, ui->maxSizeLineEdit,
                                                      ui->sizeComboBox, ui->sizeLabel})
        w->setVisible(visible);
    ui->sizeMessageLabel->setVisible(visible && !ui->sizeMessageLabel->text().isEmpty());
}

void SearchWindow::setBooleanMode(QPushButton* button, RichComboBox* comboBox, bool on) {
    SelectButtons::setBooleanMode(font(), button, comboBox, on);
}

void SearchWindow::on_dateCheckBox_clicked(bool checked) {
    // Ticking the box resets both dates to today; unticking it keeps the dates hidden but
    // unchanged.
    if (checked) {
        ui->minDateEdit->setDate(QDate::currentDate());
        ui->maxDateEdit->setDate(QDate::currentDate());
    }
    setDateWidgetsVisible(checked);
}

void SearchWindow::on_sizeCheckBox_clicked(bool checked) {
    setSizeWidgetsVisible(checked);
}

bool SearchWindow::fillRequest(FileSearchRequest* request) {
    // The name query is always taken, even when empty; the other groups are taken only when ticked
    // and non-empty.
    request->includeName = ui->fileNameComboBox->currentText();
    request->nameFormat = ui->fileNameFormatComboBox->currentIndex();
    request->nameCaseSensitive = ui->caseSensitiveNameCheckBox->isChecked();

    const QString folders = ui->directoryComboBox->currentText();
    if (ui->directoryCheckBox->isChecked() && !folders.isEmpty()) {
        // splitIncludeExclude fills both the include and the exclude lists from the one field's
        // text.
        splitIncludeExclude(folders, request->includePath, request->excludePath);
        // Without the advanced options shown, includeSubfolders keeps the value the request
        // already held.
        if (ui->showAdvancedCheckBox->isChecked())
            request->includeSubfolders = ui->includeSubfoldersCheckBox->isChecked();
    }

    const QString contents = ui->contentsComboBox->currentText();
    if (ui->contentsCheckBox->isChecked() && !contents.isEmpty()) {
        request->includeText = contents;
        request->textFormat = ui->contentsFormatComboBox->currentIndex();
        request->textCaseSensitive = ui->caseSensitiveContentsCheckBox->isChecked();
        // Only scope item 1 sets line scope; any other index gives false.
        request->textScopeLine = ui->contentsScopeComboBox->currentIndex() == 1;
    }

    if (ui->dateCheckBox->isChecked()) {
        request->minDate = ui->minDateEdit->date();
        request->maxDate = ui->maxDateEdit->date();
    }

    // Both bounds are tried even when the first fails, and the message label is refreshed to match
    // what was read.
    bool sizesRead = true;
    if (ui->sizeCheckBox->isChecked()) {
        const int unit = ui->sizeComboBox->currentIndex();
        using SizeText::Bound;
        using SizeText::Result;
        const std::pair<QLineEdit*, Bound> bounds[] = {{ui->minSizeLineEdit, Bound::Minimum},
                                                       {ui->maxSizeLineEdit, Bound::Maximum}};
        for (const auto& [edit, bound] : bounds) {
            // A bound that fails leaves the request's value unchanged; an Empty result stores
            // bytes as read left it, and it starts at -1.
            qint64 bytes = -1;
            const Result result = SizeText::read(edit->text(), unit, bound, &bytes);
            if (result != Result::Ok && result != Result::Empty) {
                sizesRead = false;
                continue;
            }
            (bound == Bound::Minimum ? request->minSize : request->maxSize) = bytes;
        }
        updateSizeMessage();
    }
    // False when either bound could not be read; the rest of the request is filled anyway.
    return sizesRead;
}

QString SearchWindow::sizeMessage() const {
    using SizeText::Bound;
    using SizeText::Result;
    // Texts are marked with QT_TR_NOOP and translated by tr when used, so they follow the current
    // language.
    struct Field {
        const QLineEdit* edit;
        Bound bound;
        const char* notANumber;
        const char* negative;
    };
    const Field fields[] = {
        {ui->minSizeLineEdit, Bound::Minimum, QT_TR_NOOP("The minimum size is not a number."),
         QT_TR_NOOP("The minimum size cannot be negative.")},
        {ui->maxSizeLineEdit, Bound::Maximum, QT_TR_NOOP("The maximum size is not a number."),
         QT_TR_NOOP("The maximum size cannot be negative.")},
    };
    QStringList lines;
    // Each field adds its own line; a minimum of "x" and a maximum of "-1" give two lines joined
    // by a newline.
    for (const Field& field : fields) {
        qint64 bytes = -1;
        const Result result =
            SizeText::read(field.edit->text(), ui->sizeComboBox->currentIndex(), field.bound, &bytes);
        if (result == Result::NotANumber)
            lines << tr(field.notANumber);
        else if (result == Result::Negative)
            lines << tr(field.negative);
    }
    return lines.join(QLatin1Char('\n'));
}

void SearchWindow::updateSizeMessage() {
    ui->sizeMessageLabel->setText(sizeMessage());
    // Shown only while the size group is ticked and there is a message.
    ui->sizeMessageLabel->setVisible(ui->sizeCheckBox->isChecked() &&
                                     !ui->sizeMessageLabel->text().isEmpty());
}

QString SearchWindow::fileName() const {
    return ui->fileNameComboBox->currentText();
}

void SearchWindow::setPath(const QString& path) {
    // An empty path leaves the folder group as it was.
    if (path.isEmpty())
        return;
    ui->directoryCheckBox->setChecked(true);
    ui->directoryComboBox->setCurrentText(path);
    updateVisibility();
}

void SearchWindow::clear() {
    ui->fileNameComboBox->setCurrentText(QString());
    ui->fileNameFormatComboBox->setCurrentIndex(0);
    ui->caseSensitiveNameCheckBox->setChecked(false);
    ui->directoryCheckBox->setChecked(false);
    ui->directoryComboBox->setCurrentText(QString());
    ui->contentsCheckBox->setChecked(false);
    ui->contentsComboBox->setCurrentText(QString());
    ui->contentsFormatComboBox->setCurrentIndex(0);
    ui->caseSensitiveContentsCheckBox->setChecked(false);
    ui->dateCheckBox->setChecked(false);
    ui->minDateEdit->clear();
    ui->maxDateEdit->clear();
    ui->sizeCheckBox->setChecked(false);
    // Unit index 1 is the cleared default here, not 0.
    ui->sizeComboBox->setCurrentIndex(1);
    ui->minSizeLineEdit->clear();
    ui->maxSizeLineEdit->clear();
    updateVisibility();
}

void SearchWindow::addToHistory() {
    // The name is always offered (add ignores empty text); folder and contents only when their
    // groups are ticked. Each add reorders a shared model, so every form sees the change.
    SearchFieldModel::addCurrentText(ui->fileNameComboBox);
    if (ui->directoryCheckBox->isChecked())
        SearchFieldModel::addCurrentText(ui->directoryComboBox);
    if (ui->contentsCheckBox->isChecked())
        SearchFieldModel::addCurrentText(ui->contentsComboBox);
}

void SearchWindow::setFindButtonText(const QString& text) {
    ui->findButton->setText(text);
}

void SearchWindow::setProgress(int maximum, int value) {
    ui->progressBar->setMaximum(maximum);
    ui->progressBar->setValue(value);
    // Every progress update shows the bar again; hideProgress is the only way to hide it.
    ui->progressBar->show();
}

void SearchWindow::hideProgress() {
    ui->progressBar->hide();
}

QPushButton* SearchWindow::findButton() const {
    return ui->findButton;
}

namespace {

// Qt's own inner widgets (the line edit inside a date edit, the parts of a calendar popup) carry
// names beginning with "qt_"; they are not form values.
bool isFormValue(const QWidget* widget) {
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

} // namespace

void SearchWindow::saveState(FormState& state) const {
    state.clear();
    // findChildren is recursive, so every named descendant of the four handled types is saved;
    // check boxes are stored as "1" or "0", and dates as Julian day numbers.
    for (const QWidget* widget : findChildren<QWidget*>()) {
        if (!isFormValue(widget))
            continue;
        if (const auto* comboBox = qobject_cast<const QComboBox*>(widget))
            state.insert(widget->objectName(), comboBox->currentText());
        else if (const auto* checkBox = qobject_cast<const QCheckBox*>(widget))
            state.insert(widget->objectName(),
                         checkBox->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (const auto* lineEdit = qobject_cast<const QLineEdit*>(widget))
            state.insert(widget->objectName(), lineEdit->text());
        else if (const auto* dateEdit = qobject_cast<const QDateEdit*>(widget))
            state.insert(widget->objectName(), QString::number(dateEdit->date().toJulianDay()));
    }
}

void SearchWindow::restoreState(const FormState& state) {
    // An empty state leaves the form unchanged.
    if (state.isEmpty())
        return;
    for (auto it = state.cbegin(); it != state.cend(); ++it) {
        QWidget* widget = findChild<QWidget*>(it.key());
        // Unknown keys and Qt's inner widgets are skipped, so a state holding other names still
        // loads the rest.
        if (widget == nullptr || !isFormValue(widget))
            continue;
        if (auto* comboBox = qobject_cast<QComboBox*>(widget))
            comboBox->setCurrentText(it.value());
        else if (auto* checkBox = qobject_cast<QCheckBox*>(widget))
            checkBox->setChecked(it.value() == QLatin1String("1"));
        else if (auto* lineEdit = qobject_cast<QLineEdit*>(widget))
            lineEdit->setText(it.value());
        else if (auto* dateEdit = qobject_cast<QDateEdit*>(widget))
            dateEdit->setDate(QDate::fromJulianDay(it.value().toLongLong()));
    }
    // setChecked sends no clicked, so visibility is computed again here.
    updateVisibility();
}

void SearchWindow::setSizeHint(int width, int height) {
    storedSizeHint = QSize(width, height);
}

QSize SearchWindow::sizeHint() const {
    // Returns the stored hint as is; a default QSize is invalid until setSizeHint is called.
    return storedSizeHint;
}

void SearchWindow::loadHistory() {
    Settings* settings = Settings::instance();
    for (const auto& [model, which] : Histories)
        model()->setEntries(settings->history(which));
}

void SearchWindow::saveHistory() {
    Settings* settings = Settings::instance();
    for (const auto& [model, which] : Histories)
        settings->setHistory(which, model()->entries().mid(0, Settings::MaxHistoryEntries));
}

void SearchWindow::keyPressEvent(QKeyEvent* event) {
    // Return acts as the find button; the keypad's Enter does not. No key goes further.
    if (event->key() == Qt::Key_Return)
        ui->findButton->click();
    event->accept();
}

void SearchWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Field texts and choice indexes are taken before retranslateUi and set again after it;
        // these members are also used by the model-reset slots, and each use holds a value only
        // across one call.
        fileNameText = ui->fileNameComboBox->currentText();
        fileNameFormat = ui->fileNameFormatComboBox->currentIndex();
        pathText = ui->directoryComboBox->currentText();
        contentsText = ui->contentsComboBox->currentText();
        contentsFormat = ui->contentsFormatComboBox->currentIndex();
        scope = ui->contentsScopeComboBox->currentIndex();
        sizeUnit = ui->sizeComboBox->currentIndex();
        ui->retranslateUi(this);
        // The dates in the language's own form: the window makes the language's locale the
        // default before the change reaches the form (a date field keeps the form of the locale
        // it was made in otherwise).
        for (QDateEdit* edit : {ui->minDateEdit, ui->maxDateEdit}) {
            edit->setLocale(QLocale());
            edit->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
        }
        ui->fileNameComboBox->setCurrentText(fileNameText);
        ui->fileNameFormatComboBox->setCurrentIndex(fileNameFormat);
        ui->directoryComboBox->setCurrentText(pathText);
        ui->contentsComboBox->setCurrentText(contentsText);
        ui->contentsFormatComboBox->setCurrentIndex(contentsFormat);
        ui->contentsScopeComboBox->setCurrentIndex(scope);
        ui->sizeComboBox->setCurrentIndex(sizeUnit);
        // Rebuilds the size messages in the new language.
        updateSizeMessage();
    }
    QWidget::changeEvent(event);
}

void SearchWindow::onSelectListButton(QPushButton* button, RichComboBox* field, int dialogMode) {
    // In boolean mode the button offers operators instead of opening the list dialog.
    if (SelectButtons::isBooleanMode(button)) {
        SelectButtons::offerOperators(button, field);
        return;
    }
    SelectFileNamesDialog dialog(dialogMode, this);
    // Only the contents dialog gets its title set here.
    if (dialogMode == SelectFileNamesDialog::ContentsText)
        dialog.setWindowTitle(tr("Select contents text"));
    SelectButtons::editList(dialog, field);
}

void SearchWindow::on_selectNamesButton_clicked() {
    onSelectListButton(ui->selectNamesButton, ui->fileNameComboBox, SelectFileNamesDialog::FileNames);
}

void SearchWindow::on_selectContentsButton_clicked() {
    onSelectListButton(ui->selectContentsButton, ui->contentsComboBox, SelectFileNamesDialog::ContentsText);
}

void SearchWindow::on_selectPathsButton_clicked() {
    // Folders have their own dialog and no boolean mode.
    SelectPathsDialog dialog(this);
    SelectButtons::editList(dialog, ui->directoryComboBox);
}

void SearchWindow::onFileNameModelAboutToBeReset() {
    // Each pair of slots saves a field's text before its shared model resets and sets it back
    // afterwards.
    fileNameText = ui->fileNameComboBox->currentText();
}

void SearchWindow::onFileNameModelReset() {
    ui->fileNameComboBox->setCurrentText(fileNameText);
}

void SearchWindow::onFilePathModelAboutToBeReset() {
    pathText = ui->directoryComboBox->currentText();
}

void SearchWindow::onFilePathModelReset() {
    ui->directoryComboBox->setCurrentText(pathText);
}

void SearchWindow::onFileContentModelAboutToBeReset() {
    contentsText = ui->contentsComboBox->currentText();
}

void SearchWindow::onFileContentModelReset() {
    ui->contentsComboBox->setCurrentText(contentsText);
}
