#pragma once

#include "workspace/pages/FormState.h"
#include "workspace/pages/InstantSearch.h"

#include <QString>
#include <functional>
#include <optional>

class QTabWidget;
class QXmlStreamReader;
class QXmlStreamWriter;
class TabPage;

// The saved tabs file "tabs.xml" in the data folder: the search form's values of the open search
// pages (their results are not saved), written when the main window closes and read at the next
// start. The root element "tabs" carries "current_tab" and "version"; each page writes and reads
// its own "tab" element (TabPage::saveState, TabPage::loadState) with writeTab and readTab: one
// empty child element per form value, named by the widget, its text in the attribute "value", and
// the page's title in the tab's own attribute "title" (files without it title the tab by its name
// query, as earlier versions did; they ignore the attribute). A page whose search came from the
// instant search bar also keeps that search in the tab's attributes "instant_name",
// "instant_format" (0 to 3) and "instant_case_sensitive" ("1" or "0"); files without them, and
// earlier versions, read the tab without it.
//
// Fixed-item choices (formats, scope, size unit) are written as their English item texts, so a
// file stays right across a language change; files that hold the texts of the language they were
// written in are still read. GUI thread only.
namespace SavedTabs {

// "tabs.xml" in `dataFolder`.
QString fileName(const QString& dataFolder);

// Writes the pages of `tabs` (every page with the SaveAllTabs setting, else only the current
// one) and the current tab's index. The folder of `fileName` is created when it is missing (that
// last level only). The file is replaced only once the new one is complete, so a failure keeps
// the earlier file. False when it cannot be written.
bool saveTabs(const QString& fileName, const QTabWidget* tabs);

// Reads the file: `addTab` makes a new page (and shows it in `tabs`) for each "tab" element, and
// the page reads the element; then the saved current tab becomes current. When no tab was read (no
// file, not a "tabs" document, no "tab" element), `addTab` is called once for an empty page. A
// reading error ends the reading with the tabs read so far. Returns whether the file could be
// opened.
// With `emptyPageWhenNone` false no empty page is added when the file holds none (a start that
// opens a page of its own).
bool loadTabs(const QString& fileName, QTabWidget* tabs, const std::function<TabPage*()>& addTab,
              bool emptyPageWhenNone = true);

// One "tab" element. Control characters that XML cannot hold are left out of the values.
void writeTab(QXmlStreamWriter& writer, const FormState& state, const QString& title,
              const std::optional<InstantSearch>& instant = std::nullopt);
// Reads the "tab" element the reader stands on, up to its end, the end of the input or the first
// error: a later element of the same name replaces an earlier one, a missing "value" reads as
// empty. `state` always holds a "fileNameComboBox" entry afterwards (empty when the file has
// none); `title` is the saved title, or that entry's value in a file without titles; `instant` is
// the saved instant search, none when the tab has no "instant_name" (a format that is not 0 to 3
// reads as 0).
void readTab(QXmlStreamReader& reader, FormState* state, QString* title,
             std::optional<InstantSearch>* instant = nullptr);

} // namespace SavedTabs
