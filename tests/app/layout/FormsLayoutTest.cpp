// Every window and dialog in every language of the program, with the translations the build
// makes, at 1366 x 768 (the smallest common laptop screen): no label, button, check box, combo
// box item, group title, column header, tab or list entry may show its text cut. The windows are
// rendered into images; with QB_RENDER_FORMS_DIR set (scripts/render-forms.sh sets it) the images
// are written there as "<language>-<form>.png" for a person to look at.

#include "CutTexts.h"
#include "app/mainwindow/MainWindowFixture.h"

#include "app/Languages.h"
#include "app/about/AboutDialog.h"
#include "app/options/OptionsDialog.h"
#include "engine/search/ColumnType.h"
#include "engine/search/FileSearcher.h"
#include "workspace/pages/SearchWindow.h"
#include "workspace/pages/SelectFileNamesDialog.h"
#include "workspace/pages/SelectPathsDialog.h"
#include "workspace/results/FileTable.h"
#include "workspace/results/FileTableModel.h"
#include "workspace/results/FileTableView.h"
#include "workspace/shell/FilePropertiesDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QStyleOptionHeader>
#include <QTranslator>
#include <functional>

namespace {

const char* const kLanguages[] = {"cs", "cz", "de", "el", "en", "es", "fr", "hu", "it", "ja", "pl", "ru"};
const QSize kScreen(1366, 768);

QString programFolder() {
    return QDir::cleanPath(QStringLiteral(QB_TEST_BINARY_DIR "/../app"));
}

// Lays the window out as it is shown, renders it, writes the image when asked, and returns the
// texts it shows cut, each prefixed by the form's name.
QStringList renderAndCheck(QWidget* window, const QString& language, const QString& form,
                           const std::function<bool(const QString&)>& pending = {}) {
    const auto cutTexts = [&] {
        QStringList cut;
        for (const QString& text : cuttexts::find(window)) {
            if (!pending || !pending(text))
                cut << form + QStringLiteral(": ") + text;
        }
        return cut;
    };
    // Layouts settle over several passes of the event loop (a translated text makes its widget
    // ask its parent's layout for room, which asks its own parent's in the next pass).
    const bool whole = QTest::qWaitFor([&] { return cutTexts().isEmpty(); }, 5000);
    const QImage image = window->grab().toImage();
    EXPECT_FALSE(image.isNull()) << form.toStdString();
    const QString folder = qEnvironmentVariable("QB_RENDER_FORMS_DIR");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        image.save(QStringLiteral("%1/%2-%3.png").arg(folder, language, form));
    }
    return whole ? QStringList() : cutTexts();
}

void check(QAbstractButton* button) {
    if (!button->isChecked())
        button->click(); // clicked, as a user does, so the form shows what belongs to it
}

class FormsLayout : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        environment.program = programFolder();
        ASSERT_TRUE(QFileInfo::exists(programFolder() + QStringLiteral("/languages/de.qm")));
        // The handlers the program has, one of them disabled as the settings have it at first.
        settings()->setInstalledIFilters({{QStringLiteral("{c1243ca0-bf96-11cd-b579-08002b30bfeb}"),
                                           QStringLiteral("Plain Text filter"),
                                           {QStringLiteral("txt"), QStringLiteral("log")}},
                                          {QStringLiteral("{6d1d8a6f-50e2-4f3a-9f7c-1d3b1b6a0c02}"),
                                           QStringLiteral("Office Open XML filter"),
                                           {QStringLiteral("docx")}}},
                                         {});
        OptionsEnvironment& options = OptionsEnvironment::current();
        options.drives = [] {
            return QList<DriveFacts>{
                {QStringLiteral("/"), 0x1234, QStringLiteral("ext4"), true, 512LL << 30},
                {QStringLiteral("/media/usb"), 0x5678, QStringLiteral("vfat"), false, 16LL << 30}};
        };
        options.objectCounts = [](FileSearcher*, std::map<QString, int>& counts) {
            counts = {{QStringLiteral("/"), 1234567}};
        };
    }

    void TearDown() override {
        QLocale::setDefault(initialLocale);
        MainWindowFixture::TearDown();
    }

    // Installs the program's and Qt's translations of `language` and makes its locale the one
    // numbers and dates are written in, as the main window does.
    void translate(const QString& language) {
        Languages::install(appTranslator, qtTranslator, programFolder() + QStringLiteral("/languages"),
                           language);
        QLocale::setDefault(Languages::localeOf(language));
    }

    const QLocale initialLocale;
    QTranslator appTranslator;
    QTranslator qtTranslator;
};

} // namespace

