#include "app/about/AboutDialog.h"

#include "workspace/pages/ModalRunner.h"

#include "ui_AboutDialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMessageBox>

namespace {

const char* const productName = "Quillonbeck";
const char* const productVersion = "1.41";

} // namespace

AboutDialog::AboutDialog(QWidget* parent, const QString& programFolder)
    : QDialog(parent), ui(std::make_unique<Ui::AboutDialog>()),
      m_programFolder(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder) {
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->header->setImage(QImage(QStringLiteral(":/Images/Logo.png")));

    ui->versionLabel->setText(
        QStringLiteral("<b>%1 %2</b>").arg(QLatin1String(productName), QLatin1String(productVersion)));

    connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->creditsButton, &QPushButton::clicked, this, &AboutDialog::showCredits);
}

AboutDialog::~AboutDialog() = default;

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
