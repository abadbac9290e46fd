/*
 * Tests the search-history model. Adding a text puts it at row 0 and drops any earlier entry that
 * matches it without regard to case. An empty text is ignored. Every change is announced through
 * the standard row signals, which QAbstractItemModelTester checks. Clearing the shared history
 * models leaves the texts in the search form and the instant bar unchanged. SearchWindow writes at
 * most twenty entries per history to the settings file and reads them back in the same order.
 */
#include "workspace/pages/SearchFieldModel.h"
#include "PagesFixture.h"
#include "settings/Settings.h"
#include "workspace/pages/InstantToolBar.h"
#include "workspace/pages/RichComboBox.h"
#include "workspace/pages/SearchWindow.h"

#include <QAbstractItemModelTester>
#include <QMainWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace pagesfixture;

// After a.txt and b.txt the rows are b.txt, a.txt. Adding A.TXT matches a.txt regardless of case,
// so row 1 is removed and the new text is inserted at row 0. That gives three insert signals (one
// per add) and one remove signal.
TEST(SearchFieldModelTest, LatestFirstAndATextTypedAgainMovesToTheTop) {
    SearchFieldModel model;
    // In Fatal mode the tester aborts on any inconsistent signal or index, so every add below is
    // also checked for a well-formed remove and insert.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    model.add(QStringLiteral("a.txt"));
    model.add(QStringLiteral("b.txt"));
    EXPECT_EQ(removed.count(), 0);
    model.add(QStringLiteral("A.TXT"));
    EXPECT_EQ(model.entries(), (QStringList{QStringLiteral("A.TXT"), QStringLiteral("b.txt")}));
    ASSERT_EQ(removed.count(), 1);
    // Row signals carry (parent, first, last), so at(1) is the first row affected.
    EXPECT_EQ(removed.last().at(1).toInt(), 1); // the old row of a.txt
    EXPECT_EQ(inserted.count(), 3);
    EXPECT_EQ(inserted.last().at(1).toInt(), 0);

    // The entry already on top is taken out and put back at row 0.
    model.add(QStringLiteral("a.TXT"));
    EXPECT_EQ(model.entries(), (QStringList{QStringLiteral("a.TXT"), QStringLiteral("b.txt")}));
    // Even when the match is already at row 0 it is removed and inserted again, which is how the
    // new casing a.TXT replaces A.TXT.
    EXPECT_EQ(removed.last().at(1).toInt(), 0);

    // An empty text changes nothing and says nothing.
    removed.clear();
    inserted.clear();
    // A null QString counts as empty here: no row is added and no signal fires.
    model.add(QString());
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(removed.count() + inserted.count(), 0);

    EXPECT_EQ(model.data(model.index(1, 0), Qt::EditRole).toString(), QStringLiteral("b.txt"));
    // Only the display and edit texts are served; asking for a tooltip gives an invalid variant.
    EXPECT_FALSE(model.data(model.index(1, 0), Qt::ToolTipRole).isValid());
    EXPECT_EQ(model.columnCount(), 1);
}

// The options dialog's "Clear search history" empties the lists, not the fields. (Regression: the
// instant bar's field lost the text typed in it.)
TEST(SearchFieldModelTest, ResetsKeepTheTextsOfTheFormFields) {
    clearHistories();
    // The form reads this setting when it is built, so it is set before SearchWindow is
    // constructed.
    Settings::instance()->setValue(AutoCompletePath, false);
    SearchWindow form;
    QMainWindow window;
    InstantToolBar bar(&window);
    auto* name = child<RichComboBox>(&form, "fileNameComboBox");
    auto* folder = child<QComboBox>(&form, "directoryComboBox");
    auto* contents = child<RichComboBox>(&form, "contentsComboBox");
    // These four models are shared by every form and instant bar, so clearing one acts on fields
    // that are already showing it.
    const QList<SearchFieldModel*> models = {fileNameHistoryModel(), pathHistoryModel(),
                                             contentHistoryModel(), instantFileNameHistoryModel()};
    for (SearchFieldModel* model : models)
        model->add(QStringLiteral("old"));
    name->setCurrentText(QStringLiteral("*.cpp"));
    folder->setCurrentText(QStringLiteral("/src"));
    contents->setCurrentText(QStringLiteral("TODO"));
    bar.nameField()->setCurrentText(QStringLiteral("typed"));

    for (SearchFieldModel* model : models) {
        // A fresh tester is attached per model so that clear() itself is checked for consistent
        // reset or remove signals.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model->clear();
        EXPECT_EQ(model->rowCount(), 0);
    }
    EXPECT_EQ(name->currentText(), QStringLiteral("*.cpp"));
    EXPECT_EQ(folder->currentText(), QStringLiteral("/src"));
    EXPECT_EQ(contents->currentText(), QStringLiteral("TODO"));
    EXPECT_EQ(bar.nameField()->currentText(), QStringLiteral("typed"));

    // Loading entries under a field that already shows the model: the list follows, the text stays.
    fileNameHistoryModel()->setEntries({QStringLiteral("x"), QStringLiteral("y")});
    // The combo box lists the model's rows directly, so two entries appear as soon as setEntries
    // runs, while the typed text stays in the edit line.
    EXPECT_EQ(name->count(), 2);
    EXPECT_EQ(name->itemText(1), QStringLiteral("y"));
    EXPECT_EQ(name->currentText(), QStringLiteral("*.cpp"));
}

// The model keeps the newest entry first, so prepending to names mirrors it: name24 down to name0.
// Only name24 through name5 should survive the save.
TEST(SearchFieldModelTest, HistoriesAreSavedAndLoadedWithTheTwentyMostRecentEntries) {
    clearHistories();
    Settings* settings = Settings::instance();
    QStringList names;
    for (int i = 0; i < 25; ++i) {
        fileNameHistoryModel()->add(QStringLiteral("name%1").arg(i));
        names.prepend(QStringLiteral("name%1").arg(i));
    }
    pathHistoryModel()->add(QStringLiteral("/home"));
    contentHistoryModel()->add(QStringLiteral("needle"));
    instantFileNameHistoryModel()->add(QStringLiteral("instant"));
    SearchWindow::saveHistory();
    // The file name is taken before release, then the file is opened with a separate QSettings so
    // the checks see what was written rather than in-memory state.
    const QString file = settings->fileName();
    Settings::release();

    // The histories are emptied again so that loadHistory must refill them from the file.
    clearHistories();
    QSettings ini(file, QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("FileNameHistory/size")).toInt(), 20);
    // QSettings arrays number their items from 1, so 1/value holds the newest entry.
    EXPECT_EQ(ini.value(QStringLiteral("FileNameHistory/1/value")).toString(), QStringLiteral("name24"));
    EXPECT_EQ(ini.value(QStringLiteral("InstantFileNameHistory/1/value")).toString(),
              QStringLiteral("instant"));

    SearchWindow::loadHistory();
    // names.mid(0, 20) is name24 down to name5, the twenty entries kept by the save.
    EXPECT_EQ(fileNameHistoryModel()->entries(), names.mid(0, 20));
    EXPECT_EQ(pathHistoryModel()->entries(), QStringList{QStringLiteral("/home")});
    EXPECT_EQ(contentHistoryModel()->entries(), QStringList{QStringLiteral("needle")});
    EXPECT_EQ(instantFileNameHistoryModel()->entries(), QStringList{QStringLiteral("instant")});
}
