#include "workspace/pages/InstantToolBar.h"
#include "PagesFixture.h"
#include "engine/search/FileSearchRequest.h"
#include "tests/helpers/WaitUntil.h"
#include "workspace/pages/RichComboBox.h"
#include "workspace/pages/RichLineEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>
#include <memory>

using namespace pagesfixture;

namespace {

class InstantToolBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearHistories();
        bar = new InstantToolBar(&window);
        connect();
    }

    void connect() {
        QObject::connect(bar, &InstantToolBar::startSearch,
                         [this](std::shared_ptr<FileSearchRequest> request) { requests.push_back(request); });
    }

    QMainWindow window;
    InstantToolBar* bar = nullptr;
    std::vector<std::shared_ptr<FileSearchRequest>> requests;
};

// Stands for the search page: takes the requests that reach it through a queued connection.
class Receiver : public QObject {
public:
    std::shared_ptr<FileSearchRequest> request;
    void startInstantSearch(std::shared_ptr<FileSearchRequest> r) { request = std::move(r); }
};

} // namespace

TEST_F(InstantToolBarTest, ReturnEmitsANameOnlyRequestAndRemembersTheText) {
    QSignalSpy changed(bar, &InstantToolBar::fileNameChanged);
    QTest::keyClicks(bar->nameField(), QStringLiteral("report"));
    bar->modeField()->setCurrentIndex(1);
    bar->caseSensitiveField()->setChecked(true);
    EXPECT_TRUE(requests.empty()); // typing alone starts nothing
    ASSERT_EQ(changed.count(), 6);
    EXPECT_EQ(changed.last().at(0).toString(), QStringLiteral("report"));

    QTest::keyClick(bar->nameField(), Qt::Key_Enter); // the keypad's Enter does nothing
    EXPECT_TRUE(requests.empty());
    QTest::keyClick(bar->nameField(), Qt::Key_Return);
    ASSERT_EQ(requests.size(), 1u);
    const FileSearchRequest& r = *requests[0];
    EXPECT_EQ(r.includeName, QStringLiteral("report"));
    EXPECT_EQ(r.nameFormat, 1);
    EXPECT_TRUE(r.nameCaseSensitive);
    EXPECT_TRUE(r.isNameOnly());
    EXPECT_TRUE(r.includePath.isEmpty());
    EXPECT_TRUE(r.includeSubfolders);
    EXPECT_EQ(instantFileNameHistoryModel()->entries(), QStringList{QStringLiteral("report")});
    EXPECT_TRUE(fileNameHistoryModel()->entries().isEmpty());

    // Each Return is a new request with its own id.
    QTest::keyClick(bar->nameField(), Qt::Key_Return);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[1]->id, requests[0]->id);
    EXPECT_EQ(instantFileNameHistoryModel()->rowCount(), 1);
}

TEST_F(InstantToolBarTest, EmptyFieldStillSearchesButAddsNoHistory) {
    QTest::keyClick(bar->nameField(), Qt::Key_Return);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0]->includeName.isEmpty());
    EXPECT_EQ(instantFileNameHistoryModel()->rowCount(), 0);
}

// Choosing an entry from the drop-down and pressing Return: the entry moves to the top, which used
// to make the field show the entry that took its row, and that text was searched for.
TEST_F(InstantToolBarTest, EntryChosenFromTheHistoryIsSearchedAndStaysInTheField) {
    instantFileNameHistoryModel()->setEntries({"first", "second", "third"});
    bar->nameField()->setCurrentIndex(1);
    QTest::keyClick(bar->nameField(), Qt::Key_Return);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->includeName, QStringLiteral("second"));
    EXPECT_EQ(bar->nameField()->currentText(), QStringLiteral("second"));
    EXPECT_EQ(instantFileNameHistoryModel()->entries(), (QStringList{"second", "first", "third"}));
}

