#include "app/options/OptionsPageFilters.h"

#include "app/options/OptionsEnvironment.h"
#include "engine/content/IFilterInfo.h"
#include "settings/Settings.h"
#include "workspace/results/FileIcons.h"

#include "ui_OptionsFilters.h"

#include <QCursor>
#include <QHeaderView>
#include <QMenu>

#include <algorithm>

namespace {

const int kClsidRole = Qt::UserRole;
const int kNameRole = Qt::UserRole + 1; // the handler's name as registered

bool containsClsid(const QStringList& list, const QString& clsid) {
    return list.contains(clsid, Qt::CaseInsensitive);
}

// The names under which the program registers its own handlers. They are stored and compared as
// registered, and translated only where they are shown; any other handler's name is its maker's.
const char* const kOwnHandlerNames[] = {
    QT_TRANSLATE_NOOP("OptionsPageFilters", "Plain Text filter"),
    QT_TRANSLATE_NOOP("OptionsPageFilters", "Office Open XML filter"),
    QT_TRANSLATE_NOOP("OptionsPageFilters", "OpenDocument filter"),
};

} // namespace

QString OptionsPageFilters::shownName(const QString& name) {
    for (const char* own : kOwnHandlerNames) {
        if (name == QLatin1String(own))
            return tr(own);
    }
    return name;
}

OptionsPageFilters::OptionsPageFilters(QWidget* parent) : QWidget(parent), ui(new Ui::OptionsFilters) {
    ui->setupUi(this);
}

OptionsPageFilters::~OptionsPageFilters() {
    delete ui;
}

void OptionsPageFilters::init() {
    Settings* settings = Settings::instance();
    disabledFilters = settings->disabledFilters();
    disabledExtensions32 = settings->disabledExtensions();
    disabledExtensions64 = settings->disabledExtensions64();

    QTableWidget* table = ui->tableWidget;
    table->verticalHeader()->setDefaultSectionSize(table->verticalHeader()->minimumSectionSize());
    // The form's widths, or more where a title needs it in the language shown.
    table->setColumnWidth(0, std::max(100, table->horizontalHeader()->sectionSizeHint(0)));
    table->setColumnWidth(1, std::max(160, table->horizontalHeader()->sectionSizeHint(1)));
    connect(table, &QWidget::customContextMenuRequested, this, &OptionsPageFilters::onFilterContextMenu);
    connect(ui->radioButton32, &QRadioButton::clicked, this, &OptionsPageFilters::onRadioButtonClicked);
    connect(ui->radioButton64, &QRadioButton::clicked, this, &OptionsPageFilters::onRadioButtonClicked);
    ui->archFrame->setVisible(OptionsEnvironment::current().isWow64());
    fillTable(true);
}

void OptionsPageFilters::addRow(int row, const QString& extension, const IFilterInfo& info, bool checked) {
    auto* item = new QTableWidgetItem(extension);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    item->setData(kClsidRole, info.clsid);
    item->setData(kNameRole, info.name);
    item->setIcon(getFileIcon(QStringLiteral(".") + extension));
    ui->tableWidget->setItem(row, 0, item);
    ui->tableWidget->setItem(row, 1, new QTableWidgetItem());
    showHandlerState(item, !containsClsid(disabledFilters, info.clsid));
}

void OptionsPageFilters::showHandlerState(QTableWidgetItem* extensionItem, bool handlerOn) {
    // A switched-off handler keeps its rows, greyed, so that the user sees what is installed and
    // what is off; its extensions' check marks stay as they were and are saved as they are.
    const int row = extensionItem->row();
    QTableWidgetItem* nameItem = ui->tableWidget->item(row, 1);
    const QString name = shownName(extensionItem->data(kNameRole).toString());
    const QString clsid = extensionItem->data(kClsidRole).toString();
    const Qt::ItemFlags flags = handlerOn ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    extensionItem->setFlags(handlerOn ? flags | Qt::ItemIsUserCheckable : flags);
    nameItem->setFlags(flags);
    const QString toolTip =
        handlerOn ? QString()
                  : tr("This filter is disabled. Right-click the list and choose it under \"Enable filters\" "
                       "to use it again.");
    extensionItem->setToolTip(toolTip);
    nameItem->setToolTip(toolTip);
    // Setting the name last: with the list sorted by name, the row may move once it is set.
    nameItem->setText(handlerOn ? name : tr("%1 (disabled)").arg(name.isEmpty() ? clsid : name));
}