TEST(CutTexts, FindsTextsTheirWidgetsCut) {
    QWidget window;
    auto* fits = new QLabel(QStringLiteral("Size"), &window);
    fits->resize(fits->sizeHint());
    auto* cutLabel = new QLabel(QStringLiteral("Dimensione del file"), &window);
    cutLabel->setObjectName(QStringLiteral("cutLabel"));
    cutLabel->resize(30, cutLabel->sizeHint().height());
    auto* wrapped =
        new QLabel(QStringLiteral("A text long enough to need several lines at this width"), &window);
    wrapped->setWordWrap(true);
    wrapped->resize(80, wrapped->fontMetrics().height());
    auto* combo = new QComboBox(&window);
    combo->addItems({QStringLiteral("B"), QStringLiteral("Teilzeichenfolge")});
    combo->resize(60, combo->sizeHint().height());
    auto* hidden = new QLabel(QStringLiteral("Hidden and far too long for its room"), &window);
    hidden->resize(10, 10);
    hidden->hide();
    window.resize(400, 300);
    window.show();

    const QStringList cut = cuttexts::find(&window);
    ASSERT_EQ(cut.size(), 3) << cut.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(cut.at(0).startsWith(QStringLiteral("QLabel cutLabel: \"Dimensione del file\" needs")));
    EXPECT_TRUE(cut.at(1).endsWith(QStringLiteral("(height)")));
    EXPECT_TRUE(cut.at(2).contains(QStringLiteral("\"Teilzeichenfolge\"")));
    EXPECT_FALSE(cut.join(QString()).contains(QStringLiteral("\"B\"")));
}

TEST_F(FormsLayout, MainWindowShowsItsTextsWhole) {
    writeFile(QStringLiteral("tree/notes.txt"), "The release deadline moved.\n");
    QStringList cut;
    for (const char* code : kLanguages) {
        const QString language = QLatin1String(code);
        SCOPED_TRACE(code);
        settings()->setValue(Language, language);
        MainWindow* shown = open();
        shown->show();
        // The form with every part shown, and a content search whose preview is open.
        auto* form = shown->findChild<SearchWindow*>();
        ASSERT_NE(form, nullptr);
        for (const char* name : {"showAdvancedCheckBox", "directoryCheckBox", "contentsCheckBox",
                                 "dateCheckBox", "sizeCheckBox"})
            check(form->findChild<QAbstractButton*>(QLatin1String(name)));
        search(page(0), path(QStringLiteral("tree")), QString(), QStringLiteral("deadline"));
        ASSERT_TRUE(waitFinished(page(0)));
        ASSERT_TRUE(QTest::qWaitFor([this] { return page(0)->isMatchesPaneShown(); }, 20000));
        const QSize least = shown->minimumSizeHint();
        EXPECT_TRUE(least.width() <= kScreen.width() && least.height() <= kScreen.height())
            << "the window fits the screen with every part of the form shown: it needs " << least.width()
            << " x " << least.height();
        shown->resize(kScreen);
        // A real display applies the size when its server confirms it.
        (void)QTest::qWaitFor([shown] { return shown->size() == kScreen; }, 5000);
        cut << renderAndCheck(shown, language, QStringLiteral("MainWindow"));
        if (!qEnvironmentVariableIsEmpty("QB_RENDER_FORMS_DIR")) {
            for (QMenu* menu : shown->menuBar()->findChildren<QMenu*>()) {
                QMetaObject::invokeMethod(menu, "aboutToShow");
                menu->adjustSize();
                renderAndCheck(menu, language, QStringLiteral("Menu-") + menu->objectName());
            }
        }
        window.reset();
    }
    EXPECT_EQ(cut, QStringList()) << cut.join(QLatin1Char('\n')).toStdString();
}

TEST_F(FormsLayout, OptionsDialogShowsItsTextsWhole) {
    OptionsEnvironment::current().isProcessElevated = [] { return true; };
    FileSearcher engine(path(QStringLiteral("tmp")), FileSearcher::UseIndex);
    QStringList cut;
    for (const char* code : kLanguages) {
        const QString language = QLatin1String(code);
        SCOPED_TRACE(code);
        translate(language);
        const QString pages[] = {QStringLiteral("General"), QStringLiteral("Indexing"),
                                 QStringLiteral("Search"), QStringLiteral("FileHandlers")};
        for (int page = OptionsDialog::GeneralPage; page <= OptionsDialog::FileHandlersPage; ++page) {
            OptionsDialog dialog(nullptr, &engine, page);
            dialog.show();
            cut << renderAndCheck(&dialog, language, QStringLiteral("Options-") + pages[page]);
        }
    }
    EXPECT_EQ(cut, QStringList()) << cut.join(QLatin1Char('\n')).toStdString();
}

