#include "app/about/AboutDialog.h"

#include "workspace/pages/PagesFixture.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <optional>

namespace {

using pagesfixture::child;

// What the Credits button showed: the message box's title, text, format and parent.
struct ShownCredits {
    int boxes = 0;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QWidget* parent = nullptr;
};

ShownCredits pressCredits(AboutDialog& dialog) {
    ShownCredits shown;
    pagesfixture::ModalAnswers answers;
    answers.dialog = [&shown](QDialog* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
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
    shown.boxes = answers.dialogsShown;
    return shown;
}

TEST(AboutDialogTest, CreditsShowTheFileBesideTheProgramAsPlainText) {
    struct Case {
        const char* name;
        std::optional<QByteArray> file; // none: no Credits.txt at all
        QString shown;
    };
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
    // Every line is one the program can fill: the name and version, the maker; no placeholder
    // homepage or support address.
    QStringList lines;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        lines << label->text();
    EXPECT_TRUE(lines.contains(QStringLiteral("<b>Quillonbeck 1.41</b>"))) << lines.join('|').toStdString();
    EXPECT_FALSE(lines.join('|').contains(QStringLiteral("example.org"))) << lines.join('|').toStdString();

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(child<QPushButton>(&dialog, "closeButton"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
