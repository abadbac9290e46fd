/*
 * Builds the list dialog for name or contents expressions. The constructor picks one row of a
 * caption table by the mode's value, translates that row's header and labels at run time, and
 * hands both text edits and the button box to ListDialog::setUpLists. The table's strings are only
 * marked for translation, so the tr calls must use the same context, "SelectFileNamesDialog", for
 * the translations to be found.
 */
#include "workspace/pages/SelectFileNamesDialog.h"

#include "ui_SelectFileNamesDialog.h"

namespace {

// The four captions of one mode, kept as untranslated literals so that they are translated when a
// dialog is made, in the language then in force.
struct ModeTexts {
    const char* title;
    const char* description;
    const char* includeLabel;
    const char* excludeLabel;
};

// Indexed by Mode: row 0 is FileNames and row 1 is ContentsText, so the row order must follow the
// enum's values.
const ModeTexts Modes[] = {
    {QT_TRANSLATE_NOOP("SelectFileNamesDialog", "Select file names"),
     QT_TRANSLATE_NOOP(
         "SelectFileNamesDialog",
         "Here you can specify what file names to search for.\n"
         "\u2022 Enter each file name on a separate line.\n"
         "\u2022 File name satisfies the criteria if it matches at least one expression in include "
         "list and doesn't match any expression in exclude list."),
     QT_TRANSLATE_NOOP("SelectFileNamesDialog", "Include file names:"),
     QT_TRANSLATE_NOOP("SelectFileNamesDialog", "Exclude file names:")},
    {QT_TRANSLATE_NOOP("SelectFileNamesDialog", "Select contents text"),
     QT_TRANSLATE_NOOP(
         "SelectFileNamesDialog",
         "Here you can specify what text to search in file contents.\n"
         "\u2022 Enter each text string on a separate line.\n"
         "\u2022 File satisfies the criteria if it's line matches at least one expression in include "
         "list and doesn't match any expression in exclude list."),
     QT_TRANSLATE_NOOP("SelectFileNamesDialog", "Include text:"),
     QT_TRANSLATE_NOOP("SelectFileNamesDialog", "Exclude text:")},
};

} // namespace

SelectFileNamesDialog::SelectFileNamesDialog(int mode, QWidget* parent)
    : ListDialog(parent), ui(std::make_unique<Ui::SelectFileNamesDialog>()) {
    ui->setupUi(this);
    // Any other mode would index past the two rows, so it is refused here and the captions set by
    // setupUi stay.
    if (mode == FileNames || mode == ContentsText) {
        const ModeTexts& texts = Modes[mode];
        ui->header->setTexts(tr(texts.title), tr(texts.description));
        ui->includeLabel->setText(tr(texts.includeLabel));
        ui->excludeLabel->setText(tr(texts.excludeLabel));
    }
    // Called after the captions, with the edits and buttons that setupUi has just created.
    setUpLists(ui->includeTextEdit, ui->excludeTextEdit, ui->buttonBox);
}

SelectFileNamesDialog::~SelectFileNamesDialog() = default;