TEST_F(FormsLayout, DialogsShowTheirTextsWhole) {
    const QString file = writeFile(QStringLiteral("tree/notes.txt"));
    // A folder deeper than the screen is wide: its path gives way to the columns after it.
    QString deep = QStringLiteral("tree");
    for (int level = 0; level < 12; ++level)
        deep += QStringLiteral("/a-folder-of-the-project-%1").arg(level);
    const QString other = writeFile(deep + QStringLiteral("/list.csv"));
    QStringList cut;
    for (const char* code : kLanguages) {
        const QString language = QLatin1String(code);
        SCOPED_TRACE(code);
        translate(language);
        {
            AboutDialog dialog(nullptr, programFolder());
            dialog.show();
            cut << renderAndCheck(&dialog, language, QStringLiteral("About"));
        }
        {
            SelectFileNamesDialog dialog(SelectFileNamesDialog::FileNames);
            dialog.show();
            cut << renderAndCheck(&dialog, language, QStringLiteral("SelectFileNames"));
        }
        {
            SelectFileNamesDialog dialog(SelectFileNamesDialog::ContentsText);
            dialog.show();
            cut << renderAndCheck(&dialog, language, QStringLiteral("SelectContentsText"));
        }
        {
            SelectPathsDialog dialog;
            dialog.show();
            cut << renderAndCheck(&dialog, language, QStringLiteral("SelectPaths"));
        }
        {
            FilePropertiesDialog dialog({file});
            dialog.show();
            cut << renderAndCheck(&dialog, language, QStringLiteral("Properties"));
        }
        {
            FilePropertiesDialog dialog({file, QFileInfo(other).path()});
            ASSERT_TRUE(QTest::qWaitFor([&dialog] { return dialog.countFinished(); }, 20000));
            dialog.show();
            cut << renderAndCheck(&dialog, language, QStringLiteral("PropertiesOfSeveral"));
        }
    }
    EXPECT_EQ(cut, QStringList()) << cut.join(QLatin1Char('\n')).toStdString();
}

// Regression: Size was too narrow: a 124 MB file showed "124,03..." in English while Path kept
// hundreds of free pixels, and the Italian "Dimensione" was cut at 1366 x 768 (a width stored in
// another language, or a language chosen while the window runs). In every language the Size
// column shows its whole title, with the sort indicator beside it, and every size below 1 TiB:
// at the start with no stored width, with the narrow width of earlier runs stored, and after a
// switch from English while the window runs.
TEST_F(FormsLayout, SizeColumnFitsItsTitleAndWidestValueInEveryLanguage) {
    const auto check = [](const FileTableView* table, const char* when) {
        SCOPED_TRACE(when);
        const auto* model = qobject_cast<const FileTableModel*>(table->model());
        ASSERT_NE(model, nullptr);
        const int column = model->columnOfKind(int(ColumnType::Size));
        ASSERT_GE(column, 0);
        const int width = table->columnWidth(column);
        const QHeaderView* header = table->horizontalHeader();
        const QString title = model->headerData(column, Qt::Horizontal).toString();
        QStyleOptionHeader option;
        option.initFrom(header);
        option.rect = QRect(0, 0, width, header->height());
        option.text = title;
        option.section = column;
        option.orientation = Qt::Horizontal;
        option.sortIndicator = QStyleOptionHeader::SortDown;
        const int titleRoom =
            header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
        EXPECT_GE(titleRoom, header->fontMetrics().horizontalAdvance(title)) << title.toStdString();
        // The item delegate keeps a focus-frame margin and one pixel on each side of a cell's text.
        const int margin =
            2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
        for (const qint64 size : {Q_INT64_C(130056192), Q_INT64_C(999) << 30, (Q_INT64_C(1) << 40) - 1}) {
            const QString text = FileTable::sizeText(size);
            EXPECT_GE(width - margin, table->fontMetrics().horizontalAdvance(text)) << text.toStdString();
        }
    };
    for (const char* code : kLanguages) {
        const QString language = QLatin1String(code);
        SCOPED_TRACE(code);
        for (const bool narrowStored : {false, true}) {
            if (narrowStored) {
                settings()->setFileColumns({{int(ColumnType::Name), 180},
                                            {int(ColumnType::Path), 240},
                                            {int(ColumnType::Size), 70},
                                            {int(ColumnType::Modified), 120},
                                            {int(ColumnType::Type), 180}});
            } else {
                settings()->setFileColumns({});
            }
            settings()->setValue(Language, language);
            open()->show();
            check(page(0)->findChild<FileTableView*>(QStringLiteral("foundTable")),
                  narrowStored ? "a narrow width stored" : "no width stored");
            window.reset();
        }
        // Chosen while the window runs in English with the narrow width.
        settings()->setValue(Language, QStringLiteral("en"));
        open()->show();
        window->setLanguage(language);
        check(page(0)->findChild<FileTableView*>(QStringLiteral("foundTable")), "chosen while running");
        window.reset();
    }
}
