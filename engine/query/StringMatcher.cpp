#include "engine/query/StringMatcher.h"

#include "engine/common/WinUtils.h"
#include "engine/query/RegExpTranslator.h"
#include "platform/ByteNameCodec.h"

#include <QStringView>

#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The most heap, in KiB, that PCRE2's interpreter may take for one bounded match.
constexpr int kHeapLimitKiB = 64 * 1024;

// The simple case folding of every UTF-16 unit, as QString's case-insensitive search applies it
// to units that are not part of a surrogate pair, and for each folded value the units folding to
// it. Built once, shared read-only by every thread.
struct FoldTables {
    ushort fold[0x10000];
    int classStart[0x10001]; // units folding to f: members[classStart[f] .. classStart[f + 1])
    ushort members[0x10000];
    FoldTables() {
        std::memset(classStart, 0, sizeof classStart);
        for (uint u = 0; u < 0x10000; ++u) {
            fold[u] = static_cast<ushort>(QChar::toCaseFolded(u));
            ++classStart[fold[u] + 1];
        }
        for (int f = 0; f < 0x10000; ++f)
            classStart[f + 1] += classStart[f];
        std::vector<int> next(classStart, classStart + 0x10000);
        for (uint u = 0; u < 0x10000; ++u)
            members[next[fold[u]]++] = static_cast<ushort>(u);
    }
};

const FoldTables& foldTables() {
    static const std::unique_ptr<FoldTables> tables(new FoldTables);
    return *tables;
}

// How rare a unit is in ordinary text; the rarest unit of a term anchors its search.
int rarity(ushort u) {
    static const char kByFrequency[] = " etaoinshrdlcumwfgypbvkjxqz";
    if (u >= 0x80)
        return 40;
    const char c = static_cast<char>(u >= 'A' && u <= 'Z' ? u + 0x20 : u);
    if (const char* at = std::strchr(kByFrequency, c); at && c)
        return int(at - kByFrequency);
    return 30;
}

// First position in [from, end) whose unit is one of `candidates` (1 to 4 of them), or -1.
int findAny(const ushort* s, int from, int end, const ushort* candidates, int count) {
    int i = from;
#if defined(__SSE2__)
    const __m128i c0 = _mm_set1_epi16(static_cast<short>(candidates[0]));
    const __m128i c1 = _mm_set1_epi16(static_cast<short>(candidates[count > 1 ? 1 : 0]));
    const __m128i c2 = _mm_set1_epi16(static_cast<short>(candidates[count > 2 ? 2 : 0]));
    const __m128i c3 = _mm_set1_epi16(static_cast<short>(candidates[count > 3 ? 3 : 0]));
    for (; i + 8 <= end; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i eq = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, c0), _mm_cmpeq_epi16(v, c1)),
                                        _mm_or_si128(_mm_cmpeq_epi16(v, c2), _mm_cmpeq_epi16(v, c3)));
        const int bits = _mm_movemask_epi8(eq);
        if (bits)
            return i + __builtin_ctz(static_cast<unsigned>(bits)) / 2;
    }
#endif
    for (; i < end; ++i) {
        const ushort u = s[i];
        for (int k = 0; k < count; ++k)
            if (u == candidates[k])
                return i;
    }
    return -1;
}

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

// The ASCII characters that some other UTF-16 unit equals once case-folded or lower-cased (the
// Kelvin sign folds to "k", the long s to "s", the dotted capital I lowers to "i"): a hit of a
// case-insensitive ASCII term holding one of them may lie on other bytes of a UTF-8 text.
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

