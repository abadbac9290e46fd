#pragma once

// Finds the texts a window shows cut: each visible label, button, check box, combo box item,
// group box title, header section, tab and list entry is measured in its widget's font against
// the room its widget gives it, as the style lays it out. A text that was elided on purpose is
// set elided (its widget shows the shorter text), so it is measured as shown.

#include <QString>
#include <QStringList>

class QWidget;

namespace cuttexts {

// One line per cut text: the widget's class and object name, the text, and the pixels it needs
// against the pixels it has. Empty when every text shows whole.
QStringList find(QWidget* root);

} // namespace cuttexts
