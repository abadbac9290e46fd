/*
 * Checks the buttons beside the query fields of the search form and the instant bar, and the
 * dialogs those buttons open. The fixture builds one form and one bar, and fields() gathers the
 * three query fields with their buttons and a way to put each field in boolean mode, so one loop
 * runs each check on all three. A ModalAnswers object plays the user's part: it picks menu
 * entries, answers dialogs and folder pickers, and counts the menus and dialogs shown. The tests
 * without the fixture check the dialogs' labels, folder browsing, and how the header banner paints
 * and grows.
 */
#include "PagesFixture.h"
#include "settings/Settings.h"
#include "workspace/pages/DialogHeader.h"
#include "workspace/pages/InstantToolBar.h"
#include "workspace/pages/RichComboBox.h"
#include "workspace/pages/SearchWindow.h"
#include "workspace/pages/SelectFileNamesDialog.h"
#include "workspace/pages/SelectPathsDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace pagesfixture;

namespace {

// A query field with its select button, in the search form or the instant bar.
struct Field {
    // Label for SCOPED_TRACE and failure messages, so a failing case names its field.
    const char* where;
    // Top-level widget whose focusWidget() is checked after a pick: the form itself, or the main
    // window that holds the bar.
    QWidget* window;
    QComboBox* combo;
    QPushButton* button;
    // Sets entry 3 of the field's own mode combo, which the operator test takes as boolean mode;
    // the button's text is then empty.
    std::function<void()> setBooleanMode;
};

// Builds a form and a bar once per test. Every test reaches the widgets through object names, so
// renaming a child in the form breaks the lookups here.
class SelectButtonsTest : public ::testing::Test {
protected:
    // Histories are cleared first so no earlier test's entries are left in the combos.
    void SetUp() override {
        clearHistories();
        Settings::instance()->setValue(AutoCompletePath, false);
        Settings::instance()->setValue(ShowAdvancedOptions, true);
        form = std::make_unique<SearchWindow>();
        // Turning the contents check box on puts the contents field and its button in use, so the
        // "form contents" case exercises a live field.
        form->restoreState({{"contentsCheckBox", "1"}});
        // The bar's parent is mainWindow, which deletes it; `bar` itself owns nothing.
        bar = new InstantToolBar(&mainWindow);
    }

    // Built afresh on each call with the pointers looked up by name. The order is form name, form
    // contents, then instant bar, and FolderButtonEditsTheFolderListEvenInBooleanMode relies on
    // entry 0 being the form's name field.
    std::vector<Field> fields() {
        return {
            {"form name", form.get(), child<QComboBox>(form.get(), "fileNameComboBox"),
             child<QPushButton>(form.get(), "selectNamesButton"),
             [this] { child<QComboBox>(form.get(), "fileNameFormatComboBox")->setCurrentIndex(3); }},
            {"form contents", form.get(), child<QComboBox>(form.get(), "contentsComboBox"),
             child<QPushButton>(form.get(), "selectContentsButton"),
             [this] { child<QComboBox>(form.get(), "contentsFormatComboBox")->setCurrentIndex(3); }},
            {"instant bar", &mainWindow, bar->nameField(), bar->selectListButton(),
             [this] { bar->modeField()->setCurrentIndex(3); }},
        };
    }

    std::unique_ptr<SearchWindow> form;
    // Declared after `form`, so it is destroyed first and takes the bar with it while the form is
    // still alive.
    QMainWindow mainWindow;
    InstantToolBar* bar = nullptr;
    // Scripted anew inside each test; its counters accumulate over the whole test, which the final
    // dialog and menu counts rely on.
    ModalAnswers answers;
};

} // namespace

