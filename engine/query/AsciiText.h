#pragma once

#include <QByteArray>
#include <QString>

// Byte-level tests of ASCII texts, for terms that answer on a name's bytes exactly as on its
// UTF-16 units: ASCII case folding (A-Z to a-z, nothing else), the ASCII word characters, and
// the substring and whole-word searches built on them.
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
