/*
 * Tests SearchWindow, the search form. It checks how fillRequest turns the fields into a
 * FileSearchRequest, taking each condition only while its check box is on, and how size texts are
 * read with units, rounding, clamping and error messages. It also covers which fields go into the
 * histories, which widgets each check box shows, the saveState/restoreState map of nineteen widget
 * texts, Return as the find button, progress and size hint, language changes, and settings read at
 * construction. The fixture empties the shared histories and turns off path completion and
 * advanced options before building each form, since the constructor reads them.
 */
#include "workspace/pages/SearchWindow.h"
#include "PagesFixture.h"
#include "engine/search/FileSearchRequest.h"
#include "settings/Settings.h"
#include "workspace/pages/PathCompleter.h"
#include "workspace/pages/RichComboBox.h"
#include "workspace/pages/SearchFieldModel.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace pagesfixture;

namespace {

// Sizes too large for qint64 are expected to clamp to this value.
constexpr qint64 Largest = std::numeric_limits<qint64>::max();

class SearchWindowTest : public ::testing::Test {
protected:
    // Settings are written before the form is made because the constructor reads them; emptying
    // the histories keeps earlier tests' entries out of the shared models.
    void SetUp() override {
        clearHistories();
        Settings::instance()->setValue(AutoCompletePath, false);
        Settings::instance()->setValue(ShowAdvancedOptions, false);
        form = std::make_unique<SearchWindow>();
    }

    template <class T>
    T* w(const char* name) {
        // Looks up a named child widget of the current form, which is replaced whenever a test
        // rebuilds form.
        return child<T>(form.get(), name);
    }

    // fillRequest returns true when every size text was read and false when one was refused. The
    // request is returned either way, so tests can still check the values that were kept.
    FileSearchRequest fill(bool expectRead = true) {
        FileSearchRequest request;
        EXPECT_EQ(form->fillRequest(&request), expectRead);
        return request;
    }

    std::unique_ptr<SearchWindow> form;
};

// Dates travel through FormState as Julian day numbers written as text; for example 2000-01-01
// becomes 2451545.
QString jd(int y, int m, int d) {
    return QString::number(QDate(y, m, d).toJulianDay());
}

} // namespace