// Blanks are added only where none already stands next to the caret, and the caret ends after the
// operator and any blank added. Example: "x y" with the caret at 1 and "And" picked becomes "x and
// y" with the caret at 5, because the existing blank before "y" is reused. An empty pick (the menu
// closed) leaves "a" and its caret untouched.
TEST_F(SelectButtonsTest, OperatorsGoInAtTheCaretWithBlanksAroundThem) {
    struct Row {
        const char* text;
        int caret;
        const char* pick;
        const char* result;
        int caretAfter;
    } rows[] = {
        {"x", 1, "Or", "x or ", 5},  {"", 0, "Not", "not ", 4},     {"x y", 1, "And", "x and y", 5},
        {"b", 0, "Not", "not b", 4}, {"x ", 2, "And", "x and ", 6}, {"a", 1, "", "a", 1},
    };
    for (const Field& field : fields()) {
        field.setBooleanMode();
        // In boolean mode the button carries no text; in the default mode it shows "...".
        ASSERT_TRUE(field.button->text().isEmpty()) << field.where;
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(field.where) + ": '" + row.text + "' " + row.pick);
            field.combo->setEditText(QString::fromLatin1(row.text));
            field.combo->lineEdit()->setCursorPosition(row.caret);
            // Focus is moved away from the field first, so the later focus check proves that a
            // pick hands focus back to the field.
            field.button->setFocus();
            answers.menuPick = QString::fromLatin1(row.pick);
            QTest::mouseClick(field.button, Qt::LeftButton);
            // The same three entries are offered in this order for every field and every row.
            EXPECT_EQ(answers.menuEntries, (QStringList{"And", "Or", "Not"}));
            EXPECT_EQ(field.combo->currentText(), QString::fromLatin1(row.result));
            EXPECT_EQ(field.combo->lineEdit()->cursorPosition(), row.caretAfter);
            // Focus is checked only when an entry was chosen; a menu closed without a choice makes
            // no promise about focus.
            if (*row.pick) {
                EXPECT_EQ(field.window->focusWidget(), field.combo);
            }
        }
    }
    // Boolean mode opens only the operator menu, never a dialog.
    EXPECT_EQ(answers.dialogsShown, 0);
}

// In the default mode the button opens the file-names dialog. The field is split at ';' into
// includes, and entries starting with '!' become excludes without the mark. Only an accepted
// dialog writes the lists back.
TEST_F(SelectButtonsTest, ListDialogShowsTheFieldAsListsAndWritesBackOnlyWhenAccepted) {
    for (const Field& field : fields()) {
        SCOPED_TRACE(field.where);
        ASSERT_EQ(field.button->text(), QStringLiteral("..."));
        field.combo->setEditText(QStringLiteral("*.txt;!*.log"));

        QStringList shownIncludes;
        QStringList shownExcludes;
        QString title;
        // The first answer accepts the lists unchanged. The field must then read as before, so
        // splitting followed by joining round-trips.
        answers.dialog = [&](QDialog* dialog) {
            auto* names = qobject_cast<SelectFileNamesDialog*>(dialog);
            EXPECT_NE(names, nullptr);
            shownIncludes = names->includeList();
            shownExcludes = names->excludeList();
            title = dialog->windowTitle();
            return int(QDialog::Accepted);
        };
        QTest::mouseClick(field.button, Qt::LeftButton);
        EXPECT_EQ(shownIncludes, QStringList{QStringLiteral("*.txt")});
        EXPECT_EQ(shownExcludes, QStringList{QStringLiteral("*.log")});
        EXPECT_EQ(field.combo->currentText(), QStringLiteral("*.txt;!*.log"));
        // Only the form's contents button opens the dialog in its contents mode; the instant bar's
        // field counts as a file-name field.
        EXPECT_EQ(title, field.button == child<QPushButton>(form.get(), "selectContentsButton")
                             ? QStringLiteral("Select contents text")
                             : QStringLiteral("Select file names"));

        // Lines added in the dialog, an empty one among them, are joined into the field.
        answers.dialog = [](QDialog* dialog) {
            // Includes are joined with ';' and excludes get '!'. "a;b" is quoted because it holds
            // the separator, and "!c" is quoted so it is not read back as an exclude. The empty
            // line is dropped, giving "a;b" in quotes, "!c" in quotes, then !d.
            auto* names = static_cast<SelectFileNamesDialog*>(dialog);
            names->setIncludeList({"a;b", "", "!c"});
            names->setExcludeList({"d"});
            return int(QDialog::Accepted);
        };
        QTest::mouseClick(field.button, Qt::LeftButton);
        EXPECT_EQ(field.combo->currentText(), QStringLiteral("\"a;b\";\"!c\";!d"));

        // A rejected dialog discards its edits, so the field keeps the previous answer's text.
        answers.dialog = [](QDialog* dialog) {
            static_cast<SelectFileNamesDialog*>(dialog)->setIncludeList({"changed"});
            return int(QDialog::Rejected);
        };
        QTest::mouseClick(field.button, Qt::LeftButton);
        EXPECT_EQ(field.combo->currentText(), QStringLiteral("\"a;b\";\"!c\";!d"));
    }
    // The default mode never shows the operator menu.
    EXPECT_EQ(answers.menusShown, 0);
}

