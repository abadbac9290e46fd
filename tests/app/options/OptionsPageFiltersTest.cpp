/*
 * Tests the file handlers page: a table of extensions with their handler's name and a check box,
 * built from the installed handler lists the fixture stores in the settings, with a separate
 * 64-bit view when wow64 is set. The tests tick rows, switch views with the radio buttons, and
 * disable or enable handlers through the context menu. They check the rows() text, or what OK
 * writes to the disabled extension and disabled filter lists. The menu is driven through the
 * fixture's menuChoice hook, which chooseFromMenu sets for one request only.
 */
#include "OptionsFixture.h"

#include "app/options/OptionsPageFilters.h"
#include "engine/content/IFilterRegistry.h"
#include "platform/IFilter.h"
#include "platform/Registry.h"

#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTranslator>

namespace {

// Handler keys for the installed lists; kPdf is given no name, so the page shows it by this key.
const QString kText = "{C3278E90-BEA7-11CD-B579-08002B30BFEB}";
const QString kOffice = "{F07F3920-7B8C-11CF-9BE8-00AA004B9986}";
const QString kPdf = "{E8978DA6-047F-4E3D-9C78-CDBE46041603}";
const QString kPdf64 = "{4C904448-74A9-11D0-AF6E-00C04FD8DC02}";
// Disabled in the settings, installed nowhere (the default list holds such entries).
const QString kUnknown = "{e0ca5340-4534-11cf-b952-00aa0051fe20}";

// Fills both installed handler lists before each test and gives helpers that read the table as
// text and drive the views and the context menu.
class OptionsPageFiltersTest : public OptionsFixture {
protected:
    void SetUp() override {
        OptionsFixture::SetUp();
        // The first list is the 32-bit view and the second the 64-bit one: txt is handled in both,
        // and pdf by a different handler in each.
        Settings::instance()->setInstalledIFilters(
            {{kText, "Plain Text filter", {"txt", "log"}},
             {kOffice, "Office filter", {"doc", "xls"}},
             {kPdf, "", {"pdf"}}},
            {{kText, "Plain Text filter", {"txt", "ini"}}, {kPdf64, "PDF 64", {"pdf"}}});
        // Each test starts with no handler disabled and sets its own.
        Settings::instance()->setDisabledFilters({});
    }

    OptionsPageFilters* openPage() {
        open(OptionsDialog::FileHandlersPage);
        return dialog->findChild<OptionsPageFilters*>();
    }
    QTableWidget* table() const {
        return dialog->findChild<OptionsPageFilters*>()->findChild<QTableWidget*>("tableWidget");
    }

    // The rows as "extension|handler|checked", in table order; " greyed" ends the row of a
    // disabled handler.
    QStringList rows() const {
        QStringList out;
        for (int row = 0; row < table()->rowCount(); ++row) {
            const QTableWidgetItem* item = table()->item(row, 0);
            // Example row: "doc|Office filter (disabled)|on greyed".
            out << QString("%1|%2|%3%4")
                       .arg(item->text(), table()->item(row, 1)->text(),
                            item->checkState() == Qt::Checked ? "on" : "off",
                            item->flags() & Qt::ItemIsEnabled ? "" : " greyed");
        }
        return out;
    }
    int rowOf(const QString& extension) const {
        // Expects exactly one cell with this exact text.
        return table()->findItems(extension, Qt::MatchExactly).value(0)->row();
    }
    void setChecked(const QString& extension, bool on) {
        table()->item(rowOf(extension), 0)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    void showView(bool is64) {
        auto* button = dialog->findChild<QRadioButton*>(is64 ? "radioButton64" : "radioButton32");
        // click() emits the signals a user's click would, so the page swaps its view.
        button->click();
    }
    // Opens the context menu, chooses the entry or submenu entry `caption`, and returns the captions
    // offered (submenu entries indented).
    QStringList chooseFromMenu(const QString& caption) {
        QStringList seen;
        // seen is captured by reference; the hook only runs inside the emit below and is cleared
        // before the function returns.
        menuChoice = [&seen, caption](QMenu* menu) -> QAction* {
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                seen << action->text();
                // Submenu entries are listed indented right after their parent, and may themselves
                // be chosen.
                if (action->menu()) {
                    for (QAction* inner : action->menu()->actions()) {
                        seen << "  " + inner->text();
                        if (inner->text() == caption)
                            chosen = inner;
                    }
                } else if (action->text() == caption) {
                    chosen = action;
                }
            }
            // Null chooses nothing, as when no caption matches.
            return chosen;
        };
        // Emitting the table's signal runs the page's menu code as a right-click would; the
        // fixture's execMenu then asks menuChoice.
        emit table()->customContextMenuRequested(QPoint(1, 1));
        menuChoice = nullptr;
        return seen;
    }
};

} // namespace

