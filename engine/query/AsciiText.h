#pragma once

#include <QByteArray>
#include <QString>
#include <cstring>

// Byte-level tests of ASCII texts, for terms that answer on a name's bytes exactly as on its
// UTF-16 units: ASCII case folding (A-Z to a-z, nothing else), the ASCII word characters, and
// the substring and whole-word searches built on them. The tests a name search makes per name are
// inline.
class AsciiText {
public:
    // `c` with A-Z lowered; every other byte unchanged.
    static uchar fold(uchar c);
    static bool isAscii(const char* data, int size);
    static bool isAscii(const QString& text);
    // A letter, a digit or "_".
    static bool isWordByte(uchar c) {
        return c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    // Whether `needle` (already lower-cased) occurs in `text` with its ASCII letters folded.
    static bool containsFolded(const uchar* text, int size, const QByteArray& needle);
    // Whether `needle` occurs as a whole word (no word byte on either side), advancing past each
    // occurrence whether it counted or not, as the UTF-16 scan does. `needle` is lower-cased
    // unless `caseSensitive`.
    static bool containsWord(const uchar* text, int size, const QByteArray& needle, bool caseSensitive);
    // Whether `lowered` holds an ASCII character that some other UTF-16 unit equals once
    // case-folded or lower-cased (the Kelvin sign folds to "k", the long s to "s", the dotted
    // capital I lowers to "i"): a case-insensitive hit of such a term may lie on other bytes of a
    // UTF-8 text.
    static bool holdsFoldTarget(const QByteArray& lowered);

private:
    struct FoldMap {
        uchar map[256];
        constexpr FoldMap() : map() {
            for (int c = 0; c < 256; ++c)
                map[c] = static_cast<uchar>(c >= 'A' && c <= 'Z' ? c + 0x20 : c);
        }
    };
};

inline uchar AsciiText::fold(uchar c) {
    static constexpr FoldMap kMap;
    return kMap.map[c];
}

inline bool AsciiText::isAscii(const char* data, int size) {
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

inline bool AsciiText::containsFolded(const uchar* text, int size, const QByteArray& needle) {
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

inline bool AsciiText::containsWord(const uchar* text, int size, const QByteArray& needle,
                                    bool caseSensitive) {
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
