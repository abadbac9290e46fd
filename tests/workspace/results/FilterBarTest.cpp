/*
 * Tests FilterBar, which adds check boxes to the layout of the container it is given: All, Folder,
 * then one box per file category from Settings. The fixture gives each test a fresh container with
 * an empty horizontal layout and default settings. It reads the boxes back from that layout, so
 * the checks see the widgets as they were placed. The tests cover radio-like checking and the
 * filterClicked signal, translation of only the built-in names, and removal of the boxes when the
 * bar is destroyed.
 */
#include "workspace/results/FilterBar.h"

#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTranslator>
#include <QWidget>

namespace {

// A language in which every text of the filter bar's context reads "<text>!".
class ExclaimingTranslator : public QTranslator {
public:
    // Other contexts get an empty string, which leaves their texts untranslated. Only FilterBar
    // texts gain a "!".
    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (QLatin1String(context) != QLatin1String("FilterBar"))
            return QString();
        return QString::fromUtf8(sourceText) + QLatin1Char('!');
    }
    bool isEmpty() const override { return false; }
};

class FilterBarTest : public ::testing::Test {
protected:
    // Settings start from defaults, and the layout exists before any bar is built on the
    // container.
    void SetUp() override {
        Settings::release();
        QFile::remove(Settings::defaultFileName());
        layout = new QHBoxLayout(&container);
    }
    void TearDown() override { Settings::release(); }

    QList<QCheckBox*> boxes() const {
        QList<QCheckBox*> result;
        for (int i = 0; i < layout->count(); ++i) {
            // Layout items without a check box widget are skipped.
            if (auto* box = qobject_cast<QCheckBox*>(layout->itemAt(i)->widget()))
                result.append(box);
        }
        return result;
    }
    QStringList captions() const {
        QStringList result;
        for (QCheckBox* box : boxes())
            result.append(box->text());
        return result;
    }

    QWidget container;
    QHBoxLayout* layout = nullptr;
};

} // namespace

TEST_F(FilterBarTest, BoxesActLikeRadioButtons) {
    FilterBar bar(&container);
    bar.populate();
    EXPECT_EQ(captions(),
              (QStringList{"All", "Folder", "Document", "Executable", "Picture", "Music", "Video"}));
    EXPECT_TRUE(boxes().at(0)->isChecked());
    EXPECT_EQ(bar.currentFilter(), 0);
    EXPECT_EQ(boxes().at(0)->focusPolicy(), Qt::NoFocus);

    QSignalSpy clicked(&bar, &FilterBar::filterClicked);
    // Index 4 is Picture: All, Folder, then the five default categories.
    boxes().at(4)->click(); // Picture
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 4);
    EXPECT_FALSE(boxes().at(0)->isChecked());
    EXPECT_EQ(bar.currentFilter(), 4);

    // A click on the checked box cannot turn it off; it stays the current filter and emits
    // filterClicked again.
    boxes().at(4)->click(); // the box that is on stays on and reports again
    EXPECT_TRUE(boxes().at(4)->isChecked());
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked.at(1).at(0).toInt(), 4);

    // checkAll moves the filter back to All without emitting; the count stays at 2.
    bar.checkAll();
    EXPECT_EQ(bar.currentFilter(), 0);
    EXPECT_EQ(clicked.count(), 2);
    // With every box unchecked, the current filter still reads as 0, All.
    for (QCheckBox* box : boxes())
        box->setChecked(false);
    EXPECT_EQ(bar.currentFilter(), 0);
}

TEST_F(FilterBarTest, BuiltInNamesAreTranslatedAndTheUsersAreShownAsStored) {
    QList<Settings::FileCategory> categories = Settings::instance()->fileCategories();
    // A user category is inserted between Document and Executable. Its "&" shows doubled in the
    // caption so the box shows a literal ampersand rather than a shortcut.
    categories.insert(1, {QStringLiteral("R&D"), QStringLiteral("rd")});
    categories.append({QStringLiteral("Archives"), QStringLiteral("zip;7z")});
    Settings::instance()->setFileCategories(categories);
    FilterBar bar(&container);
    bar.populate();
    EXPECT_EQ(captions(), (QStringList{"All", "Folder", "Document", "R&&D", "Executable", "Picture", "Music",
                                       "Video", "Archives"}));

    ExclaimingTranslator translator;
    QApplication::installTranslator(&translator);
    // After retranslate only the built-in names change; the user's "R&&D" and "Archives" stay as
    // stored.
    bar.retranslate();
    EXPECT_EQ(captions(), (QStringList{"All!", "Folder!", "Document!", "R&&D", "Executable!", "Picture!",
                                       "Music!", "Video!", "Archives"}));
    // Removed so the translator does not outlive this test.
    QApplication::removeTranslator(&translator);
}

TEST_F(FilterBarTest, DeletingTheBarTakesItsBoxesOutOfTheContainer) {
    {
        FilterBar bar(&container);
        bar.populate();
        EXPECT_EQ(boxes().size(), 7);
    }
    // The destroyed bar leaves no items behind, so a second bar on the same container again has 7
    // boxes, not 14.
    EXPECT_EQ(layout->count(), 0);
    FilterBar again(&container);
    again.populate();
    EXPECT_EQ(boxes().size(), 7);
}
