#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class AboutDialog;
}

// The About box: the logo banner, the product name and version, the homepage and support lines and
// the maker's notice, with Close and Credits. The product's homepage is its README and its support
// the manual in the user's language, both beside the program (HelpFiles); a click on either link
// opens the file with the user's program through shellOpen (the desktop layer tests replace).
// Credits shows "Credits.txt" from the program folder as plain UTF-8 text (an empty box when the
// file cannot be read); its message box runs through ModalRunner, so tests answer it. The caller
// runs the dialog with exec().
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // `programFolder` is where "Credits.txt", the README and the manuals lie; empty means the
    // folder of the running program. The manual's language is the Language setting's.
    explicit AboutDialog(QWidget* parent = nullptr, const QString& programFolder = QString());
    ~AboutDialog() override;

    void showCredits();

    // The whole text of "Credits.txt" in `programFolder`, read as UTF-8; empty when it cannot be
    // read.
    static QString creditsText(const QString& programFolder);

private:
    void openLink(const QString& link);

    std::unique_ptr<Ui::AboutDialog> ui;
    QString m_programFolder;
};
