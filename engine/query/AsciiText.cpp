#include "engine/query/AsciiText.h"

#include <QChar>
#include <cstring>

bool AsciiText::isAscii(const char* data, int size) {
    int i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, sizeof word);
        if (word & 0x8080808080808080ull)
            return false;
    }
    for (; i < size; ++i)
        if (static_cast<uchar>(data[i]) & 0x80)
            return false;
    return true;
}

bool AsciiText::isAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

bool AsciiText::containsFolded(const uchar* text, int size, const QByteArray& needle) {
    const int m = needle.size();
    const uchar* n = reinterpret_cast<const uchar*>(needle.constData());
    const uchar first = n[0];
    for (int i = 0, last = size - m; i <= last; ++i) {
        if (fold(text[i]) != first)
            continue;
        int k = 1;
        while (k < m && fold(text[i + k]) == n[k])
            ++k;
        if (k == m)
            return true;
    }
    return false;
}

bool AsciiText::containsWord(const uchar* text, int size, const QByteArray& needle, bool caseSensitive) {
    const int m = needle.size();
    const uchar* n = reinterpret_cast<const uchar*>(needle.constData());
    int i = 0;
    while (i <= size - m) {
        int k = 0;
        if (caseSensitive)
            while (k < m && text[i + k] == n[k])
                ++k;
        else
            while (k < m && fold(text[i + k]) == n[k])
                ++k;
        if (k < m) {
            ++i;
            continue;
        }
        if ((i == 0 || !isWordByte(text[i - 1])) && (i + m == size || !isWordByte(text[i + m])))
            return true;
        i += m;
    }
    return false;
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
        if (u < 0x80 && (targets.ascii[u] || targets.ascii[fold(u)]))
            return true;
    }
    return false;
}
