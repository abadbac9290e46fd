/*
 * Writes and reads the saved-tabs XML. saveTabs writes into a QSaveFile: the root "tabs" element,
 * then each TabPage's own "tab" element, produced through writeTab. It keeps the new file only if
 * the stream writer reported no error. loadTabs scans the document for "tab" start tags, asks the
 * caller's addTab for a page for each one, and lets that page read the element. writeTab and
 * readTab share the attribute names defined below, so a name changed on one side must change on
 * the other. Values are filtered by xmlText only when written.
 */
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

namespace {

// kNameKey is the form widget whose value titles a tab in a file that has no "title" attribute.
const QString kNameKey = QStringLiteral("fileNameComboBox");
const QString kTitle = QStringLiteral("title");
const QString kInstantName = QStringLiteral("instant_name");
const QString kInstantFormat = QStringLiteral("instant_format");
const QString kInstantCase = QStringLiteral("instant_case_sensitive");

// XML 1.0 admits no other control characters, even escaped: a value holding one would make the
// whole saved-tabs file unreadable. They cannot be typed into the form; they are left out.
QString xmlText(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // Each UTF-16 code unit is tested on its own: units from 0x20 up pass, and so do tab,
        // newline and carriage return, so "a", U+0007, "b" becomes "ab".
        if (u >= 0x20 || u == '\t' || u == '\n' || u == '\r')
            result += c;
    }
    return result;
}

} // namespace

QString fileName(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("tabs.xml"));
}

bool saveTabs(const QString& fileName, const QTabWidget* tabs) {
    const QString folder = QFileInfo(fileName).absolutePath();
    // mkdir creates only the last level; if its parent is missing too, the open below fails.
    if (!QFileInfo::exists(folder))
        QDir().mkdir(folder);
    // QSaveFile writes to a temporary file and replaces fileName only on commit.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;

    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("tabs"));
    // current_tab is the index in the widget even when only the current page is written; with one
    // saved tab, a saved index of 2 is later ignored by the bounds check in loadTabs.
    writer.writeAttribute(QStringLiteral("current_tab"), QString::number(tabs->currentIndex()));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    const bool allTabs = Settings::instance()->value(SaveAllTabs).toBool();
    for (int i = 0; i < tabs->count(); ++i) {
        if (!allTabs && i != tabs->currentIndex())
            continue;
        // A widget that is not a TabPage is skipped and leaves no element.
        if (auto* page = qobject_cast<TabPage*>(tabs->widget(i)))
            page->saveState(writer);
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    if (writer.hasError()) {
        // Discards the temporary file, so the earlier tabs.xml stays as it was.
        file.cancelWriting();
        return false;
    }
    // commit returns false when the temporary file cannot replace the target, and the earlier file
    // is kept.
    return file.commit();
}

bool loadTabs(const QString& fileName, QTabWidget* tabs, const std::function<TabPage*()>& addTab,
              bool emptyPageWhenNone) {
    QFile file(fileName);
    // A missing file is not handled as an error: loading falls through to the empty-page case.
    const bool opened = file.open(QIODevice::ReadOnly);
    int loaded = 0;
    int current = 0;
    if (opened) {
        QXmlStreamReader reader(&file);
        // Only the first start element is checked; a document with another root reads no tabs.
        if (reader.readNextStartElement() && reader.name() == QLatin1String("tabs")) {
            current = reader.attributes().value(QLatin1String("current_tab")).toInt();
            while (!reader.atEnd()) {
                // Tokens other than a "tab" start tag are skipped at any depth; a reading error
                // makes atEnd true, so the loop stops with the tabs read so far.
                if (reader.readNext() != QXmlStreamReader::StartElement ||
                    reader.name() != QLatin1String("tab"))
                    continue;
                // A null page from addTab leaves that element unread and uncounted.
                if (TabPage* page = addTab()) {
                    page->loadState(reader);
                    ++loaded;
                }
            }
        }
    }
    if (loaded == 0) {
        if (emptyPageWhenNone)
            addTab();
        return opened;
    }
    // The count includes any tabs the widget held before loading.
    if (current >= 0 && current < tabs->count())
        tabs->setCurrentIndex(current);
    return opened;
}

void writeTab(QXmlStreamWriter& writer, const FormState& state, const QString& title,
              const std::optional<InstantSearch>& instant) {
    writer.writeStartElement(QStringLiteral("tab"));
    // The title is always written, even when empty, so a reader never falls back to the name query
    // for this tab.
    writer.writeAttribute(kTitle, xmlText(title));
    if (instant) {
        writer.writeAttribute(kInstantName, xmlText(instant->name));
        writer.writeAttribute(kInstantFormat, QString::number(instant->format));
        writer.writeAttribute(kInstantCase,
                              instant->caseSensitive ? QStringLiteral("1") : QStringLiteral("0"));
    }
    for (auto it = state.cbegin(); it != state.cend(); ++it) {
        // The key becomes the element name without filtering; only the value passes through
        // xmlText.
        writer.writeEmptyElement(it.key());
        writer.writeAttribute(QStringLiteral("value"), xmlText(it.value()));
    }
    writer.writeEndElement();
}

void readTab(QXmlStreamReader& reader, FormState* state, QString* title,
             std::optional<InstantSearch>* instant) {
    // Copied before reading on, because the reader's attributes change with each token.
    const QXmlStreamAttributes tab = reader.attributes();
    if (instant) {
        instant->reset();
        if (tab.hasAttribute(kInstantName)) {
            // A missing or non-numeric format reads as 0 through toInt; "7" also becomes 0, while
            // "2" stays 2.
            const int format = tab.value(kInstantFormat).toInt();
            *instant =
                InstantSearch{tab.value(kInstantName).toString(), format >= 0 && format <= 3 ? format : 0,
                              tab.value(kInstantCase) == QLatin1String("1")};
        }
    }
    state->clear();
    // Ends at the first "tab" end tag, at the end of input or on an error; every start element met
    // before that, at any depth, becomes an entry.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == QLatin1String("tab"))
            break;
        if (token == QXmlStreamReader::StartElement)
            state->insert(reader.name().toString(),
                          reader.attributes().value(QLatin1String("value")).toString());
    }
    // For example, a file holding only a "title" attribute of "Logs" gives an empty
    // fileNameComboBox entry and the title "Logs".
    if (!state->contains(kNameKey))
        state->insert(kNameKey, QString());
    *title = tab.hasAttribute(kTitle) ? tab.value(kTitle).toString() : state->value(kNameKey);
}

} // namespace SavedTabs
