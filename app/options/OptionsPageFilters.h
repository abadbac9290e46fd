#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPoint;
class QTableWidgetItem;
struct IFilterInfo;

namespace Ui {
class OptionsFilters;
}

// The options dialog's "File handlers" page: which installed text handler serves which extension,
// with a check box per extension and a context menu that disables or re-enables a whole handler.
// A disabled handler's rows stay in the list, greyed and marked, with their check marks kept.
// Where two sets of handlers exist (32-bit and 64-bit) it shows one at a time; the choices made
// in each are kept while the other is shown. The lists come from the settings store's cache and
// go back to it in `save()` (on OK); Cancel discards them. Handler CLSIDs compare without case.
class OptionsPageFilters : public QWidget {
    Q_OBJECT
public:
    explicit OptionsPageFilters(QWidget* parent);
    ~OptionsPageFilters() override;

    // Loads and fills the page; called once after the page is created.
    void init();
    // Writes the disabled handlers and the unchecked extensions of each view that was shown.
    void save();

    // A handler's name as the page shows it: the program's own handlers in the window's language,
    // any other as registered.
    static QString shownName(const QString& name);

private slots:
    void onFilterContextMenu(QPoint pos);
    void onDisableFilter();
    void onEnableFilter(QString filterCLSID);
    void onRadioButtonClicked();

private:
    void fillTable(bool is32);
    QStringList uncheckedExtensions() const;
    void addRow(int row, const QString& extension, const IFilterInfo& info, bool checked);
    void showHandlerState(QTableWidgetItem* extensionItem, bool handlerOn);
    QList<QTableWidgetItem*> rowsOf(const QString& clsid) const;

    Ui::OptionsFilters* ui;
    QStringList disabledFilters;
    QStringList disabledExtensions32; // the 32-bit view's choices
    QStringList disabledExtensions64; // the 64-bit view's choices
    bool shown64 = false;             // the view in the table
    bool visited64 = false;           // the 64-bit view was shown, so its choices are saved
};
