#include "app/options/OptionsPageFilters.h"

#include "app/options/OptionsEnvironment.h"
#include "settings/Settings.h"
#include "workspace/results/FileIcons.h"

#include "ui_OptionsFilters.h"

#include <QCursor>
#include <QHeaderView>
#include <QMenu>

namespace {

const int kClsidRole = Qt::UserRole;

bool containsClsid(const QStringList& list, const QString& clsid) {
    return list.contains(clsid, Qt::CaseInsensitive);
}

} // namespace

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
    table->setColumnWidth(0, 100);
    table->setColumnWidth(1, 160);
    connect(table, &QWidget::customContextMenuRequested, this, &OptionsPageFilters::onFilterContextMenu);
    connect(ui->radioButton32, &QRadioButton::clicked, this, &OptionsPageFilters::onRadioButtonClicked);
    connect(ui->radioButton64, &QRadioButton::clicked, this, &OptionsPageFilters::onRadioButtonClicked);
    ui->archFrame->setVisible(OptionsEnvironment::current().isWow64());
    fillTable(true);
}

void OptionsPageFilters::addRow(int row, const QString& extension, const QString& clsid, const QString& name,
                                bool checked) {
    auto* item = new QTableWidgetItem(extension);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    item->setData(kClsidRole, clsid);
    item->setIcon(getFileIcon(QStringLiteral(".") + extension));
    auto* nameItem = new QTableWidgetItem(name);
    nameItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    ui->tableWidget->setItem(row, 0, item);
    ui->tableWidget->setItem(row, 1, nameItem);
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
        if (containsClsid(disabledFilters, info.clsid))
            continue;
        for (const QString& extension : info.extensions) {
            const int row = table->rowCount();
            table->insertRow(row);
            addRow(row, extension, info.clsid, info.name, !disabledExtensions.contains(extension));
        }
    }
    table->setSortingEnabled(true);
    table->sortByColumn(0, Qt::AscendingOrder);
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
    if (!disabledFilters.isEmpty()) {
        QMenu* enable = menu.addMenu(tr("Enable filters"));
        for (const QString& clsid : disabledFilters)
            enable->addAction(settings->ifilterName(clsid))->setData(clsid);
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
    if (current < 0)
        return;
    const QString clsid = table->item(current, 0)->data(kClsidRole).toString();
    if (!containsClsid(disabledFilters, clsid))
        disabledFilters.append(clsid);
    for (int row = table->rowCount() - 1; row >= 0; --row) {
        if (table->item(row, 0)->data(kClsidRole).toString().compare(clsid, Qt::CaseInsensitive) == 0)
            table->removeRow(row);
    }
}

void OptionsPageFilters::onEnableFilter(QString filterCLSID) {
    for (int i = disabledFilters.size() - 1; i >= 0; --i) {
        if (disabledFilters.at(i).compare(filterCLSID, Qt::CaseInsensitive) == 0)
            disabledFilters.removeAt(i);
    }
    Settings* settings = Settings::instance();
    const QList<IFilterInfo> registrations = shown64 ? settings->ifilters64() : settings->ifilters32();
    QTableWidget* table = ui->tableWidget;
    table->setSortingEnabled(false);
    for (const IFilterInfo& info : registrations) {
        if (info.clsid.compare(filterCLSID, Qt::CaseInsensitive) != 0)
            continue;
        for (const QString& extension : info.extensions) {
            table->insertRow(0);
            addRow(0, extension, info.clsid, info.name, true);
        }
    }
    table->setSortingEnabled(true); // sorts again by the header's column and order
}

void OptionsPageFilters::save() {
    (shown64 ? disabledExtensions64 : disabledExtensions32) = uncheckedExtensions();
    Settings* settings = Settings::instance();
    settings->setDisabledFilters(disabledFilters);
    settings->setDisabledExtensions(disabledExtensions32);
    if (visited64)
        settings->setDisabledExtensions64(disabledExtensions64);
}