// Each row is restored into a freshly built form, because restoreState applies only the keys it is
// given and would otherwise keep the previous row's values.
TEST_F(SearchWindowTest, FillRequestTakesEachConditionOnlyWhenItIsOn) {
    struct Row {
        const char* what;
        FormState state;
        std::function<void(const FileSearchRequest&)> check;
    };
    // Folders are separated by semicolons, and a leading "!" marks a folder to exclude: /a and /b
    // are included, /a/tmp is excluded.
    const QString folders = QStringLiteral("/a;/b;!/a/tmp");
    const Row rows[] = {
        {"name only",
         {{"fileNameComboBox", "*.txt"}},
         [](const FileSearchRequest& r) {
             EXPECT_EQ(r.includeName, QStringLiteral("*.txt"));
             // Format 0 is the combo's first item, the default that clear() resets to (Substring).
             EXPECT_EQ(r.nameFormat, 0);
             EXPECT_FALSE(r.nameCaseSensitive);
             EXPECT_TRUE(r.includePath.isEmpty());
             // Subfolders are included by default, so a name alone searches below every folder.
             EXPECT_TRUE(r.includeSubfolders);
             EXPECT_TRUE(r.isNameOnly());
         }},
        {"every condition, advanced options shown",
         {{"fileNameComboBox", "report"},
          {"fileNameFormatComboBox", "Whole word"},
          {"caseSensitiveNameCheckBox", "1"},
          {"directoryCheckBox", "1"},
          {"directoryComboBox", folders},
          {"showAdvancedCheckBox", "1"},
          {"includeSubfoldersCheckBox", "0"},
          {"contentsCheckBox", "1"},
          {"contentsComboBox", "foo.*bar"},
          {"contentsFormatComboBox", "Regex"},
          {"contentsScopeComboBox", "Line"},
          {"caseSensitiveContentsCheckBox", "1"},
          {"dateCheckBox", "1"},
          {"minDateEdit", jd(2000, 1, 1)},
          {"maxDateEdit", jd(2000, 1, 31)},
          {"sizeCheckBox", "1"},
          {"minSizeLineEdit", "10"},
          {"maxSizeLineEdit", ""},
          {"sizeComboBox", "MB"}},
         [](const FileSearchRequest& r) {
             EXPECT_EQ(r.includeName, QStringLiteral("report"));
             EXPECT_EQ(r.nameFormat, 1);
             EXPECT_TRUE(r.nameCaseSensitive);
             // The excluded /a/tmp is split off into excludePath rather than kept in includePath.
             EXPECT_EQ(r.includePath, (QStringList{QStringLiteral("/a"), QStringLiteral("/b")}));
             EXPECT_EQ(r.excludePath, QStringList{QStringLiteral("/a/tmp")});
             EXPECT_FALSE(r.includeSubfolders);
             EXPECT_EQ(r.includeText, QStringLiteral("foo.*bar"));
             EXPECT_EQ(r.textFormat, 2);
             EXPECT_TRUE(r.textCaseSensitive);
             EXPECT_TRUE(r.textScopeLine);
             EXPECT_EQ(r.minDate, QDate(2000, 1, 1));
             EXPECT_EQ(r.maxDate, QDate(2000, 1, 31));
             // 10 MB is 10 × 1024 × 1024 = 10485760 bytes; an empty maximum gives -1, meaning no
             // upper bound.
             EXPECT_EQ(r.minSize, 10485760);
             EXPECT_EQ(r.maxSize, -1);
         }},
        {"advanced options hidden: subfolders stay included, the formats still count",
         {{"fileNameComboBox", "a or b"},
          {"fileNameFormatComboBox", "Boolean"},
          {"directoryCheckBox", "1"},
          {"directoryComboBox", "/x"},
          {"includeSubfoldersCheckBox", "0"},
          {"contentsCheckBox", "1"},
          {"contentsComboBox", "needle"},
          {"contentsFormatComboBox", "Boolean"},
          {"contentsScopeComboBox", "File"}},
         [](const FileSearchRequest& r) {
             EXPECT_EQ(r.nameFormat, 3);
             // With advanced options hidden the unchecked subfolders box is not read, but the
             // formats chosen in the hidden frames still reach the request.
             EXPECT_TRUE(r.includeSubfolders);
             EXPECT_EQ(r.textFormat, 3);
             EXPECT_FALSE(r.textScopeLine);
         }},
        {"conditions off: their texts are left out",
         {{"directoryComboBox", "/x"},
          {"contentsComboBox", "needle"},
          {"minSizeLineEdit", "5"},
          {"minDateEdit", jd(2001, 2, 3)}},
         [](const FileSearchRequest& r) {
             // The texts are filled in but their check boxes are off, so nothing from them is
             // taken.
             EXPECT_TRUE(r.includePath.isEmpty());
             EXPECT_TRUE(r.includeText.isEmpty());
             EXPECT_TRUE(r.isNameOnly());
         }},
        {"conditions on with empty texts",
         {{"directoryCheckBox", "1"}, {"contentsCheckBox", "1"}, {"sizeCheckBox", "1"}},
         [](const FileSearchRequest& r) {
             // With the boxes on but every text empty, nothing is added and the request stays
             // name-only.
             EXPECT_TRUE(r.includePath.isEmpty());
             EXPECT_TRUE(r.isNameOnly());
         }},
        {"a folder text of blanks is a folder",
         {{"directoryCheckBox", "1"}, {"directoryComboBox", "   "}},
         [](const FileSearchRequest& r) { EXPECT_EQ(r.includePath, QStringList{QStringLiteral("   ")}); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        form = std::make_unique<SearchWindow>();
        form->restoreState(row.state);
        row.check(fill());
    }
}

TEST_F(SearchWindowTest, SizesReadDecimalsAndUnitsRefuseNegativesAndClampLargeValues) {
    struct Row {
        const char* min;
        const char* max;
        const char* unit;
        qint64 minSize;
        qint64 maxSize;
        bool read;
    };
    // Worked values: " 7 " KB is trimmed to 7 × 1024 = 7168. 1.5 MB is 1572864. 8589934591 GB is
    // (2^33 − 1) × 2^30 = 2^63 − 2^30, which still fits, while 9000000000 GB and 1e300 B overflow
    // and clamp to Largest.
    const Row rows[] = {
        {"10", "", "MB", 10485760, -1, true},
        {"", "", "KB", -1, -1, true},
        {"0", "0", "B", 0, 0, true},
        {" 7 ", "1", "KB", 7168, 1024, true},
        {"1.5", "2.5", "MB", 1572864, 2621440, true},
        // A fraction of a byte: the minimum rounds up, the maximum down.
        {"0.1", "0.1", "KB", 103, 102, true},
        {"8589934591", "", "GB", 8589934591LL << 30, -1, true},
        {"9000000000", "99999999999999999999", "GB", Largest, Largest, true},
        {"1e300", "", "B", Largest, -1, true},
        // Refused: the bound stays out of the request and the form says why.
        {"-5", "10", "KB", -1, 10240, false},
        {"", "-0.5", "KB", -1, -1, false},
        {"abc", "", "KB", -1, -1, false},
        {"1,000", "", "KB", -1, -1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.min) + " / " + row.max + " " + row.unit);
        form->restoreState({{"sizeCheckBox", "1"},
                            {"minSizeLineEdit", row.min},
                            {"maxSizeLineEdit", row.max},
                            {"sizeComboBox", row.unit}});
        // fill checks that the return value matches row.read, then the bounds that were kept are
        // compared.
        const FileSearchRequest request = fill(row.read);
        EXPECT_EQ(request.minSize, row.minSize);
        EXPECT_EQ(request.maxSize, row.maxSize);
        auto* message = w<QLabel>("sizeMessageLabel");
        // The message label is shown and filled exactly when a bound was refused, and it is empty
        // and hidden otherwise.
        EXPECT_EQ(message->isVisibleTo(form.get()), !row.read);
        EXPECT_EQ(message->text().isEmpty(), row.read);
    }
    // Both bounds fail, so both reasons appear, minimum first, joined by a newline.
    form->restoreState({{"sizeCheckBox", "1"}, {"minSizeLineEdit", "-1"}, {"maxSizeLineEdit", "x"}});
    EXPECT_EQ(w<QLabel>("sizeMessageLabel")->text(),
              QStringLiteral("The minimum size cannot be negative.\nThe maximum size is not a number."));
    // The message follows the typing, and is hidden with the size range.
    w<QLineEdit>("minSizeLineEdit")->setText(QStringLiteral("1"));
    w<QLineEdit>("maxSizeLineEdit")->setText(QStringLiteral("2"));
    EXPECT_TRUE(w<QLabel>("sizeMessageLabel")->text().isEmpty());
    w<QLineEdit>("maxSizeLineEdit")->setText(QStringLiteral("-2"));
    // The click unchecks the size box that restoreState turned on, hiding the message even though
    // -2 is still not a valid maximum.
    QTest::mouseClick(w<QCheckBox>("sizeCheckBox"), Qt::LeftButton);
    EXPECT_FALSE(w<QLabel>("sizeMessageLabel")->isVisibleTo(form.get()));
}

// Under a German default locale both "1,5" and "1.5" give 1.5 MB = 1572864: the user's locale is
// tried, and the C form is accepted too.
TEST_F(SearchWindowTest, SizesReadInTheUsersLocaleAndInC) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const char* text : {"1,5", "1.5"}) {
        form->restoreState({{"sizeCheckBox", "1"}, {"minSizeLineEdit", text}, {"sizeComboBox", "MB"}});
        EXPECT_EQ(fill().minSize, 1572864) << text;
    }
    // Restores the default locale so later tests format and parse as before.
    QLocale::setDefault(before);
}

