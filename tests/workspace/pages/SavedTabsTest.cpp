#include "workspace/pages/SavedTabs.h"
#include "TabPageFixture.h"
#include "workspace/pages/FormChoices.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTranslator>
#include <filesystem>

using namespace tabpagefixture;
using pagesfixture::child;

namespace {

// The form's fixed items in another language, and the page's button texts left alone.
class GermanForm : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        if (QLatin1String(context) != QLatin1String("SearchWindow"))
            return QString();
        static const QMap<QString, QString> words = {{"Substring", "Teilzeichenkette"},
                                                     {"Whole word", "Ganzes Wort"},
                                                     {"Regex", "Regulärer Ausdruck"},
                                                     {"Boolean", "Boolesch"},
                                                     {"File", "Datei"},
                                                     {"Line", "Zeile"}};
        return words.value(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }
};

class SavedTabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        freshSettings();
        ASSERT_TRUE(dir.isValid());
        fileName = SavedTabs::fileName(dir.filePath(QStringLiteral("data")));
        windows = std::make_unique<PageWindow>();
    }
    void TearDown() override {
        windows.reset();
        Settings::release();
    }

    template <class T>
    T* field(const char* name) {
        return child<T>(windows->form, name);
    }
    QByteArray savedFile() const {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A new window reads the file, as the main window does at start.
    std::unique_ptr<PageWindow> load(bool* opened = nullptr) {
        auto other = std::make_unique<PageWindow>();
        PageWindow* window = other.get();
        const bool read = SavedTabs::loadTabs(fileName, window->tabs, [window] { return window->addPage(); });
        if (opened)
            *opened = read;
        return other;
    }
    std::unique_ptr<PageWindow> loadText(const QByteArray& xml) {
        writeFile(fileName, xml);
        return load();
    }
    static TabPage* pageAt(const PageWindow& window, int index) {
        return qobject_cast<TabPage*>(window.tabs->widget(index));
    }

    QTemporaryDir dir;
    QString fileName;
    std::unique_ptr<PageWindow> windows;
};

} // namespace

TEST_F(SavedTabsTest, EveryTabRoundTripsWithItsFormAndTheCurrentTab) {
    Settings::instance()->setValue(SaveAllTabs, true);
    TabPage* first = windows->addPage();
    windows->show();
    field<QComboBox>("fileNameComboBox")->setCurrentText(QStringLiteral("say \"hi\" & <bye>"));
    field<QCheckBox>("sizeCheckBox")->setChecked(true);
    field<QComboBox>("sizeComboBox")->setCurrentIndex(3);
    field<QDateEdit>("minDateEdit")->setDate(QDate(2000, 1, 1));
    first->startSearch();
    TabPage* second = windows->addPage();
    field<QComboBox>("fileNameComboBox")->setCurrentText(QStringLiteral("second"));
    field<QCheckBox>("sizeCheckBox")->setChecked(false);
    second->startSearch();
    windows->tabs->setCurrentIndex(1);

    ASSERT_TRUE(SavedTabs::saveTabs(fileName, windows->tabs));
    const QString xml = QString::fromUtf8(savedFile());
    EXPECT_TRUE(xml.startsWith(QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tabs current_tab=\"1\" version=\"1.0\">\n    <tab "
        "title=\"say &quot;hi&quot; &amp; &lt;bye&gt;\">\n        <caseSensitiveContentsCheckBox "
        "value=\"0\"/>\n")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("value=\"say &quot;hi&quot; &amp; &lt;bye&gt;\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<minDateEdit value=\"2451545\"/>")));
    EXPECT_EQ(xml.count(QStringLiteral("<tab ")), 2);

    const auto loaded = load();
    ASSERT_EQ(loaded->tabs->count(), 2);
    EXPECT_EQ(loaded->tabs->currentIndex(), 1);
    EXPECT_EQ(pageAt(*loaded, 0)->formState(), first->formState());
    EXPECT_EQ(pageAt(*loaded, 0)->title(), QStringLiteral("say \"hi\" & <bye>"));
    EXPECT_EQ(pageAt(*loaded, 1)->title(), QStringLiteral("second"));

    // The loaded current page gives its values to the form once it is shown.
    loaded->tabs->setCurrentIndex(0);
    loaded->show();
    auto* form = loaded->form;
    EXPECT_EQ(form->fileName(), QStringLiteral("say \"hi\" & <bye>"));
    EXPECT_EQ(child<QComboBox>(form, "sizeComboBox")->currentIndex(), 3);
    EXPECT_EQ(child<QDateEdit>(form, "minDateEdit")->date(), QDate(2000, 1, 1));
}