TEST_F(OptionsPageFiltersTest, ListsEveryHandlerSortedWithTheirChecksAndTheDisabledGreyed) {
    // A handler disabled in other letter case is still disabled; it is shown, not hidden.
    Settings::instance()->setDisabledFilters({kOffice.toLower()});
    Settings::instance()->setDisabledExtensions({"log", "xls"});
    openPage();
    EXPECT_TRUE(table()->isVisibleTo(dialog.get()));
    EXPECT_FALSE(dialog->findChild<QFrame*>("archFrame")->isVisibleTo(dialog.get()))
        << "one set of handlers only";
    // Sorted by extension: doc and xls are greyed because their handler is disabled, yet they keep
    // their own checks, and pdf has an empty name cell.
    EXPECT_EQ(rows(),
              QStringList({"doc|Office filter (disabled)|on greyed", "log|Plain Text filter|off", "pdf||on",
                           "txt|Plain Text filter|on", "xls|Office filter (disabled)|off greyed"}));
    EXPECT_EQ(table()->item(rowOf("log"), 0)->data(Qt::UserRole).toString(), kText);
    EXPECT_FALSE(table()->item(rowOf("doc"), 1)->toolTip().isEmpty()) << "a greyed row says how to enable it";

    // The greyed rows' choices are kept as they were.
    pressOk();
    // OK keeps both lists exactly as loaded, including the lowered handler key.
    EXPECT_EQ(Settings::instance()->disabledExtensions(), QStringList({"log", "xls"}));
    EXPECT_EQ(Settings::instance()->disabledFilters(), QStringList({kOffice.toLower()}));
}

TEST_F(OptionsPageFiltersTest, ChoicesSurviveSwitchingViewsAndBothAreSaved) {
    wow64 = true;
    Settings::instance()->setDisabledExtensions64({"ini"});
    openPage();
    // Unticked in the 32-bit view, then the view is switched before anything is saved.
    setChecked("doc", false);
    showView(true);
    EXPECT_EQ(rows(),
              QStringList({"ini|Plain Text filter|off", "pdf|PDF 64|on", "txt|Plain Text filter|on"}));
    setChecked("ini", true);
    setChecked("pdf", false);
    showView(false);
    EXPECT_EQ(table()->item(rowOf("doc"), 0)->checkState(), Qt::Unchecked) << "the 32-bit choice is kept";
    showView(true);
    EXPECT_EQ(table()->item(rowOf("pdf"), 0)->checkState(), Qt::Unchecked) << "the 64-bit choice is kept";
    showView(false);
    pressOk();
    // Each view writes its own list: doc from the 32-bit one, and pdf from the 64-bit one, where
    // ini was ticked again.
    EXPECT_EQ(Settings::instance()->disabledExtensions(), QStringList({"doc"}));
    EXPECT_EQ(Settings::instance()->disabledExtensions64(), QStringList({"pdf"}));
}

