/*
 * Tests AboutDialog's Credits box, its window properties and its Homepage and Support links.
 * pressCredits clicks the button while pagesfixture::ModalAnswers answers the modal box, and it
 * records what was shown. The tests pass a temporary folder as the folder the dialog reads its
 * files from, or the built app folder for the manuals. The manual's language comes from the
 * process-wide Settings store, so the last test sets it per case and empties it at the end.
 */
#include "app/about/AboutDialog.h"

#include "platform/shell/RecordingDesktopShell.h"
#include "settings/Settings.h"
#include "workspace/pages/PagesFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>
#include <optional>

namespace {

using pagesfixture::child;

// What the Credits button showed: the message box's title, text, format and parent.
struct ShownCredits {
    // How many modal dialogs the click opened; with more than one, the other fields describe the
    // last.
    int boxes = 0;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QWidget* parent = nullptr;
};

ShownCredits pressCredits(AboutDialog& dialog) {
    ShownCredits shown;
    pagesfixture::ModalAnswers answers;
    // The hook records the box and returns Accepted as the dialog's answer.
    answers.dialog = [&shown](QDialog* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        // Any dialog other than a QMessageBox fails the case and leaves the fields at their
        // defaults.
        EXPECT_NE(box, nullptr);
        if (box) {
            shown.title = box->windowTitle();
            shown.text = box->text();
            shown.format = box->textFormat();
            shown.parent = box->parentWidget();
        }
        return int(QDialog::Accepted);
    };
    QTest::mouseClick(child<QPushButton>(&dialog, "creditsButton"), Qt::LeftButton);
    // Read after the click, once the hook has counted the box.
    shown.boxes = answers.dialogsShown;
    return shown;
}

TEST(AboutDialogTest, CreditsShowTheFileBesideTheProgramAsPlainText) {
    struct Case {
        const char* name;
        std::optional<QByteArray> file; // none: no Credits.txt at all
        QString shown;
    };
    // A missing file still shows one box with empty text. The byte-order mark is dropped, leaving
    // "Qt", and markup is shown literally because the format is plain text.
    const Case cases[] = {
        {"missing file", std::nullopt, QString()},
        {"non-ASCII UTF-8", QByteArray("Zürich — Ελληνικά — 中文\nŁódź\n"),
         QString::fromUtf8("Zürich — Ελληνικά — 中文\nŁódź\n")},
        {"byte-order mark", QByteArray("\xEF\xBB\xBFQt"), QStringLiteral("Qt")},
        {"angle brackets stay text", QByteArray("<b>Jane</b> <jane@example.org>"),
         QStringLiteral("<b>Jane</b> <jane@example.org>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder per case, so one case's Credits.txt cannot reach the next.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        if (c.file) {
            QFile file(folder.filePath(QStringLiteral("Credits.txt")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*c.file);
        }
        AboutDialog dialog(nullptr, folder.path());
        const ShownCredits shown = pressCredits(dialog);
        EXPECT_EQ(shown.boxes, 1);
        EXPECT_EQ(shown.title, QStringLiteral("Credits"));
        EXPECT_EQ(shown.text, c.shown);
        EXPECT_EQ(shown.format, Qt::PlainText);
        EXPECT_EQ(shown.parent, &dialog);
    }
}

TEST(AboutDialogTest, IsAModalBoxWithoutContextHelpThatClosesOnClose) {
    QTemporaryDir folder;
    AboutDialog dialog(nullptr, folder.path());
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About"));
    // Every line is one the program can fill: the name and version, the maker, the homepage and
    // support lines pointing at files of its own; no placeholder address.
    QStringList lines;
    // The texts of every label are collected so that the heading can be matched exactly, bold
    // markup included.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        lines << label->text();
    EXPECT_TRUE(lines.contains(QStringLiteral("<b>Quillonbeck 1.41</b>"))) << lines.join('|').toStdString();
    EXPECT_FALSE(lines.join('|').contains(QStringLiteral("example.org"))) << lines.join('|').toStdString();

    // The dialog must be visible and exposed, or the check that Close hides it would prove
    // nothing.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(child<QPushButton>(&dialog, "closeButton"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

// Found by the fault "the About box lost its Homepage and Support lines": both lines are there as
// "Word: link", the homepage the project's README and support the manual in the user's language
// (English where none is written for it, or where it is missing), and a click on a link opens that
// file, which lies beside the program.
TEST(AboutDialogTest, HomepageAndSupportLinksOpenTheReadmeAndTheManual) {
    // The build tree's app folder, which holds the real README and manuals in several languages.
    const QString built = QDir::cleanPath(QStringLiteral(QB_TEST_BINARY_DIR "/../app"));
    // A folder holding only the English manual, for the case where the German one is missing; the
    // files stay empty because only their existence is checked.
    QTemporaryDir englishOnly;
    ASSERT_TRUE(englishOnly.isValid());
    for (const char* file : {"README.md", "help/en/Quillonbeck.html"}) {
        QDir().mkpath(QFileInfo(englishOnly.filePath(file)).path());
        QFile created(englishOnly.filePath(file));
        ASSERT_TRUE(created.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char* label;
        QString folder;
        QString language;
        QString manual; // below the folder
    } const cases[] = {
        {"English", built, "en", "help/en/Quillonbeck.html"},
        {"German", built, "de", "help/de/Quillonbeck.html"},
        {"Czech", built, "cz", "help/cz/Quillonbeck.html"},
        {"Italian has no manual of its own", built, "it", "help/en/Quillonbeck.html"},
        {"German manual missing", englishOnly.path(), "de", "help/en/Quillonbeck.html"},
    };
    // The whole label must be "Word: " followed by one link; group 1 captures the word and group 2
    // the href.
    const QRegularExpression line(QStringLiteral("^(\\w+): <a href=\"([^\"]+)\">[^<]+</a>$"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The dialog reads the language through the process-wide store, so it is set before the
        // dialog is built.
        Settings::instance()->setValue(Language, c.language);
        AboutDialog dialog(nullptr, c.folder);
        const struct {
            const char* label;
            QString word;
            QString file;
        } links[] = {
            {"homepageLabel", "Homepage", c.folder + "/README.md"},
            {"supportLabel", "Support", c.folder + "/" + c.manual},
        };
        for (const auto& link : links) {
            auto* label = child<QLabel>(&dialog, link.label);
            const QRegularExpressionMatch match = line.match(label->text());
            ASSERT_TRUE(match.hasMatch()) << label->text().toStdString();
            EXPECT_EQ(match.captured(1), link.word);
            // The href is a file URL; toLocalFile turns it back into the path compared below.
            const QString target = QUrl(match.captured(2)).toLocalFile();
            EXPECT_EQ(target, link.file);
            EXPECT_TRUE(QFileInfo::exists(target)) << target.toStdString();

            // Emitting linkActivated runs the dialog's handler without a click, and the recording
            // shell captures the openUrl call it makes.
            platform::RecordingDesktopShell shell;
            emit label->linkActivated(match.captured(2));
            const auto opened = shell.callsOf(QStringLiteral("openUrl"));
            ASSERT_EQ(opened.size(), 1);
            EXPECT_EQ(QUrl(opened.first().arguments.value(0)).toLocalFile(), link.file);
        }
    }
    // Emptying the language keeps later code in the same process from reading the last case's
    // value.
    Settings::instance()->setValue(Language, QString());
}

} // namespace
