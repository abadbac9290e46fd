#include "workspace/pages/SavedTabs.h"

#include "settings/Settings.h"
#include "workspace/pages/TabPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTabWidget>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace SavedTabs {

QString fileName(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("tabs.xml"));
}

bool saveTabs(const QString& fileName, const QTabWidget* tabs) {
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QFileInfo::exists(folder))
        QDir().mkdir(folder);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;

    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("tabs"));
    writer.writeAttribute(QStringLiteral("current_tab"), QString::number(tabs->currentIndex()));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    const bool allTabs = Settings::instance()->value(SaveAllTabs).toBool();
    for (int i = 0; i < tabs->count(); ++i) {
        if (!allTabs && i != tabs->currentIndex())
            continue;
        if (auto* page = qobject_cast<TabPage*>(tabs->widget(i)))
            page->saveState(writer);
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    if (writer.hasError()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool loadTabs(const QString& fileName, QTabWidget* tabs, const std::function<TabPage*()>& addTab) {
    QFile file(fileName);
    const bool opened = file.open(QIODevice::ReadOnly);
    int loaded = 0;
    int current = 0;
    if (opened) {
        QXmlStreamReader reader(&file);
        if (reader.readNextStartElement() && reader.name() == QLatin1String("tabs")) {
            current = reader.attributes().value(QLatin1String("current_tab")).toInt();
            while (!reader.atEnd()) {
                if (reader.readNext() != QXmlStreamReader::StartElement ||
                    reader.name() != QLatin1String("tab"))
                    continue;
                if (TabPage* page = addTab()) {
                    page->loadState(reader);
                    ++loaded;
                }
            }
        }
    }
    if (loaded == 0) {
        addTab();
        return opened;
    }
    if (current >= 0 && current < tabs->count())
        tabs->setCurrentIndex(current);
    return opened;
}

} // namespace SavedTabs