// The folder button ignores the query field's mode and opens the paths dialog, with the same rules
// for splitting and quoting.
TEST_F(SelectButtonsTest, FolderButtonEditsTheFolderListEvenInBooleanMode) {
    fields()[0].setBooleanMode();
    // Folder search is turned on with one included folder and one excluded folder.
    form->restoreState({{"directoryCheckBox", "1"}, {"directoryComboBox", "/a;!/a/tmp"}});
    answers.dialog = [](QDialog* dialog) {
        auto* paths = qobject_cast<SelectPathsDialog*>(dialog);
        EXPECT_NE(paths, nullptr);
        EXPECT_EQ(paths->includeList(), QStringList{QStringLiteral("/a")});
        EXPECT_EQ(paths->excludeList(), QStringList{QStringLiteral("/a/tmp")});
        // "/b;c" holds the separator and is quoted on the way back, and the excluded folder
        // follows the includes. The field ends as /a, then "/b;c" in quotes, then !/a/tmp.
        paths->setIncludeList({"/a", "/b;c"});
        return int(QDialog::Accepted);
    };
    QTest::mouseClick(child<QPushButton>(form.get(), "selectPathsButton"), Qt::LeftButton);
    EXPECT_EQ(child<QComboBox>(form.get(), "directoryComboBox")->currentText(),
              QStringLiteral("/a;\"/b;c\";!/a/tmp"));
    EXPECT_EQ(answers.menusShown, 0);
}

// Mode 0 is the file-name dialog and mode 1 is the contents dialog; the title and both labels
// change with the mode.
TEST(SelectDialogsTest, HeadersAndLabelsFollowTheMode) {
    struct Row {
        int mode;
        const char* title;
        const char* include;
        const char* exclude;
    } rows[] = {
        {0, "Select file names", "Include file names:", "Exclude file names:"},
        {1, "Select contents text", "Include text:", "Exclude text:"},
    };
    for (const Row& row : rows) {
        SelectFileNamesDialog dialog(row.mode);
        auto* header = child<DialogHeader>(&dialog, "header");
        EXPECT_EQ(header->title(), QString::fromLatin1(row.title));
        // The header's description has three lines: an opening line and two bullet lines.
        const QStringList lines = header->description().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 3);
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("\u2022 ")));
        EXPECT_TRUE(lines[2].startsWith(QStringLiteral("\u2022 ")));
        EXPECT_EQ(child<QLabel>(&dialog, "includeLabel")->text(), QString::fromLatin1(row.include));
        EXPECT_EQ(child<QLabel>(&dialog, "excludeLabel")->text(), QString::fromLatin1(row.exclude));
        // The title bar offers no context-help button.
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    }
    SelectPathsDialog paths;
    EXPECT_EQ(child<DialogHeader>(&paths, "header")->title(), QStringLiteral("Select folders"));
    EXPECT_EQ(paths.windowTitle(), QStringLiteral("Select folders"));

    // The lists keep empty lines as empty entries.
    SelectFileNamesDialog names(0);
    // Inside the dialog, empty lines stay as empty entries; only joining them into a field drops
    // them, as ListDialogShowsTheFieldAsListsAndWritesBackOnlyWhenAccepted shows.
    names.setIncludeList({"a", "", "b"});
    EXPECT_EQ(names.includeList(), (QStringList{"a", "", "b"}));
    // A trailing line feed yields a last empty entry.
    child<QTextEdit>(&names, "excludeTextEdit")->setPlainText(QStringLiteral("x\n"));
    EXPECT_EQ(names.excludeList(), (QStringList{"x", ""}));
}

// Each browse starts in the folder picked last, beginning at DefaultDialogDir. A cancel (an empty
// pick) adds nothing and leaves the remembered folder as it was. The exclude button shares that
// folder. Traced: the starts are /start, /picked/one, /picked/two, and /picked/two again after the
// cancel, and the setting ends at /picked/three.
TEST(SelectDialogsTest, BrowseAppendsThePickedFolderAndRemembersIt) {
    ModalAnswers answers;
    Settings::instance()->setValue(DefaultDialogDir, QStringLiteral("/start"));
    QStringList starts;
    QStringList picks = {"/picked/one", "/picked/two", "", "/picked/three"};
    answers.folder = [&](const QString& start) {
        starts << start;
        // One pick is used per click, in order; four clicks use all four entries.
        return picks.takeFirst();
    };
    SelectPathsDialog dialog;
    dialog.setIncludeList({"/existing"});
    auto* browseInclude = child<QPushButton>(&dialog, "browseIncludeButton");
    QTest::mouseClick(browseInclude, Qt::LeftButton);
    QTest::mouseClick(browseInclude, Qt::LeftButton);
    QTest::mouseClick(browseInclude, Qt::LeftButton); // cancelled
    QTest::mouseClick(child<QPushButton>(&dialog, "browseExcludeButton"), Qt::LeftButton);

    // Picked folders are appended after the entries already in the list.
    EXPECT_EQ(dialog.includeList(), (QStringList{"/existing", "/picked/one", "/picked/two"}));
    EXPECT_EQ(dialog.excludeList(), QStringList{"/picked/three"});
    EXPECT_EQ(starts, (QStringList{"/start", "/picked/one", "/picked/two", "/picked/two"}));
    EXPECT_EQ(Settings::instance()->value(DefaultDialogDir).toString(), QStringLiteral("/picked/three"));
}

