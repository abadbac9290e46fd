/*
 * Tests whether a UTF-16 text is pure ASCII, and whether a lowered byte string holds an ASCII
 * character that some unit from 0x80 to 0xFFFF folds or lowers onto, a set built on first call.
 */
#include "engine/query/AsciiText.h"

#include <QChar>

bool AsciiText::isAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

bool AsciiText::holdsFoldTarget(const QByteArray& lowered) {
    // The ASCII characters that some unit above ASCII folds or lowers onto.
    struct FoldedOntoAscii {
        bool ascii[0x80] = {};
        FoldedOntoAscii() {
            for (uint u = 0x80; u < 0x10000; ++u) {
                for (const uint target : {QChar::toCaseFolded(u), QChar::toLower(u)}) {
                    if (target < 0x80)
                        ascii[target] = true;
                }
            }
        }
    };
    static const FoldedOntoAscii targets;
    for (const char c : lowered) {
        const uchar u = static_cast<uchar>(c);
        // Checking fold(u) as well also catches an A-Z byte.
        if (u < 0x80 && (targets.ascii[u] || targets.ascii[fold(u)]))
            return true;
    }
    return false;
}
