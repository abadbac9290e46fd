#pragma once

#include "PagesFixture.h"
#include "engine/content/FileMatches.h"
#include "engine/search/FileSearchRequest.h"
#include "engine/search/FileSearchResults.h"
#include "engine/search/FileSearcher.h"
#include "platform/shell/RecordingDesktopShell.h"
#include "settings/Settings.h"
#include "workspace/pages/ISearchEngine.h"
#include "workspace/pages/InstantToolBar.h"
#include "workspace/pages/SearchWindow.h"
#include "workspace/pages/TabPage.h"

#include "tests/helpers/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Shared by the search page's tests: an engine front that records what the page asks and lets
// the test play the engine's part, and a window like the main window's (the one search form and
// instant bar beside a tab widget of pages).
namespace tabpagefixture {

class RecordingEngine : public ISearchEngine {
public:
    struct Search {
        FileSearchRequest* request;
        FileSearchResults* results;
    };
    struct Preview {
        FileSearchRequest* request;
        QString path;
        FileMatches* matches;
    };

    void find(FileSearchRequest* request, FileSearchResults* results) override {
        searches.push_back({request, results});
    }
    void cancel(const FileSearchRequest* request) override { canceled.push_back(request->id); }
    void progress(const FileSearchRequest*, int* processed, int* total) override {
        ++progressAsked;
        if (answerProgress) {
            *processed = processedAnswer;
            *total = totalAnswer;
        }
    }
    void findMatches(FileSearchRequest* request, const QString& filePath, FileMatches* matches) override {
        previews.push_back({request, filePath, matches});
    }
    void cancelMatches(const FileSearchRequest* request) override { canceledPreviews.push_back(request->id); }
    bool hasIndex() const override { return index; }

    const Search& lastSearch() const { return searches.back(); }
    const Preview& lastPreview() const { return previews.back(); }

    std::vector<Search> searches;
    std::vector<FileSearchRequest::Id> canceled;
    std::vector<Preview> previews;
    std::vector<FileSearchRequest::Id> canceledPreviews;
    bool index = true; // the engine keeps an index of the drives
    int progressAsked = 0;
    bool answerProgress = false;
    int processedAnswer = 0;
    int totalAnswer = 0;
};

// The main window's arrangement, shown: the form and the bar beside the tab widget of pages.
class PageWindow {
public:
    PageWindow() {
        pagesfixture::clearHistories();
        auto* central = new QWidget(&window);
        auto* layout = new QHBoxLayout(central);
        form = new SearchWindow(central);
        tabs = new QTabWidget(central);
        layout->addWidget(form);
        layout->addWidget(tabs, 1);
        window.setCentralWidget(central);
        bar = new InstantToolBar(&window);
        window.addToolBar(bar);
        window.resize(1100, 700);
    }

    // A page as the main window's addTab makes it: appended and made current.
    TabPage* addPage() {
        auto* page = new TabPage(tabs, form, bar, engine, ++tabCounter);
        page->setTimerIntervals(60000, 60000); // ticks only when a test asks for them
        tabs->addTab(page, QString());
        tabs->setCurrentWidget(page);
        return page;
    }
    void show() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QString findButtonText() const { return form->findButton()->text(); }

    QMainWindow window;
    SearchWindow* form;
    InstantToolBar* bar;
    QTabWidget* tabs;
    std::shared_ptr<RecordingEngine> engine = std::make_shared<RecordingEngine>();
    int tabCounter = 0;
};

// A page over the real engine, added to `window` as its first tab and wired as the main window
// wires it: the engine's ends reach the page that holds their request id.
inline TabPage* addRealEnginePage(PageWindow& window, const std::shared_ptr<FileSearcher>& engine) {
    auto* page = new TabPage(window.tabs, window.form, window.bar, engine, 1);
    // No refresh tick before the end: a tick would preview the first row found so far, which the
    // sort at the end can move from row 0 (a test would then depend on the machine's speed).
    page->setTimerIntervals(60000, 500);
    window.tabs->addTab(page, QString());
    QObject::connect(engine.get(), &FileSearcher::findFinished, page, [page](FileSearchRequest::Id id) {
        if (page->requestId() == id)
            page->setState(TabPage::Finished);
    });
    QObject::connect(engine.get(), &FileSearcher::findMatchesFinished, page,
                     [page](FileSearchRequest::Id id) {
                         if (page->matchesRequestId() == id)
                             page->onFindMatchesFinished();
                     });
    return page;
}

// Waits, handling events, until `condition` holds. (QtTest's QTRY macros report to QtTest, which
// these Google tests do not run.)
template <typename Condition>
bool eventually(Condition condition) {
    return waitUntil(condition);
}

// A fresh settings file for each test (the process keeps the store between tests).
inline void freshSettings() {
    Settings::release();
    QFile::remove(Settings::defaultFileName());
    Settings::instance()->setValue(AutoCompletePath, false);
}

// A status with its seconds written as "N": how long a search took depends on the machine's load.
inline QString anySeconds(QString status) {
    return status.replace(QRegularExpression(QStringLiteral(" in \\d+ ?s")), QStringLiteral(" in Ns"));
}

inline QString writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    return path;
}

} // namespace tabpagefixture
