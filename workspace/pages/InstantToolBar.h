#pragma once

#include "workspace/pages/InstantSearch.h"

#include <QMetaType>
#include <QToolBar>
#include <memory>

class FileSearchRequest;
class QCheckBox;
class QComboBox;
class QFont;
class QMainWindow;
class QPushButton;
class RichComboBox;

// The instant search bar: a one-line name search beside the command tool bar. Return builds a
// ready name-only request (text, format, case) and emits it; the search page on show runs it.
// The bar keeps its own history (instantFileNameHistoryModel), saved with the form's histories;
// the typed text stays when that history is cleared. The page that comes to the front puts the
// instant search it ran back into the bar (`showSearch`).
//
// The request travels under shared ownership, also through queued connections: the page that
// runs it keeps it, and a request that no page takes is freed with the last copy of the pointer.
class InstantToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit InstantToolBar(QMainWindow* parent = nullptr);

    // Boolean mode of a select button and its field, as the search form's: the arrow and the bold
    // operators "and", "or", "not" in `font`, or "..." and no highlighting.
    static void setBooleanMode(const QFont& font, QPushButton* button, RichComboBox* comboBox, bool on);

    // The search the bar's fields hold, and the fields set to `search` (the format falls back to
    // Substring when it is not one of the four).
    InstantSearch search() const;
    void showSearch(const InstantSearch& search);

    RichComboBox* nameField() const { return nameComboBox; }
    QComboBox* modeField() const { return modeComboBox; }
    QCheckBox* caseSensitiveField() const { return caseSensitiveCheckBox; }
    QPushButton* selectListButton() const { return selectButton; }

signals:
    void startSearch(std::shared_ptr<FileSearchRequest> request);
    void fileNameChanged(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onSelectButtonClicked();
    void retranslate();

    RichComboBox* nameComboBox;
    QComboBox* modeComboBox;
    QCheckBox* caseSensitiveCheckBox;
    QPushButton* selectButton;
    QString keptText; // the field's text across a reset of its history
};

Q_DECLARE_METATYPE(std::shared_ptr<FileSearchRequest>)