// Choosing an entry from a drop-down and then searching: the entry moves to the top of its
// history, which used to make the field show the entry that took its row, and that text was
// searched for.
TEST_F(SearchWindowTest, EntryChosenFromAHistoryIsSearchedAndStaysInItsField) {
    const QStringList entries = {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")};
    for (SearchFieldModel* model : {fileNameHistoryModel(), pathHistoryModel(), contentHistoryModel()})
        model->setEntries(entries);
    form->restoreState({{"directoryCheckBox", "1"}, {"contentsCheckBox", "1"}});
    // Index 1 is "second" in each of the three histories.
    for (const char* field : {"fileNameComboBox", "directoryComboBox", "contentsComboBox"})
        w<QComboBox>(field)->setCurrentIndex(1); // "second"

    // The page's order: the request first, then the histories; both orders give the same now.
    const FileSearchRequest before = fill();
    form->addToHistory();
    const FileSearchRequest after = fill();
    for (const FileSearchRequest* request : {&before, &after}) {
        EXPECT_EQ(request->includeName, QStringLiteral("second"));
        EXPECT_EQ(request->includePath, QStringList{QStringLiteral("second")});
        EXPECT_EQ(request->includeText, QStringLiteral("second"));
    }
    for (const char* field : {"fileNameComboBox", "directoryComboBox", "contentsComboBox"})
        EXPECT_EQ(w<QComboBox>(field)->currentText(), QStringLiteral("second")) << field;
    const QStringList moved = {QStringLiteral("second"), QStringLiteral("first"), QStringLiteral("third")};
    EXPECT_EQ(fileNameHistoryModel()->entries(), moved);
    EXPECT_EQ(pathHistoryModel()->entries(), moved);
    EXPECT_EQ(contentHistoryModel()->entries(), moved);
}

// Both condition boxes are off, so only the name goes into its history, even though all three
// fields have text.
TEST_F(SearchWindowTest, AddToHistoryTakesFolderAndContentsOnlyWhenTheirConditionsAreOn) {
    form->restoreState(
        {{"fileNameComboBox", "name"}, {"directoryComboBox", "/dir"}, {"contentsComboBox", "text"}});
    form->addToHistory();
    EXPECT_EQ(fileNameHistoryModel()->entries(), QStringList{QStringLiteral("name")});
    EXPECT_TRUE(pathHistoryModel()->entries().isEmpty());
    EXPECT_TRUE(contentHistoryModel()->entries().isEmpty());
}

// Each check box is clicked twice, turning it on and then off, and each listed widget must follow.
TEST_F(SearchWindowTest, CheckBoxesShowTheirWidgets) {
    struct Row {
        const char* checkBox;
        QStringList shown;
    } rows[] = {
        {"directoryCheckBox", {"directoryComboBox", "selectPathsButton"}},
        {"contentsCheckBox",
         {"contentsComboBox", "selectContentsButton", "caseSensitiveContentsCheckBox", "contentsTypeLabel",
          "contentsFormatComboBox", "contentsScopeLabel", "contentsScopeComboBox"}},
        {"dateCheckBox", {"minDateEdit", "maxDateEdit", "dateLabel"}},
        {"sizeCheckBox", {"minSizeLineEdit", "maxSizeLineEdit", "sizeComboBox", "sizeLabel"}},
        {"showAdvancedCheckBox", {"advancedNameFrame", "advancedPathFrame", "advancedContentFrame"}},
    };
    for (const Row& row : rows) {
        auto* checkBox = w<QCheckBox>(row.checkBox);
        for (bool on : {true, false}) {
            QTest::mouseClick(checkBox, Qt::LeftButton);
            ASSERT_EQ(checkBox->isChecked(), on);
            for (const QString& name : row.shown) {
                auto* widget = form->findChild<QWidget*>(name);
                ASSERT_NE(widget, nullptr) << qPrintable(name);
                // Shown or hidden with the check box; the advanced frames may still hide it.
                EXPECT_EQ(widget->isHidden(), !on) << row.checkBox << " " << qPrintable(name);
            }
        }
    }
    // Checking "Modified between" starts both dates at today.
    QTest::mouseClick(w<QCheckBox>("dateCheckBox"), Qt::LeftButton);
    // Both date edits start at today, so the range is a single day until it is changed.
    EXPECT_EQ(w<QDateEdit>("minDateEdit")->date(), QDate::currentDate());
    EXPECT_EQ(w<QDateEdit>("maxDateEdit")->date(), QDate::currentDate());
}

// The name's select button switches from "..." to an icon, and the field gets one bold format,
// only when the format is Boolean (index 3) and advanced options are shown. Until then, Boolean
// still reaches the request.
TEST_F(SearchWindowTest, BooleanModeNeedsTheFormatAndTheAdvancedOptions) {
    auto* button = w<QPushButton>("selectNamesButton");
    auto* field = w<RichComboBox>("fileNameComboBox");
    EXPECT_EQ(button->text(), QStringLiteral("..."));
    EXPECT_TRUE(button->icon().isNull());

    w<QComboBox>("fileNameFormatComboBox")->setCurrentIndex(3);
    EXPECT_EQ(button->text(), QStringLiteral("...")); // advanced options hidden
    EXPECT_TRUE(field->formatList().isEmpty());
    EXPECT_EQ(fill().nameFormat, 3);

    QTest::mouseClick(w<QCheckBox>("showAdvancedCheckBox"), Qt::LeftButton);
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_FALSE(button->icon().isNull());
    ASSERT_EQ(field->formatList().size(), 1);
    EXPECT_EQ(field->formatList().first().second.font().weight(), QFont::Bold);
    // The contents format is still the default, so only the name field enters Boolean mode.
    EXPECT_TRUE(w<RichComboBox>("contentsComboBox")->formatList().isEmpty());

    // Every click re-applies the rules; the field still holds one format.
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(w<QCheckBox>("directoryCheckBox"), Qt::LeftButton);
    EXPECT_EQ(field->formatList().size(), 1);

    w<QComboBox>("contentsFormatComboBox")->setCurrentIndex(3);
    // Setting the contents format to Boolean while advanced options are shown gives the contents
    // field its own single format and an icon button.
    EXPECT_EQ(w<RichComboBox>("contentsComboBox")->formatList().size(), 1);
    EXPECT_TRUE(w<QPushButton>("selectContentsButton")->text().isEmpty());
}

TEST_F(SearchWindowTest, SetPathShowsTheFolderField) {
    QSignalSpy changed(form.get(), &SearchWindow::fileNameChanged);
    // An empty path leaves the folder condition off.
    form->setPath(QString());
    EXPECT_FALSE(w<QCheckBox>("directoryCheckBox")->isChecked());

    form->setPath(QStringLiteral("/home/user/docs"));
    EXPECT_TRUE(w<QCheckBox>("directoryCheckBox")->isChecked());
    EXPECT_EQ(w<QComboBox>("directoryComboBox")->currentText(), QStringLiteral("/home/user/docs"));
    EXPECT_TRUE(w<QComboBox>("directoryComboBox")->isVisibleTo(form.get()));
    EXPECT_TRUE(w<QPushButton>("selectPathsButton")->isVisibleTo(form.get()));
    // The subfolders box stays hidden because advanced options are off, even though the folder
    // field is now shown.
    EXPECT_FALSE(w<QCheckBox>("includeSubfoldersCheckBox")->isVisibleTo(form.get()));
    // setPath fills the folder field only, so fileNameChanged does not fire.
    EXPECT_EQ(changed.count(), 0);

    // A path passed to the constructor turns the folder condition on at once, so fillRequest sees
    // /srv without any other setup.
    SearchWindow withPath(nullptr, QStringLiteral("/srv"));
    FileSearchRequest request;
    ASSERT_TRUE(withPath.fillRequest(&request));
    EXPECT_EQ(request.includePath, QStringList{QStringLiteral("/srv")});
}

TEST_F(SearchWindowTest, ClearEmptiesTheConditionsAndKeepsTheOptions) {
    const FormState filled = {{"fileNameComboBox", "n"},
                              {"fileNameFormatComboBox", "Regex"},
                              {"caseSensitiveNameCheckBox", "1"},
                              {"directoryCheckBox", "1"},
                              {"directoryComboBox", "/d"},
                              {"includeSubfoldersCheckBox", "0"},
                              {"contentsCheckBox", "1"},
                              {"contentsComboBox", "c"},
                              {"contentsFormatComboBox", "Boolean"},
                              {"contentsScopeComboBox", "Line"},
                              {"caseSensitiveContentsCheckBox", "1"},
                              {"dateCheckBox", "1"},
                              {"sizeCheckBox", "1"},
                              {"minSizeLineEdit", "1"},
                              {"maxSizeLineEdit", "2"},
                              {"sizeComboBox", "GB"},
                              {"showAdvancedCheckBox", "1"}};
    // Every condition is filled in, and advanced options are shown, before clear() runs.
    form->restoreState(filled);
    form->clear();
    FormState state;
    form->saveState(state);
    // clear() empties the texts and resets formats, case sensitivity, condition boxes and the unit
    // (to KB). The subfolders box, the contents scope and the advanced options box keep their
    // values.
    const FormState expected = {{"fileNameComboBox", ""},
                                {"fileNameFormatComboBox", "Substring"},
                                {"caseSensitiveNameCheckBox", "0"},
                                {"directoryCheckBox", "0"},
                                {"directoryComboBox", ""},
                                {"includeSubfoldersCheckBox", "0"},
                                {"contentsCheckBox", "0"},
                                {"contentsComboBox", ""},
                                {"contentsFormatComboBox", "Substring"},
                                {"contentsScopeComboBox", "Line"},
                                {"caseSensitiveContentsCheckBox", "0"},
                                {"dateCheckBox", "0"},
                                {"sizeCheckBox", "0"},
                                {"minSizeLineEdit", ""},
                                {"maxSizeLineEdit", ""},
                                {"sizeComboBox", "KB"},
                                {"showAdvancedCheckBox", "1"}};
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(state.value(it.key()), it.value()) << qPrintable(it.key());
    // With the folder condition off after clear(), its field is hidden again.
    EXPECT_FALSE(w<QComboBox>("directoryComboBox")->isVisibleTo(form.get()));
}

TEST_F(SearchWindowTest, SaveStateListsTheNineteenFormValuesByName) {
    w<QDateEdit>("minDateEdit")->setDate(QDate(2000, 1, 1));
    w<QLineEdit>("maxSizeLineEdit")->setText(QStringLiteral("42"));
    // The stale key must be gone afterwards: saveState replaces the map's contents rather than
    // adding to them.
    FormState state{{"stale", "entry"}};
    form->saveState(state);
    // The nineteen names are in alphabetical order, the order in which keys() returns them.
    const QStringList names = {"caseSensitiveContentsCheckBox",
                               "caseSensitiveNameCheckBox",
                               "contentsCheckBox",
                               "contentsComboBox",
                               "contentsFormatComboBox",
                               "contentsScopeComboBox",
                               "dateCheckBox",
                               "directoryCheckBox",
                               "directoryComboBox",
                               "fileNameComboBox",
                               "fileNameFormatComboBox",
                               "includeSubfoldersCheckBox",
                               "maxDateEdit",
                               "maxSizeLineEdit",
                               "minDateEdit",
                               "minSizeLineEdit",
                               "showAdvancedCheckBox",
                               "sizeCheckBox",
                               "sizeComboBox"};
    EXPECT_EQ(state.keys(), names);
    // The date was set to 2000-01-01, which saves as its Julian day, 2451545.
    EXPECT_EQ(state.value("minDateEdit"), QStringLiteral("2451545"));
    EXPECT_EQ(state.value("maxSizeLineEdit"), QStringLiteral("42"));
    // These are the form's defaults: subfolders included and the unit set to KB.
    EXPECT_EQ(state.value("includeSubfoldersCheckBox"), QStringLiteral("1"));
    EXPECT_EQ(state.value("sizeComboBox"), QStringLiteral("KB"));
}

TEST_F(SearchWindowTest, RestoreStateAppliesKnownValuesAndIgnoresTheRest) {
    form->restoreState({{"fileNameComboBox", "keep me"}, {"caseSensitiveNameCheckBox", "1"}});
    FormState before;
    form->saveState(before);

    // An empty map changes no widget.
    form->restoreState({}); // nothing at all
    FormState after;
    form->saveState(after);
    EXPECT_EQ(after, before);

    // The empty name is applied. The other values show how unusable input is handled: "2" leaves
    // the box unchecked, an item text the combo doesn't have leaves it at index 0, and an invalid
    // day keeps a valid date. Names outside the nineteen saved widgets, such as the find button or
    // a spin box's inner line edit, are ignored.
    form->restoreState({{"fileNameComboBox", ""},
                        {"caseSensitiveNameCheckBox", "2"},
                        {"fileNameFormatComboBox", "Teilzeichenfolge"}, // another language's item
                        {"sizeComboBox", "MB"},
                        {"minDateEdit", "2451545"},
                        {"maxDateEdit", "not a day"},
                        {"findButton", "Cancel"},
                        {"qt_spinbox_lineedit", "31.12.1999"},
                        {"noSuchWidget", "x"}});
    EXPECT_EQ(form->fileName(), QString());
    EXPECT_FALSE(w<QCheckBox>("caseSensitiveNameCheckBox")->isChecked());
    EXPECT_EQ(w<QComboBox>("fileNameFormatComboBox")->currentIndex(), 0);
    // MB is item 2 of the unit combo, after B and KB.
    EXPECT_EQ(w<QComboBox>("sizeComboBox")->currentIndex(), 2);
    EXPECT_EQ(w<QDateEdit>("minDateEdit")->date(), QDate(2000, 1, 1));
    EXPECT_TRUE(w<QDateEdit>("maxDateEdit")->date().isValid());
    EXPECT_EQ(w<QPushButton>("findButton")->text(), QStringLiteral("Search"));

    // A saved form comes back as it was.
    const FormState full = {{"fileNameComboBox", "a \"quoted\" & name"},
                            {"directoryCheckBox", "1"},
                            {"directoryComboBox", "/x;!/x/y"},
                            {"sizeCheckBox", "1"},
                            {"minSizeLineEdit", "3"},
                            {"sizeComboBox", "GB"},
                            {"dateCheckBox", "1"},
                            {"maxDateEdit", "2460000"},
                            {"contentsScopeComboBox", "Line"}};
    // The round trip goes through a second form: quotes and & survive unchanged. Restoring
    // directoryCheckBox also shows the folder field in the other form.
    form->restoreState(full);
    FormState saved;
    form->saveState(saved);
    SearchWindow other;
    other.restoreState(saved);
    FormState again;
    other.saveState(again);
    EXPECT_EQ(again, saved);
    for (auto it = full.cbegin(); it != full.cend(); ++it)
        EXPECT_EQ(saved.value(it.key()), it.value()) << qPrintable(it.key());
    EXPECT_TRUE(child<QComboBox>(&other, "directoryComboBox")->isVisibleTo(&other));
}

TEST_F(SearchWindowTest, ReturnActsAsTheFindButton) {
    form->restoreState({{"sizeCheckBox", "1"}});
    QSignalSpy clicked(form.get(), &SearchWindow::findClicked);
    // Return in the name field and in the size edit each emits findClicked once.
    QTest::keyClick(w<QComboBox>("fileNameComboBox"), Qt::Key_Return);
    QTest::keyClick(w<QLineEdit>("minSizeLineEdit"), Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 2);
    // Key_Enter, the keypad key, does not trigger a search.
    QTest::keyClick(w<QComboBox>("fileNameComboBox"), Qt::Key_Enter);
    EXPECT_EQ(clicked.count(), 2);
    QTest::mouseClick(form->findButton(), Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 3);
}

TEST_F(SearchWindowTest, TypingInTheNameFieldIsReported) {
    QSignalSpy changed(form.get(), &SearchWindow::fileNameChanged);
    // keyClicks types one character at a time, so fileNameChanged fires twice and the last signal
    // carries "ab".
    QTest::keyClicks(w<QComboBox>("fileNameComboBox"), QStringLiteral("ab"));
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.last().at(0).toString(), QStringLiteral("ab"));
    EXPECT_EQ(form->fileName(), QStringLiteral("ab"));
}