TEST_F(OptionsPageFiltersTest, OkFromAnotherPageSavesOnlyTheViewsShown) {
    Settings::instance()->setDisabledExtensions64({"ini"});
    openPage();
    setChecked("xls", false);
    child<QListWidget>("listWidget")->setCurrentRow(OptionsDialog::GeneralPage);
    // The page is hidden, yet its 32-bit choice is still saved.
    EXPECT_FALSE(table()->isVisibleTo(dialog.get()));
    pressOk();
    EXPECT_EQ(Settings::instance()->disabledExtensions(), QStringList({"xls"}));
    // The 64-bit view was never shown, so its list stays as loaded.
    EXPECT_EQ(Settings::instance()->disabledExtensions64(), QStringList({"ini"}))
        << "never shown, never written";

    // Cancel writes nothing.
    open(OptionsDialog::FileHandlersPage);
    setChecked("txt", false);
    dialog->reject();
    EXPECT_EQ(Settings::instance()->disabledExtensions(), QStringList({"xls"}));
}

TEST_F(OptionsPageFiltersTest, HandlersAreDisabledAndEnabledThroughTheContextMenu) {
    wow64 = true;
    Settings::instance()->setDisabledFilters({kUnknown});
    openPage();
    // No current row, and no installed handler disabled: one entry, which does nothing. A disabled
    // handler that is not installed gives no (blank) entry to enable.
    EXPECT_EQ(chooseFromMenu("Disable filter"), QStringList({"Disable filter"}));
    // Five rows, since kUnknown is not installed and adds none.
    EXPECT_EQ(table()->rowCount(), 5);

    // log is unticked first, so the check below shows its own state survives the disabling.
    setChecked("log", false);
    table()->setCurrentCell(rowOf("txt"), 0);
    // Disabling txt's handler greys every row it handles, log included.
    chooseFromMenu("Disable filter");
    EXPECT_EQ(rows(),
              QStringList({"doc|Office filter|on", "log|Plain Text filter (disabled)|off greyed", "pdf||on",
                           "txt|Plain Text filter (disabled)|on greyed", "xls|Office filter|on"}));
    table()->setCurrentCell(rowOf("pdf"), 0);
    chooseFromMenu("Disable filter");
    // A handler with no name is named by its key, followed by the suffix.
    EXPECT_EQ(table()->item(rowOf("pdf"), 1)->text(), kPdf + " (disabled)") << "named by its CLSID";
    showView(true);
    EXPECT_EQ(rows(), QStringList({"ini|Plain Text filter (disabled)|on greyed", "pdf|PDF 64|on",
                                   "txt|Plain Text filter (disabled)|on greyed"}))
        << "a disabled handler is greyed in both views";
    // Disable filter on a greyed row does nothing more.
    table()->setCurrentCell(rowOf("ini"), 0);
    chooseFromMenu("Disable filter");

    // Captions are the handlers' names, the CLSID for a handler without one.
    const QStringList menu = chooseFromMenu("Plain Text filter");
    // Enable filters lists only installed handlers that are disabled: Plain Text and kPdf, never
    // kUnknown.
    EXPECT_EQ(menu, QStringList({"Disable filter", "Enable filters", "  Plain Text filter", "  " + kPdf}));
    // Choosing Plain Text filter enables it again in this view.
    EXPECT_EQ(rows(), QStringList({"ini|Plain Text filter|on", "pdf|PDF 64|on", "txt|Plain Text filter|on"}));
    showView(false);
    // kPdf is still disabled, so pdf stays greyed in the 32-bit view.
    EXPECT_EQ(rows(), QStringList({"doc|Office filter|on", "log|Plain Text filter|off",
                                   "pdf|" + kPdf + " (disabled)|on greyed", "txt|Plain Text filter|on",
                                   "xls|Office filter|on"}))
        << "the extension's own choice outlasts its handler's disabling";
    pressOk();
    // kUnknown keeps its place though not installed; kPdf follows it.
    EXPECT_EQ(Settings::instance()->disabledFilters(), QStringList({kUnknown, kPdf}))
        << "not installed, still kept";
    EXPECT_EQ(Settings::instance()->disabledExtensions(), QStringList({"log"}));
}

