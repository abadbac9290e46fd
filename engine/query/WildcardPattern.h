#pragma once

#include <QString>

// Whole-text matching of a wildcard pattern: "*" is any run of characters, "?" any one character
// but ".", every other character itself (ignoring case unless `caseSensitive`, by lower-casing
// both sides).
class WildcardPattern {
public:
    static bool match(const QString& pattern, const QString& text, bool caseSensitive);
    // The same over the bytes of an ASCII pattern and an ASCII text, where it answers alike.
    static bool matchAscii(const uchar* pattern, int patternSize, const uchar* text, int textSize,
                           bool caseSensitive);

private:
    template <typename Unit>
    static bool matchUnits(const Unit* p, int pSize, const Unit* t, int tSize, bool caseSensitive);
    static ushort lowerUnit(ushort c);
};
