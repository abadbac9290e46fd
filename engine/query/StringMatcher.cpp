/*
 * Compiles each search term once into a kind and per-term side tables (PCRE2 forms, ASCII byte
 * forms, required literal runs, vector needles), then reports which terms hit a text as a bit
 * mask. compile() appends exactly one entry per term, in term order, to every per-term vector
 * except m_regExps, which is filled only in mode 2, so index i names the same term everywhere.
 * match() and matchUnits() dispatch by kind through testTerm() or testOccurrences(). matchUtf8()
 * answers ASCII names by byte search where that is exact and otherwise decodes into m_decoded.
 * Bounded regular expressions count their limit stops in m_limitHits and poll the cancel flag.
 */
#include "engine/query/StringMatcher.h"

#include "engine/common/WinUtils.h"
#include "engine/query/AsciiText.h"
#include "engine/query/RegExpTranslator.h"
#include "engine/query/WildcardPattern.h"
#include "platform/ByteNameCodec.h"

#include <string_view>

namespace {

// The most heap, in KiB, that PCRE2's interpreter may take for one bounded match.
constexpr int kHeapLimitKiB = 64 * 1024;

} // namespace

StringMatcher::StringMatcher(const QStringList& terms, const MatchOptions& options)
    : m_patterns(terms), m_mode(options.mode), m_caseSensitive(options.caseSensitive),
      m_wildcards(options.wildcards), m_bounded(options.boundedRegExp) {
    // compile() reads the mode and flags, so it must run after the initializer list has set them.
    compile();
}

// The clears make a repeated call start from empty tables; m_error is not cleared, so it keeps the
// first failure message across all the terms.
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
        // Mode 1 starts as whole word and every other mode as substring; mode 2 overrides this
        // just below.
        Kind kind = m_mode == 1 ? Kind::WholeWord : Kind::Substring;
        if (m_mode == 2) {
            m_regExps.append(QRegExp(term, cs, QRegExp::RegExp));
            // An invalid QRegExp turns the term into Never, so it hits nothing instead of failing
            // at match time.
            kind = m_regExps.last().isValid() ? Kind::RegExp : Kind::Never;
            QRegularExpression bounded;
            if (m_bounded && kind == Kind::RegExp) {
                const QString pattern = RegExpTranslator::toPcre(term);
                // A null rewrite means the expression lies outside what RegExpTranslator covers;
                // the term then never hits, and only the first such term writes m_error.
                if (pattern.isNull()) {
                    kind = Kind::Never;
                    if (m_error.isEmpty())
                        m_error = tr("The regular expression \"%1\" cannot be searched in file "
                                     "contents")
                                      .arg(term);
                } else {
                    // The match limit stays PCRE2's; the heap its interpreter may take is capped.
                    QRegularExpression::PatternOptions flags = QRegularExpression::DotMatchesEverythingOption;
                    if (!m_caseSensitive)
                        flags |= QRegularExpression::CaseInsensitiveOption;
                    // "(*LIMIT_HEAP=n)" is a PCRE2 start-of-pattern setting; with kHeapLimitKiB =
                    // 65536 the prefix reads "(*LIMIT_HEAP=65536)", capping the interpreter at 64
                    // MiB per match call.
                    bounded = QRegularExpression(
                        QStringLiteral("(*LIMIT_HEAP=%1)").arg(kHeapLimitKiB) + pattern, flags);
                    // optimize() compiles the pattern now, so the validity check below sees
                    // compile errors and the first match pays no compile cost.
                    bounded.optimize();
                    if (!bounded.isValid()) {
                        kind = Kind::Never;
                        if (m_error.isEmpty())
                            m_error = tr("The regular expression \"%1\" cannot be searched in "
                                         "file contents: %2")
                                          .arg(term, bounded.errorString());
                    }
                }
            }
            // Appended even when empty, which keeps m_boundedRegExps indexed by term for every
            // regular-expression term.
            m_boundedRegExps.append(bounded);
            QRegularExpression fast;
            QVector<RequiredLiteral> literals;
            // The ASCII fast form serves only the unbounded path; with m_bounded the PCRE2 form
            // already answers for every text.
            if (kind == Kind::RegExp && !m_bounded) {
                const QString pattern = AsciiRegExp::pattern(term, m_caseSensitive, &literals);
                // An empty pattern means the rewrite declined this expression, and QRegExp answers
                // for it.
                if (!pattern.isEmpty()) {
                    // "." of QRegExp matches any character, line ends included.
                    QRegularExpression::PatternOptions flags = QRegularExpression::DotMatchesEverythingOption;
                    if (!m_caseSensitive)
                        flags |= QRegularExpression::CaseInsensitiveOption;
                    fast = QRegularExpression(pattern, flags);
                    fast.optimize();
                    // An invalid fast form is reset to an empty one, so the flag below turns false
                    // and QRegExp answers instead.
                    if (!fast.isValid())
                        fast = QRegularExpression();
                }
            }
            // The flag comes from whether fast holds a pattern, so a declined or invalid rewrite
            // leaves it false.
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
        // Non-regexp terms get empty placeholders, so each of these vectors keeps one entry per
        // term.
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
        // RegExp and Never terms never get a byte form; an empty entry in m_asciiTerms is what
        // tells matchUtf8 and hitLiterals to avoid the byte path.
        if ((kind == Kind::Substring || kind == Kind::WholeWord || kind == Kind::Wildcard) &&
            AsciiText::isAscii(term)) {
            ascii = term.toLatin1();
            if (!m_caseSensitive)
                for (char& c : ascii)
                    c = static_cast<char>(AsciiText::fold(static_cast<uchar>(c)));
        }
        m_asciiTerms.append(ascii);

        // Other kinds keep a default needle, which is never searched, since testOccurrences is
        // reached only for substring and whole-word terms.
        TermNeedle needle;
        if (kind == Kind::Substring || kind == Kind::WholeWord)
            needle = TermNeedle(term, m_caseSensitive);
        m_needles.append(needle);
    }
}

