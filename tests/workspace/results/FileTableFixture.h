/*
 * Provides FileTableTest, the fixture the result table's tests derive from. SetUp resets the
 * settings and builds a window with a filter-bar frame above a FileTableView. makeTable then
 * creates the FileTable over that frame and view, attaches a model tester, and hands the table the
 * fixture's request and results store. Tests put entries into the store with addFound, get them
 * into the table through the table's own calls, and read the rows back through the helpers here.
 * TearDown destroys the table before it releases the settings.
 */
#pragma once

// Shared by the result table's tests: a page's table in a window of its own, over a folder, a
// request and a results store.

#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearchResults.h"
#include "platform/shell/RecordingDesktopShell.h"
#include "settings/Settings.h"
#include "workspace/results/FileTable.h"
#include "workspace/results/FileTableModel.h"
#include "workspace/results/FileTableView.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace filetablefixture {

using platform::RecordingDesktopShell;

// A page's table: a window holding the filter-bar frame above the view, a request and a results
// store, over a folder of its own.
class FileTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Releasing the settings instance and deleting its file gives every test default settings,
        // so a column layout or sort column stored by an earlier test cannot carry over.
        Settings::release();
        QFile::remove(Settings::defaultFileName());
        ASSERT_TRUE(dir.isValid());
        root = dir.path();
        auto* layout = new QVBoxLayout(&window);
        categoryFrame = new QFrame(&window);
        // The frame gets a horizontal layout; the tests later find the table's category check
        // boxes inside this frame.
        new QHBoxLayout(categoryFrame);
        view = new FileTableView(&window);
        layout->addWidget(categoryFrame);
        layout->addWidget(view);
        window.resize(900, 500);
        // Every search of the fixture covers only its own temporary folder.
        request.includePath = QStringList{root};
    }
    void TearDown() override {
        // The table is destroyed while the settings instance still exists, and only then are the
        // settings released.
        table.reset();
        Settings::release();
    }

    // The table over the request and store, as the page makes it before a search.
    void makeTable() {
        table = std::make_unique<FileTable>(view, categoryFrame);
        // The tester is attached before setRequest, setResults and clear, so it checks every
        // signal those calls send. Fatal mode makes any breach of the model contract abort the
        // test.
        tester = std::make_unique<QAbstractItemModelTester>(
            table->tableModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        table->setRequest(&request);
        table->setResults(&results);
        table->clear();
        window.show();
        // Header clicks and selections act only on a window that is shown and exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void showAllColumns() {
        QList<Settings::FileColumn> columns;
        for (int kind = 0; kind < 8; ++kind)
            columns.append({kind, 100});
        Settings::instance()->setFileColumns(columns);
    }

    QString writeFile(const QString& relative, qint64 size = 0) {
        const QString path = root + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        // Resizing the open file sets its length to size, filled with zero bytes; the default 0
        // leaves it empty. The check is EXPECT, not ASSERT, so the path is returned even when the
        // open fails.
        file.resize(size);
        return path;
    }
    // Adds an existing file or folder to the store as the engine would.
    void addFound(const QString& path, int matchCount = 0) {
        const QFileInfo info(path);
        // QFileInfo splits the path into a name and a parent; for example, "<root>/a/b.txt" gives
        // "b.txt" and "<root>/a". Folders go in without a match count.
        if (info.isDir())
            results.addDir(info.fileName(), info.path());
        else
            results.addFile(info.fileName(), info.path(), matchCount);
    }

    FileTableModel* model() const { return table->tableModel(); }
    QString cell(int row, int kind) const {
        // The kind is mapped to its current column, so cells are found whatever the column order.
        // A hidden kind gives column -1, an invalid index and an empty string.
        return model()->data(model()->index(row, model()->columnOfKind(kind))).toString();
    }
    QString pathOfRow(int row) const {
        // Column 0 with Qt::UserRole carries the row's full path.
        return model()->data(model()->index(row, 0), Qt::UserRole).toString();
    }
    QStringList tableRows() const {
        QStringList rows;
        for (int row = 0; row < model()->rowCount(); ++row)
            rows.append(pathOfRow(row));
        return rows;
    }
    // Reads the store itself, so the result is independent of the table's filter and row order.
    QStringList storeRows() const {
        QStringList rows;
        for (int row = 0; row < results.count(); ++row)
            rows.append(results.fullPath(row));
        return rows;
    }
    void select(const QList<int>& rows) {
        // Selects whole rows through the selection model and leaves the current index where it
        // was.
        view->clearSelection();
        for (int row : rows)
            view->selectionModel()->select(model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    void clickHeader(int kind) {
        QHeaderView* header = view->horizontalHeader();
        const int column = model()->columnOfKind(kind);
        // The click lands 5 pixels inside the section's left edge, at half the header's height, so
        // the header reacts as it would to a user's click on that column.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    }

    QTemporaryDir dir;
    QString root;
    // Tests set the shell's answers, such as confirmAnswer, and read its recorded calls, such as
    // those to "confirm".
    RecordingDesktopShell shell;
    QWidget window;
    QFrame* categoryFrame = nullptr;
    FileTableView* view = nullptr;
    FileSearchRequest request;
    FileSearchResults results;
    // The table and the tester are declared last, so they are destroyed first. The tester goes
    // before the table whose model it watches, and the table goes before the window and view.
    std::unique_ptr<FileTable> table;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace filetablefixture
