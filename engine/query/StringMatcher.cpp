#include "engine/query/StringMatcher.h"

#include "engine/common/WinUtils.h"

#include <cstring>
#include <string_view>

namespace {

constexpr bool isAsciiUpper(uchar c) {
    return c >= 'A' && c <= 'Z';
}

struct AsciiFold {
    uchar map[256];
    constexpr AsciiFold() : map() {
        for (int c = 0; c < 256; ++c)
            map[c] = static_cast<uchar>(isAsciiUpper(static_cast<uchar>(c)) ? c + 0x20 : c);
    }
};
constexpr AsciiFold kFold;

bool isAscii(const char* data, int size) {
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

bool isAsciiText(const QString& s) {
    for (QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// `needle` is already lower-cased; ASCII letters of the text fold to lower case.
bool containsFolded(const uchar* text, int size, const QByteArray& needle) {
    const int m = needle.size();
    const uchar* n = reinterpret_cast<const uchar*>(needle.constData());
    const uchar first = n[0];
    for (int i = 0, last = size - m; i <= last; ++i) {
        if (kFold.map[text[i]] != first)
            continue;
        int k = 1;
        while (k < m && kFold.map[text[i + k]] == n[k])
            ++k;
        if (k == m)
            return true;
    }
    return false;
}

ushort lowerUnit(ushort c) {
    if (c < 0x80)
        return isAsciiUpper(static_cast<uchar>(c)) ? c + 0x20 : c;
    return QChar::toLower(c);
}

// Over UTF-16 units, or over bytes of an ASCII pattern and an ASCII text, where it is the same.
template <typename Unit>
bool wildcardMatchUnits(const Unit* p, int pSize, const Unit* t, int tSize, bool caseSensitive) {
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

bool isAsciiWordByte(uchar c) {
    return c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whole-word occurrences of an ASCII term in an ASCII text, advancing past each occurrence whether
// it counted or not, as the UTF-16 scan does.
bool containsWord(const uchar* text, int size, const QByteArray& needle, bool caseSensitive) {
    const int m = needle.size();
    const uchar* n = reinterpret_cast<const uchar*>(needle.constData());
    int i = 0;
    while (i <= size - m) {
        int k = 0;
        if (caseSensitive)
            while (k < m && text[i + k] == n[k])
                ++k;
        else
            while (k < m && kFold.map[text[i + k]] == n[k])
                ++k;
        if (k < m) {
            ++i;
            continue;
        }
        if ((i == 0 || !isAsciiWordByte(text[i - 1])) && (i + m == size || !isAsciiWordByte(text[i + m])))
            return true;
        i += m;
    }
    return false;
}

} // namespace

StringMatcher::StringMatcher(const QStringList& terms, const MatchOptions& options)
    : m_patterns(terms), m_mode(options.mode), m_caseSensitive(options.caseSensitive),
      m_wildcards(options.wildcards) {
    compile();
}

void StringMatcher::compile() {
    m_regExps.clear();
    m_wildcardPatterns.clear();
    m_kinds.clear();
    m_asciiTerms.clear();
    const Qt::CaseSensitivity cs = m_caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int i = 0; i < m_patterns.size(); ++i) {
        const QString& term = m_patterns[i];
        Kind kind = m_mode == 1 ? Kind::WholeWord : Kind::Substring;
        if (m_mode == 2) {
            m_regExps.append(QRegExp(term, cs, QRegExp::RegExp));
            kind = m_regExps.last().isValid() ? Kind::RegExp : Kind::Never;
        } else if (m_wildcards && (term.contains(QLatin1Char('?')) || term.contains(QLatin1Char('*')))) {
            m_wildcardPatterns.insert(i);
            kind = Kind::Wildcard;
        } else if (term.isEmpty()) {
            // Every position holds an empty occurrence; the scan would never advance.
            kind = Kind::Never;
        }
        m_kinds.append(kind);

        // An ASCII term against an ASCII text: byte comparison with ASCII folding is what the
        // UTF-16 comparison does, and the ASCII word characters are the letters, digits and "_".
        // A non-ASCII term may fold onto ASCII letters (U+212A KELVIN SIGN to "k"), so it never
        // takes the byte path.
        QByteArray ascii;
        if ((kind == Kind::Substring || kind == Kind::WholeWord || kind == Kind::Wildcard) &&
            isAsciiText(term)) {
            ascii = term.toLatin1();
            if (!m_caseSensitive)
                for (char& c : ascii)
                    c = static_cast<char>(kFold.map[static_cast<uchar>(c)]);
        }
        m_asciiTerms.append(ascii);
    }
}

bool StringMatcher::isWordCharacter(QChar c) {
    const ushort u = c.unicode();
    if (u == '_' || (u >= '0' && u <= '9'))
        return true;
    if (c.isLetter())
        return true;
    return u > 0x7F && c.category() == QChar::Number_DecimalDigit;
}

bool StringMatcher::wildcardMatch(const QString& pattern, const QString& text, bool caseSensitive) {
    return wildcardMatchUnits(reinterpret_cast<const ushort*>(pattern.constData()), pattern.size(),
                              reinterpret_cast<const ushort*>(text.constData()), text.size(), caseSensitive);
}

bool StringMatcher::testOccurrences(int i, const QString& text, MatchRanges* termRanges, int* count) const {
    const QString& term = m_patterns[i];
    const int n = term.size();
    const Qt::CaseSensitivity cs = m_caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const bool wholeWord = m_kinds[i] == Kind::WholeWord;
    const bool walkAll = termRanges || count;
    bool hit = false;
    for (int p = text.indexOf(term, 0, cs); p >= 0; p = text.indexOf(term, p + n, cs)) {
        if (wholeWord) {
            if (p > 0 && isWordCharacter(text[p - 1]))
                continue;
            if (p + n < text.size() && isWordCharacter(text[p + n]))
                continue;
        }
        hit = true;
        if (!walkAll)
            break;
        if (termRanges)
            termRanges->append(MatchRange(p, n));
        if (count)
            ++*count;
    }
    return hit;
}

bool StringMatcher::testRegExp(int i, const QString& text, MatchRanges* termRanges, int* count) {
    QRegExp& re = m_regExps[i];
    int p = re.indexIn(text, 0);
    if (p < 0)
        return false;
    if (termRanges || count) {
        while (p >= 0 && re.matchedLength() > 0) {
            const int length = re.matchedLength();
            if (termRanges)
                termRanges->append(MatchRange(p, length));
            if (count)
                ++*count;
            p = re.indexIn(text, p + length);
        }
    }
    return true;
}

bool StringMatcher::testTerm(int i, const QString& text, MatchRanges* termRanges, int* count) {
    switch (m_kinds[i]) {
    case Kind::Never:
        return false;
    case Kind::Wildcard:
        return wildcardMatch(m_patterns[i], text, m_caseSensitive);
    case Kind::RegExp:
        return testRegExp(i, text, termRanges, count);
    case Kind::Substring:
    case Kind::WholeWord:
        return testOccurrences(i, text, termRanges, count);
    }
    return false;
}

std::uint32_t StringMatcher::match(const QString& text, std::uint32_t mask, MatchRanges* ranges, int* count) {
    std::uint32_t hits = 0;
    MatchRanges termRanges;
    for (int i = 0; i < m_patterns.size(); ++i) {
        if (!ranges && !WinUtils::testBit(mask, i))
            continue;
        termRanges.clear();
        const bool hit = testTerm(i, text, ranges ? &termRanges : nullptr, count);
        if (ranges && !termRanges.isEmpty())
            ranges->append(termRanges);
        hits = WinUtils::setBit(hits, i, hit);
    }
    return hits;
}

std::uint32_t StringMatcher::matchUtf8(const char* data, int size, std::uint32_t mask) {
    if (!isAscii(data, size)) {
        m_decoded = QString::fromUtf8(data, size);
        return match(m_decoded, mask);
    }
    const uchar* bytes = reinterpret_cast<const uchar*>(data);
    std::uint32_t hits = 0;
    bool decoded = false;
    for (int i = 0; i < m_patterns.size(); ++i) {
        if (!WinUtils::testBit(mask, i))
            continue;
        const QByteArray& ascii = m_asciiTerms[i];
        bool hit;
        if (!ascii.isEmpty()) {
            switch (m_kinds[i]) {
            case Kind::WholeWord:
                hit = containsWord(bytes, size, ascii, m_caseSensitive);
                break;
            case Kind::Wildcard:
                hit = wildcardMatchUnits(reinterpret_cast<const uchar*>(ascii.constData()), ascii.size(),
                                         bytes, size, m_caseSensitive);
                break;
            default:
                if (m_caseSensitive)
                    hit = std::string_view(data, size)
                              .find(std::string_view(ascii.constData(), ascii.size())) !=
                          std::string_view::npos;
                else
                    hit = containsFolded(bytes, size, ascii);
                break;
            }
        } else {
            if (!decoded) {
                m_decoded.resize(size); // keeps the buffer's capacity when it is not shared
                QChar* out = m_decoded.data();
                for (int k = 0; k < size; ++k)
                    out[k] = QChar(static_cast<ushort>(bytes[k]));
                decoded = true;
            }
            hit = testTerm(i, m_decoded, nullptr, nullptr);
        }
        hits = WinUtils::setBit(hits, i, hit);
    }
    return hits;
}
