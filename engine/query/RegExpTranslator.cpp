/*
 * Rewrites a pattern in one left-to-right pass: a Translator walks a cursor over the pattern,
 * dispatches on each character to a handler for escapes, classes, repetitions or literals, and
 * appends PCRE2 text to its output. Capturing groups are counted before the pass so that back
 * references can be checked against them. Any handler that meets something it cannot express
 * clears the shared `ok` flag, which stops the pass and makes the result a null string.
 */
#include "engine/query/RegExpTranslator.h"

#include <QChar>

#include <cstring>
#include <utility>

namespace {

// QRegExp's character classes in PCRE2's terms, for use inside a class ("[...]").
const char* const kDigitMembers = "\\p{Nd}";
// Horizontal tab through carriage return (U+0009 to U+000D) join the separator categories.
const char* const kSpaceMembers = "\\p{Z}\\x{09}-\\x{0d}";
// Letters, marks, numbers and connector punctuation; `\w`, `\W`, `\b` and `\B` all build on this
// list.
const char* const kWordMembers = "\\p{L}\\p{M}\\p{N}\\p{Pc}";

// Only ASCII letters and digits are written as themselves; every other code point is spelled as a
// hex escape, so no input character can act as PCRE2 syntax. For example, "a" stays "a", "."
// becomes "\x{2e}" and U+00E9 becomes "\x{e9}".
QString codePoint(uint c) {
    if (c < 0x80 && QChar::isLetterOrNumber(c))
        return QString(QChar(c));
    return QStringLiteral("\\x{%1}").arg(c, 0, 16);
}

// One object serves one pattern: `i` is the cursor into `p`, and each handler advances it past
// what it consumed.
class Translator {
public:
    // Starting `out` from an empty Latin-1 literal rather than a default QString makes it
    // non-null, so an empty pattern yields an empty but non-null result, unlike a failure.
    explicit Translator(const QString& pattern) : p(pattern), n(pattern.size()), out(QLatin1String("")) {}

    QString run() {
        groups = countGroups();
        while (ok && i < n) {
            const ushort c = p[i].unicode();
            switch (c) {
            case '\\':
                escape();
                break;
            case '[':
                charClass();
                break;
            case '(':
                // The non-capturing "(?:" and the lookaheads "(?=" and "(?!" are copied whole; any
                // other "(" opens a capturing group, matching how countGroups counts.
                if (i + 2 < n && p[i + 1] == QLatin1Char('?') &&
                    (p[i + 2] == QLatin1Char(':') || p[i + 2] == QLatin1Char('=') ||
                     p[i + 2] == QLatin1Char('!'))) {
                    out += p.midRef(i, 3);
                    i += 3;
                } else {
                    out += QLatin1Char('(');
                    ++i;
                }
                break;
            case ')':
            case '|':
            case '*':
            case '+':
            case '?':
            case '^':
                out += QChar(c);
                ++i;
                break;
            case '.':
                out += QLatin1Char('.');
                ++i;
                break;
            case '$':
                // "\z" anchors at the very end of the text, whereas a bare "$" in PCRE2 may also
                // match before a final newline.
                out += QLatin1String("\\z");
                ++i;
                break;
            case '{':
                repetition();
                break;
            default:
                literal();
                break;
            }
        }
        return ok ? out : QString();
    }

private:
    // Capturing groups: "(" not followed by "?", outside classes and escapes.
    int countGroups() const {
        int count = 0;
        bool inClass = false;
        for (int k = 0; k < n; ++k) {
            const QChar c = p[k];
            if (c == QLatin1Char('\\')) {
                ++k;
            } else if (inClass) {
                if (c == QLatin1Char(']'))
                    inClass = false;
            } else if (c == QLatin1Char('[')) {
                inClass = true;
                // The first member (after "^") may be "]" itself.
                if (k + 1 < n && p[k + 1] == QLatin1Char('^'))
                    ++k;
                // Consuming a leading "]" keeps it from closing the class, so "[]a]" is read as
                // one class.
                if (k + 1 < n && p[k + 1] == QLatin1Char(']'))
                    ++k;
            } else if (c == QLatin1Char('(') && !(k + 1 < n && p[k + 1] == QLatin1Char('?'))) {
                ++count;
            }
        }
        return count;
    }

    // The code point at i (a surrogate pair as one), advancing past it; fails on a lone surrogate.
    uint takeCodePoint() {
        const QChar c = p[i++];
        if (c.isHighSurrogate() && i < n && p[i].isLowSurrogate())
            return QChar::surrogateToUcs4(c, p[i++]);
        if (c.isSurrogate())
            ok = false;
        return c.unicode();
    }

    void literal() { out += codePoint(takeCodePoint()); }

