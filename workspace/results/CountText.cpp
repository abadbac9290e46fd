#include "workspace/results/CountText.h"

#include <QLocale>

namespace CountText {

QString grouped(QString translated, qint64 n) {
    const QString plain = QString::number(n);
    const QString written = QLocale().toString(n);
    if (written == plain)
        return translated;
    // A whole run of digits, not the number of a placeholder ("%12"): counts that differ from
    // their grouped form have four digits or more, which no placeholder has.
    for (int at = translated.indexOf(plain); at >= 0; at = translated.indexOf(plain, at + 1)) {
        const int end = at + plain.size();
        const bool runStarts = at == 0 || !translated.at(at - 1).isDigit();
        const bool runEnds = end == translated.size() || !translated.at(end).isDigit();
        if (runStarts && runEnds) {
            translated.replace(at, plain.size(), written);
            at += written.size() - 1;
        }
    }
    return translated;
}

} // namespace CountText
