#pragma once

#include <QChar>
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

inline ushort WildcardPattern::lowerUnit(ushort c) {
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + 0x20 : c;
    return QChar::toLower(c);
}

template <typename Unit>
inline bool WildcardPattern::matchUnits(const Unit* p, int pSize, const Unit* t, int tSize,
                                        bool caseSensitive) {
    int pi = 0;
    int ti = 0;
    int restartPattern = -1; // pattern position after the last "*"
    int restartText = -1;
    for (;;) {
        if (ti == tSize) {
            const int rest = pSize - pi;
            return rest == 0 || (rest == 1 && p[pi] == '*');
        }
        if (pi < pSize && p[pi] == '*') {
            if (pi == pSize - 1)
                return true;
            restartPattern = ++pi;
            restartText = ti;
            continue;
        }
        if (pi < pSize) {
            const ushort pc = p[pi];
            const ushort tc = t[ti];
            bool same;
            if (pc == '?')
                same = tc != '.';
            else if (caseSensitive)
                same = pc == tc;
            else
                same = pc == tc || lowerUnit(pc) == lowerUnit(tc);
            if (same) {
                ++pi;
                ++ti;
                continue;
            }
        }
        if (restartPattern < 0)
            return false;
        ti = ++restartText;
        pi = restartPattern;
    }
}

inline bool WildcardPattern::match(const QString& pattern, const QString& text, bool caseSensitive) {
    return matchUnits(reinterpret_cast<const ushort*>(pattern.constData()), pattern.size(),
                      reinterpret_cast<const ushort*>(text.constData()), text.size(), caseSensitive);
}

inline bool WildcardPattern::matchAscii(const uchar* pattern, int patternSize, const uchar* text,
                                        int textSize, bool caseSensitive) {
    return matchUnits(pattern, patternSize, text, textSize, caseSensitive);
}