    // Reads the escape after a backslash at i: a character (true, `*value` set) or a class or
    // assertion token (false, `*token` set to its letter, or to the back reference number).
    bool readEscape(uint* value, int* token) {
        ++i; // the backslash
        if (i >= n) {
            ok = false;
            return false;
        }
        const ushort e = p[i].unicode();
        // The two strings are parallel: the position of the letter in `kControls` picks the value,
        // so "\t" yields the tab character.
        static const char kControls[] = "afnrtv";
        static const char kControlValues[] = "\a\f\n\r\t\v";
        // NUL is excluded because strchr would find the terminator and index past the letters.
        if (e < 0x80 && e != 0) {
            if (const char* at = std::strchr(kControls, char(e))) {
                ++i;
                *value = uchar(kControlValues[at - kControls]);
                return true;
            }
        }
        // "\0" takes up to three octal digits, so "\0101" yields 0x41.
        if (e == '0') {
            ++i;
            uint v = 0;
            for (int k = 0; k < 3 && i < n && p[i] >= QLatin1Char('0') && p[i] <= QLatin1Char('7'); ++k)
                v = v * 8 + (p[i++].unicode() - '0');
            *value = v;
            return true;
        }
        if (e == 'x') {
            ++i;
            uint v = 0;
            // At most four hex digits are read, so "\x41" yields 0x41 and "\x12345" yields 0x1234
            // with "5" left as a literal.
            for (int k = 0; k < 4 && i < n; ++k) {
                const int digit = QChar(p[i]).toLower().unicode();
                if (digit >= '0' && digit <= '9')
                    v = v * 16 + uint(digit - '0');
                else if (digit >= 'a' && digit <= 'f')
                    v = v * 16 + uint(digit - 'a' + 10);
                else
                    break;
                ++i;
            }
            if (QChar::isSurrogate(v))
                ok = false;
            *value = v;
            return true;
        }
        // Back references are returned negated so they cannot collide with the positive letter
        // tokens; for example, "\12" gives a token of -12. Reading stops once the number reaches
        // 100000, which keeps the int from overflowing.
        if (e >= '1' && e <= '9') {
            int number = 0;
            while (i < n && p[i] >= QLatin1Char('0') && p[i] <= QLatin1Char('9') && number < 100000)
                number = number * 10 + (p[i++].unicode() - '0');
            *token = -number;
            return false;
        }
        if (e == 'd' || e == 'D' || e == 's' || e == 'S' || e == 'w' || e == 'W' || e == 'b' || e == 'B') {
            ++i;
            *token = e;
            return false;
        }
        // Any other escaped character stands for itself.
        *value = takeCodePoint();
        return true;
    }

    void escape() {
        uint value = 0;
        int token = 0;
        if (readEscape(&value, &token)) {
            out += codePoint(value);
            return;
        }
        if (!ok)
            return;
        if (token < 0) {
            const int number = -token;
            if (number > groups) {
                ok = false;
                return;
            }
            // A group that has not taken part matches the empty text, as QRegExp has it.
            out += QStringLiteral("(?(%1)\\g{%1})").arg(number);
            return;
        }
        const QString word = QStringLiteral("[%1]").arg(QLatin1String(kWordMembers));
        switch (token) {
        case 'd':
            out += QLatin1String("\\p{Nd}");
            break;
        case 'D':
            out += QLatin1String("\\P{Nd}");
            break;
        case 's':
            out += QStringLiteral("[%1]").arg(QLatin1String(kSpaceMembers));
            break;
        case 'S':
            out += QStringLiteral("[^%1\\x{85}]").arg(QLatin1String(kSpaceMembers));
            break;
        case 'w':
            out += word;
            break;
        case 'W':
            out += QStringLiteral("[^%1]").arg(QLatin1String(kWordMembers));
            break;
        case 'b':
            // A boundary is a place with a word character on exactly one side; `\B` below takes
            // the two cases where both sides agree.
            out += QStringLiteral("(?:(?<=%1)(?!%1)|(?<!%1)(?=%1))").arg(word);
            break;
        case 'B':
            out += QStringLiteral("(?:(?<=%1)(?=%1)|(?<!%1)(?!%1))").arg(word);
            break;
        }
    }