TEST_F(OptionsPageFiltersTest, EnablingFindsTheHandlerWhateverItsCase) {
    Settings::instance()->setDisabledFilters({kOffice.toLower(), kText});
    openPage();
    // The lowered kOffice entry is found and enabled; kText stays disabled.
    chooseFromMenu("Office filter");
    EXPECT_EQ(rows(),
              QStringList({"doc|Office filter|on", "log|Plain Text filter (disabled)|on greyed", "pdf||on",
                           "txt|Plain Text filter (disabled)|on greyed", "xls|Office filter|on"}));
    pressOk();
    EXPECT_EQ(Settings::instance()->disabledFilters(), QStringList({kText}));
}

// Found by the fault "the file handler names stay English in every language ('Plain Text filter
// (deaktiviert)')": the names of the program's own handlers, as the program registers them, are
// shown through the translation, in the list and in the menu; what is stored keeps them as
// registered, and another maker's handler keeps its own name.
TEST_F(OptionsPageFiltersTest, OwnHandlerNamesAreShownInTheWindowsLanguage) {
    const QString registry = platform::registryRoot();
    // The registry root points into the temporary folder while the program's own handlers are
    // registered and read back, and is restored right after.
    platform::setRegistryRoot(path("registry"));
    ASSERT_TRUE(platform::registerBuiltInIFilters());
    const std::list<IFilterInfo> builtIn = getInstalledIFilters();
    platform::setRegistryRoot(registry);
    ASSERT_EQ(builtIn.size(), 3u);
    QList<IFilterInfo> installed(builtIn.begin(), builtIn.end());
    installed.append({kOffice, "Office filter", {"doc"}});
    Settings::instance()->setInstalledIFilters(installed, {});
    const QString text = builtIn.front().name;
    Settings::instance()->setDisabledFilters({builtIn.front().clsid});

    // Answers only for OptionsPageFilters: the disabled suffix gets a German form and any other
    // text gets a DE: prefix, so translated captions are easy to spot.
    class Translation : public QTranslator {
    public:
        QString translate(const char* context, const char* source, const char*, int) const override {
            if (qstrcmp(context, "OptionsPageFilters") != 0)
                return QString();
            if (qstrcmp(source, "%1 (disabled)") == 0)
                return QStringLiteral("%1 (deaktiviert)");
            return QStringLiteral("DE:") + QString::fromUtf8(source);
        }
        // Reports non-empty, since a QTranslator with no file loaded counts as empty.
        bool isEmpty() const override { return false; }
    } german;
    QCoreApplication::installTranslator(&german);
    openPage();
    QStringList names;
    for (int row = 0; row < table()->rowCount(); ++row)
        names << table()->item(row, 1)->text();
    // Several rows share a handler name, so duplicates are removed before sorting.
    names.removeDuplicates();
    names.sort();
    // The disabled built-in handler gets a translated name and suffix, other built-ins get
    // translated names, and Office filter keeps its own name.
    QStringList expected{"DE:" + text + " (deaktiviert)", "Office filter"};
    for (const IFilterInfo& info : builtIn) {
        if (info.name != text)
            expected << "DE:" + info.name;
    }
    expected.sort();
    EXPECT_EQ(names, expected);
    // The menu captions are translated too, and the submenu offers only the disabled built-in
    // handler, which this choice enables.
    EXPECT_EQ(chooseFromMenu("DE:" + text),
              QStringList({"DE:Disable filter", "DE:Enable filters", "  DE:" + text}));
    QCoreApplication::removeTranslator(&german);

    pressOk();
    // The menu choice above enabled the only disabled handler, so the list is saved empty.
    EXPECT_TRUE(Settings::instance()->disabledFilters().isEmpty());
    // Stored handler names keep their registered form, with no DE: prefix.
    for (const IFilterInfo& info : Settings::instance()->ifilters32())
        EXPECT_FALSE(info.name.startsWith("DE:")) << info.name.toStdString();
}