QString StringMatcher::asciiRegExpPattern(const QString& pattern, bool caseSensitive,
                                          QVector<RequiredLiteral>* literals) {
    return AsciiRegExp::pattern(pattern, caseSensitive, literals);
}

// The outputs are reset first, so every false return leaves no runs and anyText false.
bool StringMatcher::hitLiterals(int i, QVector<RequiredLiteral>* literals, bool* anyText) const {
    literals->clear();
    *anyText = false;
    const QByteArray& ascii = m_asciiTerms[i];
    switch (m_kinds[i]) {
    case Kind::Never:
        return false;
    // anyText stays false here: the runs of a regular expression are only promised for ASCII
    // texts.
    case Kind::RegExp:
        // The ASCII rewrite answers for ASCII names alone; QRegExp judges the others.
        if (m_useAsciiRegExp[i])
            *literals = m_requiredLiterals[i];
        return !literals->isEmpty();
    case Kind::Substring:
    case Kind::WholeWord:
        // An empty byte form means the term holds non-ASCII characters, so no byte run can be
        // promised.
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
        // k runs one past the end, where a sentinel "*" flushes the last run; for "*.txt" the
        // leading "*" resets the empty run (dropping atStart), and ".txt" is flushed at k == 5
        // with atEnd set. For "a?c" the runs are "a" pinned to the start and "c" pinned to the
        // end. A pattern made only of wildcards yields no runs and returns false.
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
    *anyText = m_caseSensitive || !AsciiText::holdsFoldTarget(ascii);
    return !literals->isEmpty();
}

// ASCII digits and "_" are settled without a category lookup; other ASCII punctuation falls
// through to false, and a non-ASCII decimal digit counts as a word character.
bool StringMatcher::isWordCharacter(QChar c) {
    const ushort u = c.unicode();
    if (u == '_' || (u >= '0' && u <= '9'))
        return true;
    if (c.isLetter())
        return true;
    return u > 0x7F && c.category() == QChar::Number_DecimalDigit;
}

bool StringMatcher::wildcardMatch(const QString& pattern, const QString& text, bool caseSensitive) {
    return WildcardPattern::match(pattern, text, caseSensitive);
}

// The next search starts at p + n, so occurrences never overlap: "aa" in "aaa" is found once, at
// 0. A position rejected as not a whole word also advances by n.
bool StringMatcher::testOccurrences(int i, const ushort* text, int size, MatchRanges* termRanges,
                                    int* count) const {
    const int n = m_patterns[i].size();
    const bool wholeWord = m_kinds[i] == Kind::WholeWord;
    // With neither ranges nor a count wanted, the first hit is enough and the loop breaks.
    const bool walkAll = termRanges || count;
    bool hit = false;
    const TermNeedle& needle = m_needles[i];
    for (int p = needle.indexOf(text, size, 0); p >= 0; p = needle.indexOf(text, size, p + n)) {
        if (wholeWord) {
            // The text's start and end count as non-word boundaries, so a term at either edge can
            // still be a whole word.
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

// An empty match ends the walk, because searching again from p + 0 would find it again forever.
// The term still counts as hit, even if that empty first match leaves no ranges.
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

// Repeats re.match from the end of the last hit. An invalid match means PCRE2 stopped at a limit:
// m_limitHits grows, and only the hits found so far are reported.
// DontCheckSubjectStringMatchOption skips PCRE2's UTF-16 validity scan of the text on every call.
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
        // An empty match cannot advance from, so it ends the walk as a hit.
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
        // A wildcard term answers for the whole text only, so it adds no ranges and no count.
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
        // When ranges are asked for, the mask is ignored and every term is tested, so the ranges
        // cover all the terms.
        if (!ranges && !WinUtils::testBit(mask, i))
            continue;
        termRanges.clear();
        // count is shared by all the terms tested, so it ends as the sum of their hits.
        const bool hit = testTerm(i, text, ranges ? &termRanges : nullptr, count);
        if (ranges && !termRanges.isEmpty())
            ranges->append(termRanges);
        hits = WinUtils::setBit(hits, i, hit);
    }
    return hits;
}

// A non-ASCII name goes through the full match() on its decoded form. An ASCII name takes, per
// term in the mask, either a byte search (terms with a byte form), a required-literal rejection,
// or the QRegExp or PCRE2 test on the name widened to UTF-16.
std::uint32_t StringMatcher::matchUtf8(const char* data, int size, std::uint32_t mask) {
    if (!AsciiText::isAscii(data, size)) {
        // Names are bytes: decoded as the program decodes them, every byte kept.
        m_decoded.resize(size); // keeps the buffer's capacity when it is not shared
        // The decoder returns the number of units written, and the second resize trims the buffer
        // to that count.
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
                hit = AsciiText::containsWord(bytes, size, ascii, m_caseSensitive);
                break;
            case Kind::Wildcard:
                hit = WildcardPattern::matchAscii(reinterpret_cast<const uchar*>(ascii.constData()),
                                                  ascii.size(), bytes, size, m_caseSensitive);
                break;
            // Plain substring terms: std::string_view::find when case-sensitive, else a search
            // against the already folded term bytes.
            default:
                if (m_caseSensitive)
                    hit = std::string_view(data, size)
                              .find(std::string_view(ascii.constData(), ascii.size())) !=
                          std::string_view::npos;
                else
                    hit = AsciiText::containsFolded(bytes, size, ascii);
                break;
            }
        } else if (m_useAsciiRegExp[i] &&
                   !AsciiRegExp::holdsAll(m_requiredLiterals[i], bytes, size, m_caseSensitive)) {
            hit = false;
        } else {
            const bool fast = m_useAsciiRegExp[i];
            // The name is widened at most once, on the first term that needs it; every byte is
            // ASCII, so widening each byte to a unit gives the same text as decoding.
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
        // Never terms do not block the answer, since they hit in no line; regular-expression and
        // wildcard terms may span or anchor on line ends.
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
            // Regular-expression and wildcard terms need a QString, so the units are copied into
            // one.
            hit = testTerm(i, QString(data, size), nullptr, count);
            break;
        }
        hits = WinUtils::setBit(hits, i, hit);
    }
    return hits;
}