    // A class as QRegExp reads it: "^" first negates, the first member may be "]", "-" between
    // two characters makes a range (its ends in either order), elsewhere it is a member.
    void charClass() {
        ++i; // "["
        QString members;
        bool negated = false;
        if (i < n && p[i] == QLatin1Char('^')) {
            negated = true;
            ++i;
        }
        // A character is held back until the next item shows whether it starts a range ("-"
        // follows) or is a plain member.
        bool pending = false; // a character waits to be a member or a range's start
        uint pendingValue = 0;
        bool range = false;
        bool wordClass = false;
        int memberCount = 0;
        const auto add = [&](uint from, uint to) {
            if (from > to)
                std::swap(from, to);
            members += QStringLiteral("\\x{%1}").arg(from, 0, 16);
            if (to != from)
                members += QStringLiteral("-\\x{%1}").arg(to, 0, 16);
            ++memberCount;
        };
        do {
            if (i >= n) {
                ok = false;
                return;
            }
            // A "-" that follows a held character and no open range opens a range; the next
            // character closes it, so "[c-a]" becomes "[\x{61}-\x{63}]" after the swap in `add`.
            if (p[i] == QLatin1Char('-') && pending && !range) {
                range = true;
                ++i;
                continue;
            }
            if (pending && !range) {
                add(pendingValue, pendingValue);
                pending = false;
            }
            uint value = 0;
            int token = 0;
            bool isChar = true;
            if (p[i] == QLatin1Char('\\')) {
                isChar = readEscape(&value, &token);
                if (!ok)
                    return;
                if (!isChar && token == 'b') { // a backspace inside a class
                    isChar = true;
                    value = 0x08;
                }
            } else {
                value = takeCodePoint();
                if (!ok)
                    return;
            }
            if (isChar) {
                if (range) {
                    add(pendingValue, value);
                    pending = range = false;
                } else {
                    pendingValue = value;
                    pending = true;
                }
                continue;
            }
            if (range) { // "a-\d": both "a" and "-" are members
                add('-', '-');
                add(pendingValue, pendingValue);
                pending = range = false;
            }
            switch (token) {
            case 'd':
                members += QLatin1String(kDigitMembers);
                break;
            case 'D':
                members += QLatin1String("\\P{Nd}");
                break;
            case 's':
                members += QLatin1String(kSpaceMembers);
                break;
            case 'w':
                members += QLatin1String(kWordMembers);
                break;
            case 'W':
                wordClass = true;
                break;
            default: // \S, \B or a back reference inside a class: not covered
                ok = false;
                return;
            }
            ++memberCount;
        } while (i < n && p[i] != QLatin1Char(']'));
        if (i >= n) {
            ok = false;
            return;
        }
        ++i; // "]"
        // A range left open at "]" makes both its start and "-" members, so "[a-]" holds "a" and
        // "-".
        if (range)
            add('-', '-');
        if (pending)
            add(pendingValue, pendingValue);
        // `memberCount` counts `\W` itself, so a count of one means `\W` stood alone; the class is
        // then rewritten as the word class with its negation flipped, and "[\W]" becomes "[^...]".
        if (wordClass) {
            // QRegExp turns the whole class around for \W: only "[\W]" and "[^\W]" read plainly.
            if (memberCount != 1) {
                ok = false;
                return;
            }
            negated = !negated;
            members = QLatin1String(kWordMembers);
        }
        out += negated ? QLatin1String("[^") : QLatin1String("[");
        out += members;
        out += QLatin1Char(']');
    }

    // "{n}", "{n,}", "{,m}", "{n,m}" and "{}" (no digits: 0), as QRegExp reads them.
    void repetition() {
        ++i; // "{"
        // `fallback` is returned only when no digit is present. Digits stop being read once the
        // value exceeds 65535, which keeps the int from overflowing and leaves it to fail the
        // bound check below.
        const auto number = [this](int fallback) {
            if (i >= n || p[i] < QLatin1Char('0') || p[i] > QLatin1Char('9'))
                return fallback;
            int v = 0;
            while (i < n && p[i] >= QLatin1Char('0') && p[i] <= QLatin1Char('9') && v <= 65535)
                v = v * 10 + (p[i++].unicode() - '0');
            return v;
        };
        const int min = number(0);
        int max = min;
        bool unbounded = false;
        if (i < n && p[i] == QLatin1Char(',')) {
            ++i;
            max = number(-1);
            unbounded = max < 0;
        }
        if (i >= n || p[i] != QLatin1Char('}') || min > 65535 || max > 65535) {
            ok = false;
            return;
        }
        ++i;
        // Every form is written out explicitly: "{4}" becomes "{4,4}", "{,5}" becomes "{0,5}",
        // "{}" becomes "{0,0}" and "{3,}" stays "{3,}".
        out += unbounded ? QStringLiteral("{%1,}").arg(min) : QStringLiteral("{%1,%2}").arg(min).arg(max);
    }

    // Only a reference is held, so the pattern must outlive the Translator; toPcre satisfies this
    // because its Translator is a temporary.
    const QString& p;
    const int n;
    int i = 0;
    int groups = 0;
    bool ok = true;
    QString out;
};

} // namespace

// Each call builds its own Translator, so calls share no state.
QString RegExpTranslator::toPcre(const QString& pattern) {
    return Translator(pattern).run();
}
