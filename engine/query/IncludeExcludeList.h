#pragma once

#include <QString>
#include <QStringList>

// The one-line form of an include list and an exclude list (folders of the search form, names and
// contents of the list dialogs): items separated by ";", an exclude item marked by a leading "!",
// double quotes around an item that holds ";" or begins with "!". Inside the line a double quote
// that belongs to an item is written as backslash and quote; backslashes right before a quote are
// doubled, so that an item ending in a backslash keeps its closing quote. Joining always lists the
// include items first, and splitting a joined line gives back both lists.

// Fills `includes` and `excludes` (both replaced) from `line`. Empty items are dropped; items are
// not trimmed.
void splitIncludeExclude(const QString& line, QStringList& includes, QStringList& excludes);

QString joinIncludeExclude(const QStringList& includes, const QStringList& excludes);