TEST_F(SavedTabsTest, WithoutSaveAllTabsOnlyTheCurrentTabIsWritten) {
    for (int i = 0; i < 4; ++i)
        windows->addPage();
    windows->tabs->setCurrentIndex(2);
    ASSERT_TRUE(SavedTabs::saveTabs(fileName, windows->tabs));
    const QString xml = QString::fromUtf8(savedFile());
    EXPECT_TRUE(xml.contains(QStringLiteral("current_tab=\"2\"")));
    EXPECT_EQ(xml.count(QStringLiteral("<tab")), 1 + 1); // "<tabs" and one "<tab"

    const auto loaded = load();
    ASSERT_EQ(loaded->tabs->count(), 1);
    EXPECT_EQ(loaded->tabs->currentIndex(), 0);
}

TEST_F(SavedTabsTest, HandWrittenFilesGiveTheTabsTheyHoldOrOneEmptyPage) {
    struct Row {
        const char* what;
        QByteArray xml;
        QStringList titles;
        int current;
    };
    const Row rows[] = {
        {"no file at all", QByteArray(), {""}, 0},
        {"another root", "<pages><tab><fileNameComboBox value=\"x\"/></tab></pages>", {""}, 0},
        {"an empty tabs element", "<tabs current_tab=\"0\" version=\"1.0\"/>", {""}, 0},
        {"not XML", "tabs, tabs, tabs", {""}, 0},
        {"foreign elements passed over, current tab out of range",
         "<tabs current_tab=\"9\"><window/><tab><fileNameComboBox value=\"a\"/></tab><note>x</note>"
         "<tab><fileNameComboBox value=\"b\"/></tab></tabs>",
         {"a", "b"},
         1},
        {"no current_tab attribute, an empty tab",
         "<tabs><tab/><tab><fileNameComboBox value=\"b\"/></tab></tabs>",
         {"", "b"},
         0},
        {"cut off inside a tab: the tabs before it and what it held so far",
         "<tabs current_tab=\"1\"><tab><fileNameComboBox value=\"a\"/></tab><tab><fileNameComboBox "
         "value=\"b\"/>"
         "<sizeChec",
         {"a", "b"},
         1},
        {"a later entry of a name replaces the earlier",
         "<tabs><tab><fileNameComboBox value=\"old\"/><fileNameComboBox value=\"new\"/></tab></tabs>",
         {"new"},
         0},
    };
    for (const Row& row : rows) {
        QFile::remove(fileName);
        const auto loaded = row.xml.isNull() ? load() : loadText(row.xml);
        QStringList titles;
        for (int i = 0; i < loaded->tabs->count(); ++i)
            titles << pageAt(*loaded, i)->title();
        EXPECT_EQ(titles, row.titles) << row.what;
        EXPECT_EQ(loaded->tabs->currentIndex(), row.current) << row.what;
    }
    bool opened = true;
    QFile::remove(fileName);
    load(&opened);
    EXPECT_FALSE(opened);
}

TEST_F(SavedTabsTest, AnEmptyTabEmptiesOnlyTheNameField) {
    windows->show();
    field<QCheckBox>("sizeCheckBox")->setChecked(true);
    field<QComboBox>("fileNameComboBox")->setCurrentText(QStringLiteral("kept?"));
    writeFile(fileName, "<tabs><tab/></tabs>");
    TabPage* added = nullptr;
    SavedTabs::loadTabs(fileName, windows->tabs, [this, &added] { return added = windows->addPage(); });
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->title().isEmpty());
    EXPECT_EQ(added->formState(), (FormState{{QStringLiteral("fileNameComboBox"), QString()}}));
    EXPECT_TRUE(windows->form->fileName().isEmpty());
    EXPECT_TRUE(field<QCheckBox>("sizeCheckBox")->isChecked());
}

