#pragma once

#include <QMap>
#include <QString>

// The values of the shared search form for one search page: widget object name -> value text,
// ordered by name (UTF-16 code units). Combo boxes keep their current text, check boxes "1" or
// "0", line edits their text and date edits the Julian day number in decimal. The names are those
// of the form's widgets and are stored in the saved tabs, so they must not change.
using FormState = QMap<QString, QString>;
