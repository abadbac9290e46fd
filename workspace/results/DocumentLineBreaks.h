#pragma once

#include <QChar>
#include <QString>
#include <algorithm>

// A text view that shows lines by their number (the Matches and File views) must keep each line
// in one block of its document. These characters would end a block, or break a line inside one,
// when the text is set: they are shown as blanks instead, which keeps every position in place.
inline bool breaksDocumentLine(QChar c) {
    switch (c.unicode()) {
    case '\r':
    case '\n':
    case QChar::LineSeparator:
    case QChar::ParagraphSeparator:
    case 0xfdd0: // the document's own frame marks
    case 0xfdd1:
        return true;
    default:
        return false;
    }
}

// Shows every line-breaking character of `text` from position `from` on as a blank.
inline void blankDocumentLineBreaks(QString* text, int from) {
    std::replace_if(text->begin() + from, text->end(), breaksDocumentLine, QChar(QLatin1Char(' ')));
}