bool holdsFoldTarget(const QByteArray& lowered) {
    static const FoldedOntoAscii targets;
    for (const char c : lowered) {
        const uchar u = static_cast<uchar>(c);
        if (u < 0x80 && (targets.ascii[u] || targets.ascii[kFold.map[u]]))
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

bool isAsciiAlnum(ushort c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Punctuation that stands for itself once escaped, in both syntaxes.
bool isEscapablePunctuation(ushort c) {
    return c < 0x80 && std::strchr("\\.*+?^$()[]{}|-/", static_cast<char>(c)) && c != 0;
}

bool isClassEscape(ushort c) {
    return c == 'd' || c == 'D' || c == 'w' || c == 'W' || c == 's' || c == 'S';
}

// Two ends of a class range of one kind (digits, lower-case or upper-case letters), in order.
bool isSimpleRange(ushort a, ushort b) {
    const auto kind = [](ushort c) {
        return c >= '0' && c <= '9' ? 1 : c >= 'a' && c <= 'z' ? 2 : c >= 'A' && c <= 'Z' ? 3 : 0;
    };
    return kind(a) != 0 && kind(a) == kind(b) && a <= b;
}

// Reads the class opening at p[i] == '[' into `out`; returns the position after its "]", or -1
// when the class is outside the subset both syntaxes read alike.
int copyClass(const QString& p, int i, QString& out) {
    const int n = p.size();
    out += QLatin1Char('[');
    ++i;
    if (i < n && p[i] == QLatin1Char('^'))
        out += p[i++];
    bool empty = true;
    while (i < n && p[i] != QLatin1Char(']')) {
        const ushort c = p[i].unicode();
        if (c == '\\') {
            if (i + 1 >= n)
                return -1;
            const ushort e = p[i + 1].unicode();
            if (e != 'd' && e != 'w' && e != 's' && !isEscapablePunctuation(e))
                return -1;
            out += p[i];
            out += p[i + 1];
            i += 2;
        } else if (isAsciiAlnum(c)) {
            if (i + 2 < n && p[i + 1] == QLatin1Char('-') && p[i + 2] != QLatin1Char(']')) {
                if (!isSimpleRange(c, p[i + 2].unicode()))
                    return -1;
                out += p.midRef(i, 3);
                i += 3;
            } else {
                out += p[i++];
            }
        } else if (c < 0x80 && c != 0 && std::strchr("_., ~!@#%&=';<>/", static_cast<char>(c))) {
            out += p[i++];
        } else {
            return -1;
        }
        empty = false;
    }
    if (i >= n || empty)
        return -1;
    out += QLatin1Char(']');
    return i + 1;
}

} // namespace

// A case-insensitive match at p means fold(text[p + k]) == fold(term[k]) for every k: a term unit
// outside surrogates folds to a unit outside surrogates, so no text unit of a pair can compare
// equal and the pairing QString considers never matters. A term holding surrogates is left to
// QString.
StringMatcher::Needle StringMatcher::makeNeedle(const QString& term, bool caseSensitive) {
    Needle needle;
    const FoldTables& tables = foldTables();
    const ushort* units = reinterpret_cast<const ushort*>(term.constData());
    for (int k = 0; k < term.size(); ++k) {
        if (!caseSensitive && QChar::isSurrogate(units[k]))
            return Needle();
        needle.units.append(caseSensitive ? units[k] : tables.fold[units[k]]);
    }
    int best = -1;
    for (int k = 0; k < needle.units.size(); ++k) {
        const ushort u = needle.units[k];
        const int variants = caseSensitive ? 1 : tables.classStart[u + 1] - tables.classStart[u];
        if (variants < 1 || variants > 4)
            continue;
        const int score = rarity(u) * 8 - variants;
        if (best < 0 || score > best) {
            best = score;
            needle.anchor = k;
            needle.candidateCount = variants;
            if (caseSensitive)
                needle.candidates[0] = u;
            else
                std::memcpy(needle.candidates, tables.members + tables.classStart[u],
                            variants * sizeof(ushort));
        }
    }
    if (best < 0)
        return Needle();
    return needle;
}

StringMatcher::StringMatcher(const QStringList& terms, const MatchOptions& options)
    : m_patterns(terms), m_mode(options.mode), m_caseSensitive(options.caseSensitive),
      m_wildcards(options.wildcards), m_bounded(options.boundedRegExp) {
    compile();
}

void StringMatcher::compile() {
    m_regExps.clear();
    m_boundedRegExps.clear();
    m_asciiRegExps.clear();
    m_useAsciiRegExp.clear();
    m_requiredLiterals.clear();
    m_wildcardPatterns.clear();
    m_kinds.clear();
    m_asciiTerms.clear();
    m_needles.clear();
    const Qt::CaseSensitivity cs = m_caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int i = 0; i < m_patterns.size(); ++i) {
        const QString& term = m_patterns[i];
        Kind kind = m_mode == 1 ? Kind::WholeWord : Kind::Substring;
        if (m_mode == 2) {
            m_regExps.append(QRegExp(term, cs, QRegExp::RegExp));
            kind = m_regExps.last().isValid() ? Kind::RegExp : Kind::Never;
            QRegularExpression bounded;
            if (m_bounded && kind == Kind::RegExp) {
                const QString pattern = RegExpTranslator::toPcre(term);
                if (pattern.isNull()) {
                    kind = Kind::Never;
                    if (m_error.isEmpty())
                        m_error = QStringLiteral("The regular expression \"%1\" cannot be searched in file "
                                                 "contents")
                                      .arg(term);
                } else {
                    // The match limit stays PCRE2's; the heap its interpreter may take is capped.
                    QRegularExpression::PatternOptions flags = QRegularExpression::DotMatchesEverythingOption;
                    if (!m_caseSensitive)
                        flags |= QRegularExpression::CaseInsensitiveOption;
                    bounded = QRegularExpression(
                        QStringLiteral("(*LIMIT_HEAP=%1)").arg(kHeapLimitKiB) + pattern, flags);
                    bounded.optimize();
                    if (!bounded.isValid()) {
                        kind = Kind::Never;
                        if (m_error.isEmpty())
                            m_error = QStringLiteral("The regular expression \"%1\" cannot be searched in "
                                                     "file contents: %2")
                                          .arg(term, bounded.errorString());
                    }
                }
            }
            m_boundedRegExps.append(bounded);
            QRegularExpression fast;
            QVector<RequiredLiteral> literals;
            if (kind == Kind::RegExp && !m_bounded) {
                const QString pattern = asciiRegExpPattern(term, m_caseSensitive, &literals);
                if (!pattern.isEmpty()) {
                    // "." of QRegExp matches any character, line ends included.
                    QRegularExpression::PatternOptions flags = QRegularExpression::DotMatchesEverythingOption;
                    if (!m_caseSensitive)
                        flags |= QRegularExpression::CaseInsensitiveOption;
                    fast = QRegularExpression(pattern, flags);
                    fast.optimize();
                    if (!fast.isValid())
                        fast = QRegularExpression();
                }
            }
            m_useAsciiRegExp.append(!fast.pattern().isEmpty());
            m_asciiRegExps.append(fast);
            m_requiredLiterals.append(literals);
        } else if (m_wildcards && (term.contains(QLatin1Char('?')) || term.contains(QLatin1Char('*')))) {
            m_wildcardPatterns.insert(i);
            kind = Kind::Wildcard;
        } else if (term.isEmpty()) {
            // Every position holds an empty occurrence; the scan would never advance.
            kind = Kind::Never;
        }
        m_kinds.append(kind);
        if (m_mode != 2) {
            m_boundedRegExps.append(QRegularExpression());
            m_useAsciiRegExp.append(false);
            m_asciiRegExps.append(QRegularExpression());
            m_requiredLiterals.append(QVector<RequiredLiteral>());
        }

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

        Needle needle;
        if (kind == Kind::Substring || kind == Kind::WholeWord)
            needle = makeNeedle(term, m_caseSensitive);
        m_needles.append(needle);
    }
}

QString StringMatcher::asciiRegExpPattern(const QString& p, bool caseSensitive,
                                          QVector<RequiredLiteral>* literals) {
    QString out;
    // Per open group, the outermost level included: whether it holds a quantifier, and whether
    // its current alternative holds anything yet.
    std::vector<bool> quantified{false};
    std::vector<bool> filled{false};
    bool canQuantify = false;    // the last token is an atom
    bool atomQuantified = false; // ... a group that holds a quantifier
    // The run of top-level literals being read; open while the last token extends it.
    RequiredLiteral run;
    bool runOpen = false;
    bool topLevelAlternation = false;
    QVector<RequiredLiteral> runs;
    const auto endRun = [&]() {
        if (runOpen && !run.bytes.isEmpty())
            runs.append(run);
        run = RequiredLiteral();
        runOpen = false;
    };
    const auto atom = [&](bool innerQuantifier) {
        canQuantify = true;
        atomQuantified = innerQuantifier;
        filled.back() = true;
        endRun();
    };
    const auto literal = [&](ushort c, int at) {
        canQuantify = true;
        atomQuantified = false;
        filled.back() = true;
        if (quantified.size() != 1)
            return;
        if (!runOpen) {
            run = RequiredLiteral();
            run.atStart = at == 1 && p[0] == QLatin1Char('^');
            runOpen = true;
        }
        run.bytes.append(static_cast<char>(caseSensitive ? c : kFold.map[c]));
    };
    const auto quantifier = [&]() {
        if (!canQuantify || atomQuantified)
            return false;
        quantified.back() = true;
        canQuantify = false;
        if (runOpen) { // the quantified atom is the run's last literal: it may repeat or vanish
            run.bytes.chop(1);
            endRun();
        }
        return true;
    };
    const int n = p.size();
    for (int i = 0; i < n; ++i) {
        const ushort c = p[i].unicode();
        if (c < 0x20 || c >= 0x7F)
            return QString();
        switch (c) {
        case '\\': {
            if (i + 1 >= n)
                return QString();
            const ushort e = p[i + 1].unicode();
            out += QLatin1Char('\\');
            out += QChar(e);
            if (isClassEscape(e))
                atom(false);
            else if (isEscapablePunctuation(e))
                literal(e, i);
            else
                return QString();
            ++i;
            break;
        }
        case '[': {
            const int next = copyClass(p, i, out);
            if (next < 0)
                return QString();
            i = next - 1;
            atom(false);
            break;
        }
        case '(':
            if (i + 1 < n && p[i + 1] == QLatin1Char('?')) {
                if (i + 2 >= n || p[i + 2] != QLatin1Char(':'))
                    return QString();
                out += QLatin1String("(?:");
                i += 2;
            } else {
                out += QLatin1Char('(');
            }
            endRun();
            quantified.push_back(false);
            filled.push_back(false);
            canQuantify = false;
            break;
        case ')': {
            if (quantified.size() < 2 || !filled.back())
                return QString();
            const bool inner = quantified.back();
            quantified.pop_back();
            filled.pop_back();
            if (inner)
                quantified.back() = true;
            out += QLatin1Char(')');
            atom(inner);
            break;
        }
        case '|':
            if (!filled.back())
                return QString();
            if (quantified.size() == 1)
                topLevelAlternation = true;
            filled.back() = false;
            canQuantify = false;
            endRun();
            out += QLatin1Char('|');
            break;
        case '*':
        case '+':
        case '?':
            if (!quantifier())
                return QString();
            out += QChar(c);
            break;
        case '{': {
            const int close = p.indexOf(QLatin1Char('}'), i);
            if (close < 0)
                return QString();
            const QStringRef body = p.midRef(i + 1, close - i - 1);
            const int comma = body.indexOf(QLatin1Char(','));
            const auto number = [](const QStringRef& digits, bool* ok) {
                *ok = !digits.isEmpty() && digits.size() <= 2;
                for (QChar d : digits)
                    *ok = *ok && d >= QLatin1Char('0') && d <= QLatin1Char('9');
                return *ok ? digits.toInt() : 0;
            };
            bool ok = false;
            const int from = number(comma < 0 ? body : body.left(comma), &ok);
            if (!ok)
                return QString();
            if (comma >= 0 && comma + 1 < body.size()) {
                const int to = number(body.mid(comma + 1), &ok);
                if (!ok || to < from)
                    return QString();
            }
            if (!quantifier())
                return QString();
            out += p.midRef(i, close - i + 1);
            i = close;
            break;
        }
        case '^':
            out += QLatin1Char('^');
            filled.back() = true;
            canQuantify = false;
            endRun();
            break;
        case '$':
            // PCRE's "$" also holds before a final line end; QRegExp's only at the very end.
            out += QLatin1String("\\z");
            filled.back() = true;
            canQuantify = false;
            if (runOpen && i == n - 1)
                run.atEnd = true;
            endRun();
            break;
        case ']':
        case '}':
            return QString();
        case '.':
            out += QLatin1Char('.');
            atom(false);
            break;
        default:
            out += QChar(c);
            literal(c, i);
            break;
        }
    }
    endRun();
    if (quantified.size() != 1 || !filled.back())
        return QString();
    if (literals)
        *literals = topLevelAlternation ? QVector<RequiredLiteral>() : runs;
    return out;
}

bool StringMatcher::holdsRequiredLiterals(int i, const uchar* text, int size) const {
    for (const RequiredLiteral& literal : m_requiredLiterals[i]) {
        const int m = literal.bytes.size();
        const uchar* needle = reinterpret_cast<const uchar*>(literal.bytes.constData());
        if (m > size)
            return false;
        const auto sameAt = [&](int at) {
            for (int k = 0; k < m; ++k)
                if ((m_caseSensitive ? text[at + k] : kFold.map[text[at + k]]) != needle[k])
                    return false;
            return true;
        };
        if (literal.atStart || literal.atEnd) {
            if ((literal.atStart && !sameAt(0)) || (literal.atEnd && !sameAt(size - m)))
                return false;
        } else if (m_caseSensitive ? std::string_view(reinterpret_cast<const char*>(text), size)
                                             .find(std::string_view(literal.bytes.constData(), m)) ==
                                         std::string_view::npos
                                   : !containsFolded(text, size, literal.bytes)) {
            return false;
        }
    }
    return true;
}

bool StringMatcher::hitLiterals(int i, QVector<RequiredLiteral>* literals, bool* anyText) const {
    literals->clear();
    *anyText = false;
    const QByteArray& ascii = m_asciiTerms[i];
    switch (m_kinds[i]) {
    case Kind::Never:
        return false;
    case Kind::RegExp:
        // The ASCII rewrite answers for ASCII names alone; QRegExp judges the others.
        if (m_useAsciiRegExp[i])
            *literals = m_requiredLiterals[i];
        return !literals->isEmpty();
    case Kind::Substring:
    case Kind::WholeWord:
        if (ascii.isEmpty())
            return false;
        literals->append(RequiredLiteral{ascii, false, false});
        break;
    case Kind::Wildcard: {
        if (ascii.isEmpty())
            return false;
        // The runs between the wildcards; a pattern that opens (closes) with one pins its first
        // (last) run to the name's start (end).
        RequiredLiteral run;
        run.atStart = true;
        for (int k = 0; k <= ascii.size(); ++k) {
            const char c = k < ascii.size() ? ascii[k] : '*';
            if (c != '*' && c != '?') {
                run.bytes.append(c);
                continue;
            }
            if (!run.bytes.isEmpty()) {
                run.atEnd = k == ascii.size();
                literals->append(run);
            }
            run = RequiredLiteral();
        }
        break;
    }
    }
    // A Unicode hit of an ASCII term is an ASCII hit, unless a letter of it has other units
    // folding onto it.
    *anyText = m_caseSensitive || !holdsFoldTarget(ascii);
    return !literals->isEmpty();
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

int StringMatcher::indexOf(int i, const ushort* text, int size, int from) const {
    const Needle& needle = m_needles[i];
    const int n = m_patterns[i].size();
    if (needle.candidateCount == 0)
        return QStringView(reinterpret_cast<const QChar*>(text), size)
            .indexOf(m_patterns[i], from, m_caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    const ushort* units = needle.units.constData();
    const ushort* fold = foldTables().fold;
    const int anchorEnd = size - n + needle.anchor + 1;
    for (int a = from + needle.anchor; a < anchorEnd; ++a) {
        a = findAny(text, a, anchorEnd, needle.candidates, needle.candidateCount);
        if (a < 0)
            return -1;
        const ushort* at = text + (a - needle.anchor);
        int k = 0;
        if (m_caseSensitive)
            while (k < n && at[k] == units[k])
                ++k;
        else
            while (k < n && fold[at[k]] == units[k])
                ++k;
        if (k == n)
            return a - needle.anchor;
    }
    return -1;
}

bool StringMatcher::testOccurrences(int i, const ushort* text, int size, MatchRanges* termRanges,
                                    int* count) const {
    const int n = m_patterns[i].size();
    const bool wholeWord = m_kinds[i] == Kind::WholeWord;
    const bool walkAll = termRanges || count;
    bool hit = false;
    for (int p = indexOf(i, text, size, 0); p >= 0; p = indexOf(i, text, size, p + n)) {
        if (wholeWord) {
            if (p > 0 && isWordCharacter(QChar(text[p - 1])))
                continue;
            if (p + n < size && isWordCharacter(QChar(text[p + n])))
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

bool StringMatcher::testBoundedRegExp(int i, const QString& text, MatchRanges* termRanges, int* count) {
    const QRegularExpression& re = m_boundedRegExps[i];
    const bool walk = termRanges || count;
    bool hit = false;
    for (int from = 0, hits = 0;; ++hits) {
        // A long text may hold very many hits: the walk looks at the cancel flag now and then.
        if (hits % 256 == 255 && m_canceled && m_canceled->load(std::memory_order_relaxed))
            return hit;
        const QRegularExpressionMatch m = re.match(text, from, QRegularExpression::NormalMatch,
                                                   QRegularExpression::DontCheckSubjectStringMatchOption);
        if (!m.isValid()) { // stopped at a limit: nothing is known of the rest of the text
            ++m_limitHits;
            return hit;
        }
        if (!m.hasMatch())
            return hit;
        hit = true;
        const int length = m.capturedLength();
        if (!walk || length == 0)
            return true;
        if (termRanges)
            termRanges->append(MatchRange(m.capturedStart(), length));
        if (count)
            ++*count;
        from = m.capturedEnd();
    }
}

bool StringMatcher::testTerm(int i, const QString& text, MatchRanges* termRanges, int* count) {
    switch (m_kinds[i]) {
    case Kind::Never:
        return false;
    case Kind::Wildcard:
        return wildcardMatch(m_patterns[i], text, m_caseSensitive);
    case Kind::RegExp:
        if (m_bounded)
            return testBoundedRegExp(i, text, termRanges, count);
        return testRegExp(i, text, termRanges, count);
    case Kind::Substring:
    case Kind::WholeWord:
        return testOccurrences(i, reinterpret_cast<const ushort*>(text.constData()), text.size(), termRanges,
                               count);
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
        // Names are bytes: decoded as the program decodes them, every byte kept.
        m_decoded.resize(size); // keeps the buffer's capacity when it is not shared
        m_decoded.resize(platform::ByteNameCodec::decode(data, size, m_decoded.data()));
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
        } else if (m_useAsciiRegExp[i] && !holdsRequiredLiterals(i, bytes, size)) {
            hit = false;
        } else {
            const bool fast = m_useAsciiRegExp[i];
            if (!decoded) {
                m_decoded.resize(size); // keeps the buffer's capacity when it is not shared
                QChar* out = m_decoded.data();
                for (int k = 0; k < size; ++k)
                    out[k] = QChar(static_cast<ushort>(bytes[k]));
                decoded = true;
            }
            if (fast) {
                const QRegularExpressionMatch m =
                    m_asciiRegExps[i].match(m_decoded, 0, QRegularExpression::NormalMatch,
                                            QRegularExpression::DontCheckSubjectStringMatchOption);
                // Past its match limit PCRE2 knows nothing: the exact matcher answers.
                hit = m.isValid() ? m.hasMatch() : testTerm(i, m_decoded, nullptr, nullptr);
            } else {
                hit = testTerm(i, m_decoded, nullptr, nullptr);
            }
        }
        hits = WinUtils::setBit(hits, i, hit);
    }
    return hits;
}

bool StringMatcher::matchesAcrossLines() const {
    for (int i = 0; i < m_patterns.size(); ++i) {
        if (m_kinds[i] != Kind::Never && m_kinds[i] != Kind::Substring && m_kinds[i] != Kind::WholeWord)
            return false;
        if (m_patterns[i].contains(QLatin1Char('\n')) || m_patterns[i].contains(QLatin1Char('\r')))
            return false;
    }
    return true;
}

std::uint32_t StringMatcher::matchUnits(const QChar* data, int size, std::uint32_t mask, int* count) {
    std::uint32_t hits = 0;
    const ushort* units = reinterpret_cast<const ushort*>(data);
    for (int i = 0; i < m_patterns.size(); ++i) {
        if (!WinUtils::testBit(mask, i))
            continue;
        bool hit = false;
        switch (m_kinds[i]) {
        case Kind::Substring:
        case Kind::WholeWord:
            hit = testOccurrences(i, units, size, nullptr, count);
            break;
        case Kind::Never:
            break;
        default: // not a term of a text of many lines
            hit = testTerm(i, QString(data, size), nullptr, count);
            break;
        }
        hits = WinUtils::setBit(hits, i, hit);
    }
    return hits;
}