// Fault: the file held the choices' texts in the language of the interface, so after a language
// change the formats, the scope and the size unit no longer found their items.
TEST_F(SavedTabsTest, ChoicesAreSavedInEnglishAndOldTranslatedFilesStillRead) {
    GermanForm german;
    QApplication::installTranslator(&german);
    windows->addPage();
    windows->show();
    field<QComboBox>("fileNameFormatComboBox")->setCurrentIndex(3);
    field<QComboBox>("contentsScopeComboBox")->setCurrentIndex(1);
    ASSERT_EQ(field<QComboBox>("fileNameFormatComboBox")->currentText(), QStringLiteral("Boolesch"));
    ASSERT_TRUE(SavedTabs::saveTabs(fileName, windows->tabs));
    const QByteArray xml = savedFile();
    EXPECT_TRUE(xml.contains("<fileNameFormatComboBox value=\"Boolean\"/>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<contentsScopeComboBox value=\"Line\"/>"));
    EXPECT_TRUE(xml.contains("<contentsFormatComboBox value=\"Substring\"/>"));

    // Read in German: the English file and a file written in German both choose the items.
    for (const QByteArray& saved :
         {xml, QByteArray("<tabs><tab><fileNameFormatComboBox value=\"Boolesch\"/>"
                          "<contentsScopeComboBox value=\"Zeile\"/></tab></tabs>")}) {
        const auto loaded = loadText(saved);
        loaded->show();
        EXPECT_EQ(child<QComboBox>(loaded->form, "fileNameFormatComboBox")->currentIndex(), 3);
        EXPECT_EQ(child<QComboBox>(loaded->form, "contentsScopeComboBox")->currentIndex(), 1);
    }
    QApplication::removeTranslator(&german);

    // Read in English: the English file chooses its items; a German one keeps the form's choice.
    for (const auto& [saved, index] :
         {std::pair<QByteArray, int>{xml, 3},
          {"<tabs><tab><fileNameFormatComboBox value=\"Boolesch\"/></tab></tabs>", 0}}) {
        const auto loaded = loadText(saved);
        loaded->show();
        EXPECT_EQ(child<QComboBox>(loaded->form, "fileNameFormatComboBox")->currentIndex(), index);
    }
}

TEST_F(SavedTabsTest, ControlCharactersCannotMakeTheFileUnreadable) {
    Settings::instance()->setValue(SaveAllTabs, true);
    windows->addPage();
    windows->show();
    field<QComboBox>("fileNameComboBox")
        ->setCurrentText(QStringLiteral("bell\aand\x1b"
                                        "escape"));
    pageAt(*windows, 0)->startSearch();
    windows->addPage();
    field<QComboBox>("fileNameComboBox")->setCurrentText(QStringLiteral("after"));
    pageAt(*windows, 1)->startSearch();
    ASSERT_TRUE(SavedTabs::saveTabs(fileName, windows->tabs));
    const auto loaded = load();
    ASSERT_EQ(loaded->tabs->count(), 2);
    EXPECT_EQ(pageAt(*loaded, 0)->title(), QStringLiteral("bellandescape"));
    EXPECT_EQ(pageAt(*loaded, 1)->title(), QStringLiteral("after"));
}

// Fault: the file was truncated in place, so a crash while writing lost every tab. It is now
// written aside and renamed into place when complete: the old file's contents are never touched,
// which a second name (hard link) of the old file shows.
TEST_F(SavedTabsTest, TheOldFileStaysWholeUntilTheNewOneReplacesIt) {
    windows->addPage();
    windows->show();
    ASSERT_TRUE(SavedTabs::saveTabs(fileName, windows->tabs));
    const QByteArray before = savedFile();
    const QString oldName = dir.filePath(QStringLiteral("old-tabs.xml"));
    std::error_code error;
    std::filesystem::create_hard_link(QFile::encodeName(fileName).toStdString(),
                                      QFile::encodeName(oldName).toStdString(), error);
    ASSERT_FALSE(error) << error.message();

    field<QComboBox>("fileNameComboBox")->setCurrentText(QStringLiteral("changed"));
    ASSERT_TRUE(SavedTabs::saveTabs(fileName, windows->tabs));
    EXPECT_TRUE(savedFile().contains("changed"));
    QFile old(oldName);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), before);

    // A file that cannot be written is reported.
    writeFile(dir.filePath(QStringLiteral("plain-file")), "not a folder");
    EXPECT_FALSE(SavedTabs::saveTabs(dir.filePath(QStringLiteral("plain-file/tabs.xml")), windows->tabs));
}