TEST_F(SearchWindowTest, ProgressAndFindButtonShowThePagesState) {
    auto* bar = w<QProgressBar>("progressBar");
    EXPECT_FALSE(bar->isVisibleTo(form.get()));
    // The bar stays hidden until setProgress, and the last call sets both the maximum and the
    // value.
    form->setProgress(100, 50);
    form->setProgress(20000, 5000);
    EXPECT_TRUE(bar->isVisibleTo(form.get()));
    EXPECT_EQ(bar->maximum(), 20000);
    EXPECT_EQ(bar->value(), 5000);
    form->hideProgress();
    EXPECT_FALSE(bar->isVisibleTo(form.get()));
    form->setFindButtonText(QStringLiteral("Cancel"));
    EXPECT_EQ(form->findButton()->text(), QStringLiteral("Cancel"));

    // The size hint is invalid until setSizeHint gives it an explicit width and height.
    EXPECT_FALSE(form->sizeHint().isValid());
    form->setSizeHint(300, 500);
    EXPECT_EQ(form->sizeHint(), QSize(300, 500));
}

// The language change makes the form translate its texts again, and the saved values, including
// combo choices stored as item texts, must come through unchanged.
TEST_F(SearchWindowTest, LanguageChangeKeepsTextsAndChoices) {
    const FormState values = {{"fileNameComboBox", "n"},
                              {"fileNameFormatComboBox", "Regex"},
                              {"directoryComboBox", "/d"},
                              {"contentsComboBox", "c"},
                              {"contentsFormatComboBox", "Whole word"},
                              {"contentsScopeComboBox", "Line"},
                              {"sizeComboBox", "GB"}};
    form->restoreState(values);
    FormState before;
    form->saveState(before);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(form.get(), &change);
    FormState after;
    form->saveState(after);
    EXPECT_EQ(after, before);
}