void OptionsPageFilters::fillTable(bool is32) {
    Settings* settings = Settings::instance();
    const QList<IFilterInfo> registrations = is32 ? settings->ifilters32() : settings->ifilters64();
    const QStringList& disabledExtensions = is32 ? disabledExtensions32 : disabledExtensions64;
    shown64 = !is32;
    visited64 = visited64 || shown64;

    QTableWidget* table = ui->tableWidget;
    // Sorting is off while rows are added, so that a row is not moved between its two cells.
    table->setSortingEnabled(false);
    table->setRowCount(0);
    for (const IFilterInfo& info : registrations) {
        for (const QString& extension : info.extensions) {
            const int row = table->rowCount();
            table->insertRow(row);
            addRow(row, extension, info, !disabledExtensions.contains(extension));
        }
    }
    table->setSortingEnabled(true);
    table->sortByColumn(0, Qt::AscendingOrder);
}

QList<QTableWidgetItem*> OptionsPageFilters::rowsOf(const QString& clsid) const {
    QList<QTableWidgetItem*> items;
    const QTableWidget* table = ui->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem* item = table->item(row, 0);
        if (item->data(kClsidRole).toString().compare(clsid, Qt::CaseInsensitive) == 0)
            items.append(item);
    }
    return items;
}

QStringList OptionsPageFilters::uncheckedExtensions() const {
    QStringList extensions;
    const QTableWidget* table = ui->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, 0);
        if (item->checkState() != Qt::Checked && !extensions.contains(item->text()))
            extensions.append(item->text());
    }
    return extensions;
}

void OptionsPageFilters::onRadioButtonClicked() {
    const bool want64 = !ui->radioButton32->isChecked();
    if (want64 == shown64)
        return;
    // The view that is left keeps its choices until OK or Cancel.
    (shown64 ? disabledExtensions64 : disabledExtensions32) = uncheckedExtensions();
    fillTable(!want64);
}

void OptionsPageFilters::onFilterContextMenu(QPoint pos) {
    Q_UNUSED(pos);
    Settings* settings = Settings::instance();
    QMenu menu(this);
    QAction* disable = menu.addAction(tr("Disable filter"));
    // Only installed handlers can be enabled again: a disabled CLSID that no registration names
    // stays in the stored list (it may be installed later) but is not offered.
    QMenu* enable = nullptr;
    for (const QString& clsid : disabledFilters) {
        const QString name = settings->ifilterName(clsid);
        if (name.isEmpty())
            continue;
        if (!enable)
            enable = menu.addMenu(tr("Enable filters"));
        enable->addAction(shownName(name))->setData(clsid);
    }
    QAction* chosen = OptionsEnvironment::current().execMenu(&menu, QCursor::pos());
    if (!chosen)
        return;
    if (chosen == disable) {
        onDisableFilter();
        return;
    }
    const QString clsid = chosen->data().toString();
    if (!clsid.isEmpty())
        onEnableFilter(clsid);
}

void OptionsPageFilters::onDisableFilter() {
    QTableWidget* table = ui->tableWidget;
    const int current = table->currentRow();
    if (current < 0 || !(table->item(current, 0)->flags() & Qt::ItemIsEnabled))
        return;
    const QString clsid = table->item(current, 0)->data(kClsidRole).toString();
    if (!containsClsid(disabledFilters, clsid))
        disabledFilters.append(clsid);
    table->setCurrentItem(nullptr);
    for (QTableWidgetItem* item : rowsOf(clsid))
        showHandlerState(item, false);
}

void OptionsPageFilters::onEnableFilter(QString filterCLSID) {
    for (int i = disabledFilters.size() - 1; i >= 0; --i) {
        if (disabledFilters.at(i).compare(filterCLSID, Qt::CaseInsensitive) == 0)
            disabledFilters.removeAt(i);
    }
    for (QTableWidgetItem* item : rowsOf(filterCLSID))
        showHandlerState(item, true);
}

void OptionsPageFilters::save() {
    (shown64 ? disabledExtensions64 : disabledExtensions32) = uncheckedExtensions();
    Settings* settings = Settings::instance();
    settings->setDisabledFilters(disabledFilters);
    settings->setDisabledExtensions(disabledExtensions32);
    if (visited64)
        settings->setDisabledExtensions64(disabledExtensions64);
}