TEST_F(InstantToolBarTest, BooleanModeShowsTheArrowAndBoldOperators) {
    QPushButton* button = bar->selectListButton();
    RichComboBox* field = bar->nameField();
    field->setEditText(QStringLiteral("a or b"));
    bar->modeField()->setCurrentIndex(3);
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_FALSE(button->icon().isNull());
    ASSERT_EQ(field->formatList().size(), 1);
    EXPECT_EQ(field->richLineEdit()->characterFormats(), (QList<int>{-1, -1, 0, 0, -1, -1}));

    bar->modeField()->setCurrentIndex(0);
    EXPECT_EQ(button->text(), QStringLiteral("..."));
    EXPECT_TRUE(button->icon().isNull());
    EXPECT_TRUE(field->formatList().isEmpty());
    EXPECT_FALSE(field->richLineEdit()->characterFormats().contains(0));
}

TEST_F(InstantToolBarTest, RequestIsSharedAcrossAQueuedConnectionAndFreedWhenNobodyTakesIt) {
    // Only the weak record of what was sent, and the receivers below, hold on to nothing else.
    QObject::disconnect(bar, &InstantToolBar::startSearch, nullptr, nullptr);
    std::weak_ptr<FileSearchRequest> sent;
    QObject::connect(bar, &InstantToolBar::startSearch,
                     [&sent](std::shared_ptr<FileSearchRequest> r) { sent = r; });

    // The page on show takes it.
    auto page = std::make_unique<Receiver>();
    QObject::connect(bar, &InstantToolBar::startSearch, page.get(), &Receiver::startInstantSearch,
                     Qt::QueuedConnection);
    bar->nameField()->setEditText(QStringLiteral("kept"));
    QTest::keyClick(bar->nameField(), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_TRUE(page->request);
    EXPECT_EQ(page->request->includeName, QStringLiteral("kept"));
    EXPECT_EQ(page->request.get(), sent.lock().get());
    page->request.reset();
    EXPECT_TRUE(sent.expired());

    // The page is closed before the queued call arrives: the request is freed with the call.
    QTest::keyClick(bar->nameField(), Qt::Key_Return);
    EXPECT_FALSE(sent.expired()); // still on its way
    page.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(sent.expired());

    // Nobody is connected.
    QObject::disconnect(bar, &InstantToolBar::startSearch, nullptr, nullptr);
    QObject::connect(bar, &InstantToolBar::startSearch,
                     [&sent](std::shared_ptr<FileSearchRequest> r) { sent = r; });
    QTest::keyClick(bar->nameField(), Qt::Key_Return);
    EXPECT_TRUE(sent.expired());
}

TEST_F(InstantToolBarTest, FieldCaretBlinksAtAnInjectedInterval) {
    RichLineEdit* edit = bar->nameField()->richLineEdit();
    edit->setCaretInterval(15);
    int toggles = 0;
    bool last = edit->isCaretVisible();
    ASSERT_TRUE(waitUntil([&] {
        if (edit->isCaretVisible() != last) {
            last = edit->isCaretVisible();
            ++toggles;
        }
        return toggles >= 3;
    }));
}

namespace {

// A language whose name formats are much longer than the English ones.
class LongFormatNames : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        if (QLatin1String(context) == QLatin1String("TabPage") &&
            QLatin1String(sourceText) == QLatin1String("Substring"))
            return QStringLiteral("Teilzeichenfolge mit langem Namen");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

// Regression: the format field kept the width of the first language it was shown in, so a
// longer translation ("Teilzeichenfolge") was cut off.
TEST_F(InstantToolBarTest, FormatFieldGrowsWithALongerTranslation) {
    window.addToolBar(bar);
    window.resize(1200, 200);
    window.show();
    QApplication::processEvents();
    const int englishWidth = bar->modeField()->width();

    LongFormatNames translator;
    QCoreApplication::installTranslator(&translator);
    // One turn delivers the language change, the next the new layout of the bar.
    QApplication::processEvents();
    QApplication::processEvents();
    const QString shown = bar->modeField()->currentText();
    QStyleOptionComboBox option;
    option.initFrom(bar->modeField());
    const int needed = bar->modeField()->fontMetrics().horizontalAdvance(shown);
    EXPECT_EQ(shown, QStringLiteral("Teilzeichenfolge mit langem Namen"));
    EXPECT_GT(bar->modeField()->width(), englishWidth);
    EXPECT_GE(
        bar->modeField()
            ->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, bar->modeField())
            .width(),
        needed);
    QCoreApplication::removeTranslator(&translator);
}