TEST_F(SearchWindowTest, LanguageChangeWritesTheDatesInTheNewDefaultLocale) {
    // The window sets the chosen language's locale as the default before the change arrives.
    const QDate day(2026, 12, 15);
    w<QDateEdit>("minDateEdit")->setDate(day);
    const QLocale before;
    for (const QLocale& locale : {QLocale(QLocale::German), QLocale(QLocale::Japanese)}) {
        QLocale::setDefault(locale);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(form.get(), &change);
        // After the change, the date edit's text uses the new default locale's short format while
        // its date stays the same.
        EXPECT_EQ(w<QDateEdit>("minDateEdit")->text(), locale.toString(day, QLocale::ShortFormat))
            << locale.name().toStdString();
        EXPECT_EQ(w<QDateEdit>("minDateEdit")->date(), day);
    }
    // Puts the default locale back for the tests that follow.
    QLocale::setDefault(before);
}

TEST_F(SearchWindowTest, SettingsChooseThePathCompleterAndTheAdvancedOptions) {
    // The form built in SetUp had path completion off, so no field has a completer.
    EXPECT_EQ(w<QComboBox>("directoryComboBox")->completer(), nullptr);
    EXPECT_EQ(w<QComboBox>("fileNameComboBox")->completer(), nullptr);
    EXPECT_EQ(w<QComboBox>("contentsComboBox")->completer(), nullptr);
    EXPECT_FALSE(w<QCheckBox>("showAdvancedCheckBox")->isChecked());

    // These settings are read only when a form is built, so a new form is made to see them. Only
    // its folder field gets a PathCompleter, and the advanced frames start shown.
    Settings::instance()->setValue(AutoCompletePath, true);
    Settings::instance()->setValue(ShowAdvancedOptions, true);
    SearchWindow completing;
    EXPECT_NE(qobject_cast<PathCompleter*>(child<QComboBox>(&completing, "directoryComboBox")->completer()),
              nullptr);
    EXPECT_EQ(child<QComboBox>(&completing, "fileNameComboBox")->completer(), nullptr);
    EXPECT_TRUE(child<QCheckBox>(&completing, "showAdvancedCheckBox")->isChecked());
    EXPECT_TRUE(child<QWidget>(&completing, "advancedNameFrame")->isVisibleTo(&completing));
}