TEST(SelectDialogsTest, HeaderDrawsItsTextsWhiteWithinTheirBounds) {
    // White pixels in the columns [from, to) of rows [top, bottom).
    auto white = [](const QImage& image, int from, int to, int top, int bottom) {
        int n = 0;
        for (int x = from; x < std::min(to, image.width()); ++x)
            for (int y = top; y < bottom; ++y)
                n += qGray(image.pixel(x, y)) > 200;
        return n;
    };
    // Long enough to wrap over several lines at both widths.
    const QString words = QStringLiteral("wide words ").repeated(40);
    for (int width : {400, 600}) {
        SCOPED_TRACE(width);
        DialogHeader header;
        // A dark background image makes the white text countable, and the last check confirms the
        // background is dark.
        header.setStyleSheet(QStringLiteral("background-image: url(:/Images/HeaderBackground.png);"));
        header.resize(width, 84);
        header.setTexts(QStringLiteral("Title"), words);
        QImage image(header.size(), QImage::Format_RGB32);
        header.render(&image);
        EXPECT_GT(white(image, 10, 80, 0, 20), 0);                  // the title
        EXPECT_GT(white(image, 10, width - 10, 25, 79), 0);         // the description
        // Text is laid out from x = 10 within width - 20, so the last 10 columns stay free of
        // text.
        EXPECT_EQ(white(image, width - 10, width, 25, 84), 0);      // nothing past width - 20
        // Text still reaches the columns just before the margin at both widths, so the wrap width
        // follows the header's width rather than a fixed one.
        EXPECT_GT(white(image, width - 60, width - 10, 25, 79), 0); // wrapped at that width
        EXPECT_LT(qGray(image.pixel(width - 2, 82)), 128);          // the background is dark
    }
    // The 8x8 red logo is drawn at (6, 6): it covers pixels 6 to 13, so (13, 13) is red and (14,
    // 14) is not.
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    DialogHeader header;
    header.resize(400, 84);
    header.setImage(logo);
    QImage image(header.size(), QImage::Format_RGB32);
    header.render(&image);
    EXPECT_EQ(image.pixel(6, 6), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(13, 13), qRgb(255, 0, 0));
    EXPECT_NE(image.pixel(14, 14), qRgb(255, 0, 0));
}

namespace {

// A wordier language: every text of the file-name dialog said twice.
class WordyTranslator : public QTranslator {
public:
    // Only texts of the SelectFileNamesDialog context are answered. A text holding a line feed, as
    // the description does, comes back doubled with a blank between; all other texts come back as
    // they are. Any other context gets an empty string, so Qt keeps its source text.
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        if (QLatin1String(context) != QLatin1String("SelectFileNamesDialog"))
            return QString();
        const QString text = QString::fromUtf8(sourceText);
        return text.contains(QLatin1Char('\n')) ? text + QLatin1Char(' ') + text : text;
    }
    bool isEmpty() const override { return false; }
};

} // namespace

// Regression: the German description of the file-name dialog ran past the banner's 54 pixels and
// its last line was cut off.
TEST(SelectDialogsTest, HeaderGrowsToShowALongDescriptionWhole) {
    // The translator is in place only while the dialog is constructed, which is when the dialog
    // takes its texts. The second dialog below is therefore built in plain English.
    WordyTranslator translator;
    QCoreApplication::installTranslator(&translator);
    SelectFileNamesDialog dialog(0);
    QCoreApplication::removeTranslator(&translator);
    dialog.show();
    QApplication::processEvents();
    auto* header = child<DialogHeader>(&dialog, "header");
    // An 11-pixel font and a width of header width - 20 are used to measure how tall the wrapped
    // description needs to be.
    QFont font = header->font();
    font.setPixelSize(11);
    const QRect wrapped = QFontMetrics(font).boundingRect(QRect(0, 0, header->width() - 20, 10000),
                                                          Qt::TextWordWrap, header->description());
    // Guards the premise: if the doubled text fit the usual height, the checks below would prove
    // nothing.
    ASSERT_GT(wrapped.height(), 54); // more than the banner's usual room
    EXPECT_GE(header->descriptionRect().height(), wrapped.height());
    // The banner is at least as tall as the bottom of the description's rectangle, so no line is
    // clipped.
    EXPECT_GE(header->height(), header->descriptionRect().bottom() + 1);

    // An ordinary description keeps the banner as the form made it.
    SelectFileNamesDialog english(0);
    english.show();
    QApplication::processEvents();
    // An 84-pixel header is the height the banner keeps when the description fits.
    EXPECT_EQ(child<DialogHeader>(&english, "header")->height(), 84);
}
