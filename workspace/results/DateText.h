#pragma once

#include <QDateTime>
#include <QString>

// A file time as the result table's date columns show it and the CSV export writes it: the
// system's short date and time, which fits its column. The C locale's short format spells the
// month and adds seconds; there it is the ISO form without seconds.
namespace DateText {

// Empty for an invalid time.
QString text(const QDateTime& time);

} // namespace DateText