// Regression: a tab whose search came from the instant bar came back after a restart under the
// form's older name query. The title is saved with the tab; a file written before titles were
// saved still titles its tabs by their name queries. Regression: the instant search was then
// written into the form, so the folder and content query the user had typed there were lost. The
// instant search is saved beside the form, which keeps what the user typed.
TEST_F(SavedTabsTest, TheTitleAndTheInstantSearchOfTheSearchShownAreSavedWithTheTab) {
    TabPage* page = windows->addPage();
    windows->show();
    field<QComboBox>("fileNameComboBox")->setCurrentText(QStringLiteral("older"));
    auto request = std::make_shared<FileSearchRequest>();
    request->includeName = QStringLiteral("instant \"&");
    request->nameFormat = 2;
    request->nameCaseSensitive = true;
    page->startInstantSearch(request);
    EXPECT_EQ(field<QComboBox>("fileNameComboBox")->currentText(), QStringLiteral("older"));
    ASSERT_TRUE(SavedTabs::saveTabs(fileName, windows->tabs));
    EXPECT_TRUE(
        savedFile().contains("<tab title=\"instant &quot;&amp;\" instant_name=\"instant &quot;&amp;\" "
                             "instant_format=\"2\" instant_case_sensitive=\"1\">"))
        << savedFile().constData();
    const auto loaded = load();
    ASSERT_EQ(loaded->tabs->count(), 1);
    TabPage* back = pageAt(*loaded, 0);
    EXPECT_EQ(back->title(), QStringLiteral("instant \"&"));
    EXPECT_EQ(back->formState().value(QStringLiteral("fileNameComboBox")), QStringLiteral("older"));
    ASSERT_TRUE(back->instantSearch().has_value());
    EXPECT_EQ(back->instantSearch()->name, QStringLiteral("instant \"&"));
    EXPECT_EQ(back->instantSearch()->format, 2);
    EXPECT_TRUE(back->instantSearch()->caseSensitive);

    // A search from the form lets the instant search go; a page that has not searched is saved
    // untitled and comes back so.
    page->startSearch();
    EXPECT_FALSE(page->instantSearch().has_value());
    windows->addPage();
    ASSERT_TRUE(SavedTabs::saveTabs(fileName, windows->tabs));
    EXPECT_FALSE(savedFile().contains("instant_")) << savedFile().constData();
    EXPECT_TRUE(pageAt(*load(), 0)->title().isEmpty());
}

// Files of every version load: without titles, with titles (an instant tab then held the instant
// search in its form), and with instant searches, whose format and case read leniently.
TEST_F(SavedTabsTest, TabsOfEveryVersionLoadWithTheirInstantSearches) {
    Settings::instance()->setValue(SaveAllTabs, true);
    const auto loaded = loadText("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<tabs current_tab=\"0\" version=\"1.0\">\n"
                                 "    <tab><fileNameComboBox value=\"untitled\"/></tab>\n"
                                 "    <tab title=\"*\"><fileNameComboBox value=\"*\"/></tab>\n"
                                 "    <tab title=\"a\" instant_name=\"a\" instant_format=\"3\" "
                                 "instant_case_sensitive=\"1\"><fileNameComboBox value=\"typed\"/></tab>\n"
                                 "    <tab title=\"b\" instant_name=\"b\" instant_format=\"7\" "
                                 "instant_case_sensitive=\"2\"/>\n"
                                 "</tabs>\n");
    struct Expected {
        QString title;
        QString name;
        bool instant;
        int format;
        bool caseSensitive;
    };
    const Expected expected[] = {{"untitled", "untitled", false, 0, false},
                                 {"*", "*", false, 0, false},
                                 {"a", "typed", true, 3, true},
                                 {"b", "", true, 0, false}};
    ASSERT_EQ(loaded->tabs->count(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TabPage* page = pageAt(*loaded, i);
        EXPECT_EQ(page->title(), expected[i].title);
        EXPECT_EQ(page->formState().value(QStringLiteral("fileNameComboBox")), expected[i].name);
        ASSERT_EQ(page->instantSearch().has_value(), expected[i].instant);
        if (!expected[i].instant)
            continue;
        EXPECT_EQ(page->instantSearch()->name, expected[i].title);
        EXPECT_EQ(page->instantSearch()->format, expected[i].format);
        EXPECT_EQ(page->instantSearch()->caseSensitive, expected[i].caseSensitive);
    }
}
