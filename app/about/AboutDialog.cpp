/*
 * Builds the About box from its designer form. It fills the version line from the two constants
 * and the two link lines from HelpFiles' paths. Each link click goes through openLink, which turns
 * the file URL back into a local path and opens it with shellOpen. Credits reads the credits file
 * again on each press and shows it in a message box.
 */
#include "app/about/AboutDialog.h"

#include "app/about/HelpFiles.h"
#include "settings/Settings.h"
#include "workspace/pages/ModalRunner.h"
#include "workspace/shell/ShellUtils.h"

#include "ui_AboutDialog.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QUrl>

namespace {

const char* const productName = "Quillonbeck";
const char* const productVersion = "1.41";

// "Word: <link>", the link to a local file shown as `shown`; the label hands a click on it to
// `open` rather than to Qt's own opening.
void setLinkLine(QLabel* label, const QString& word, const QString& file, const QString& shown) {
    const QString target = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // With external links off, a click only emits linkActivated, which the constructor connects to
    // openLink.
    label->setOpenExternalLinks(false);
    label->setText(QStringLiteral("%1: <a href=\"%2\">%3</a>")
                       .arg(word.toHtmlEscaped(), target.toHtmlEscaped(), shown.toHtmlEscaped()));
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent, const QString& programFolder)
    : QDialog(parent), ui(std::make_unique<Ui::AboutDialog>()),
      m_programFolder(programFolder.isEmpty() ? QApplication::applicationDirPath() : programFolder) {
    ui->setupUi(this);
    // Clears the context-help button flag from the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->header->setImage(QImage(QStringLiteral(":/Images/Logo.png")));

    ui->versionLabel->setText(
        QStringLiteral("<b>%1 %2</b>").arg(QLatin1String(productName), QLatin1String(productVersion)));

    setLinkLine(ui->homepageLabel, tr("Homepage"), HelpFiles::readme(m_programFolder),
                QStringLiteral("README.md"));
    setLinkLine(ui->supportLabel, tr("Support"),
                HelpFiles::manual(m_programFolder, Settings::instance()->value(Language).toString()),
                tr("The manual"));
    for (QLabel* label : {ui->homepageLabel, ui->supportLabel})
        connect(label, &QLabel::linkActivated, this, &AboutDialog::openLink);
    connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->creditsButton, &QPushButton::clicked, this, &AboutDialog::showCredits);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::openLink(const QString& link) {
    // A beep is the only sign that the file could not be opened.
    if (!shellOpen(this, QUrl(link).toLocalFile()))
        QApplication::beep();
}

QString AboutDialog::creditsText(const QString& programFolder) {
    QFile file(programFolder + QStringLiteral("/Credits.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF))) // a byte-order mark is not part of the text
        text.remove(0, 1);
    return text;
}

void AboutDialog::showCredits() {
    QMessageBox box(this);
    box.setWindowTitle(tr("Credits"));
    // Plain text: a line such as "<name@host>" must not switch the box to rich text and vanish.
    box.setTextFormat(Qt::PlainText);
    box.setText(creditsText(m_programFolder));
    ModalRunner::runDialog(&box);
}
