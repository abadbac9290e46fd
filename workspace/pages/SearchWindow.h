#pragma once

#include "workspace/pages/FormState.h"

#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>

class FileSearchRequest;
class PathCompleter;
class QComboBox;
class QPushButton;
class RichComboBox;

namespace Ui {
class SearchWindow;
}

// The one search form of the main window ("Search Parameters"), shared by all search pages: name
// query, folder list, content query, dates, sizes and the advanced options. It holds no search of
// its own: the page on show connects to `findClicked`, fills its requests with `fillRequest`,
// sets the find button and progress bar, and keeps the form's values per page with `saveState`
// and `restoreState` (`fileNameChanged` reports typing; tab titles do not follow it). The three
// editable fields show the process-wide search histories and keep their texts when a history
// changes under them. GUI thread only.
class SearchWindow : public QWidget {
    Q_OBJECT
public:
    // A non-empty `path` checks "In directory" and becomes the folder text.
    explicit SearchWindow(QWidget* parent = nullptr, const QString& path = QString());
    ~SearchWindow() override;

    // Writes the form's conditions into `request`. Returns false, and shows why under the size
    // range, when a size text is refused (not a number, or negative); the refused bound is then
    // left out of the request, and the caller should not start the search. Call it before
    // `addToHistory`.
    [[nodiscard]] bool fillRequest(FileSearchRequest* request);
    QString fileName() const;
    // For a non-empty path: "In directory" checked and the folder text set to `path`.
    void setPath(const QString& path);
    // Empties the texts and turns the conditions off; "Include subfolders", the scope and "Show
    // advanced options" keep their values.
    void clear();
    // Adds the name text, and the folder and contents texts when their conditions are on, to
    // their histories; the fields keep showing the texts searched for.
    void addToHistory();

    void setFindButtonText(const QString& text);
    void setProgress(int maximum, int value);
    void hideProgress();

    // The values of every form widget whose type the state knows, by object name.
    void saveState(FormState& state) const;
    // Applies each entry to the widget of that name; an empty state changes nothing.
    void restoreState(const FormState& state);

    // The dock's saved size; `sizeHint` is invalid (-1 by -1) until it is set.
    void setSizeHint(int width, int height);
    QSize sizeHint() const override;

    // The four search histories from and to the settings (at most 20 entries each are saved).
    static void loadHistory();
    static void saveHistory();

    // The find button, for the page that shows its state on it (and for tests).
    QPushButton* findButton() const;

signals:
    void findClicked();
    void fileNameChanged(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_dateCheckBox_clicked(bool checked);
    void on_sizeCheckBox_clicked(bool checked);
    void on_selectNamesButton_clicked();
    void on_selectPathsButton_clicked();
    void on_selectContentsButton_clicked();
    void onFileNameModelAboutToBeReset();
    void onFileNameModelReset();
    void onFilePathModelAboutToBeReset();
    void onFilePathModelReset();
    void onFileContentModelAboutToBeReset();
    void onFileContentModelReset();

private:
    void makeConnections();
    void updateVisibility();
    void setBooleanMode(QPushButton* button, RichComboBox* comboBox, bool on);
    void setDateWidgetsVisible(bool visible);
    void setSizeWidgetsVisible(bool visible);
    // The message for refused size texts, empty when both are read; shown under the size range.
    QString sizeMessage() const;
    void updateSizeMessage();
    void onSelectListButton(QPushButton* button, RichComboBox* field, int dialogMode);

    std::unique_ptr<Ui::SearchWindow> ui;
    QString fileNameText;
    int fileNameFormat = 0;
    QString pathText;
    QString contentsText;
    int contentsFormat = 0;
    int sizeUnit = 1;
    int scope = 0;
    QSize storedSizeHint{-1, -1};
    PathCompleter* pathCompleter = nullptr; // owned as a child, when AutoCompletePath is on
};
