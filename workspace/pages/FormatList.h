#pragma once

#include <QList>
#include <QPair>
#include <QStringList>
#include <QTextCharFormat>

// The highlighting of a rich query field: pairs of (words, character format). Only the format of
// the first pair is drawn; the field finds the words itself (the operators "and", "or", "not").
using FormatList = QList<QPair<QStringList, QTextCharFormat>>;
