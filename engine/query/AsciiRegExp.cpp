/*
 * Rewrites a QRegExp pattern for QRegularExpression in one left-to-right pass. Each accepted token
 * goes to the output, and the first token outside the subset rejects the whole pattern with a null
 * string. copyClass handles bracket classes, and the small predicates judge single characters. The
 * same pass gathers the unquantified literal runs of the top-level sequence. holdsAll later tests
 * those runs against a text's bytes, which pattern has already folded when case is ignored.
 */
#include "engine/query/AsciiRegExp.h"

#include "engine/query/AsciiText.h"

#include <cstring>
#include <string_view>
#include <vector>

bool AsciiRegExp::isAsciiAlnum(ushort c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool AsciiRegExp::isEscapablePunctuation(ushort c) {
    // The c != 0 test is needed because strchr finds the set's terminating NUL when asked for 0.
    return c < 0x80 && std::strchr("\\.*+?^$()[]{}|-/", static_cast<char>(c)) && c != 0;
}

bool AsciiRegExp::isClassEscape(ushort c) {
    return c == 'd' || c == 'D' || c == 'w' || c == 'W' || c == 's' || c == 'S';
}

bool AsciiRegExp::isSimpleRange(ushort a, ushort b) {
    const auto kind = [](ushort c) {
        // Kinds are 1 for digits, 2 for lower-case and 3 for upper-case letters; "0-9" and "a-f"
        // pass, while "a-Z" and "f-a" fail.
        return c >= '0' && c <= '9' ? 1 : c >= 'a' && c <= 'z' ? 2 : c >= 'A' && c <= 'Z' ? 3 : 0;
    };
    return kind(a) != 0 && kind(a) == kind(b) && a <= b;
}

int AsciiRegExp::copyClass(const QString& p, int i, QString& out) {
    const int n = p.size();
    out += QLatin1Char('[');
    ++i;
    if (i < n && p[i] == QLatin1Char('^'))
        out += p[i++];
    // A ']' right after '[' or '[^' ends the loop at once, so such a class is rejected as empty.
    bool empty = true;
    while (i < n && p[i] != QLatin1Char(']')) {
        const ushort c = p[i].unicode();
        if (c == '\\') {
            if (i + 1 >= n)
                return -1;
            const ushort e = p[i + 1].unicode();
            // Inside a class only the lower-case class escapes are taken; \D, \W, \S and escapes
            // such as \n fail.
            if (e != 'd' && e != 'w' && e != 's' && !isEscapablePunctuation(e))
                return -1;
            out += p[i];
            out += p[i + 1];
            i += 2;
        } else if (isAsciiAlnum(c)) {
            // A letter or digit followed by '-' and anything but ']' is a range; in "a-]" the 'a'
            // is copied alone and the '-' then fails, since the list below lacks it.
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
    // A class with no closing ']' fails here.
    if (i >= n || empty)
        return -1;
    out += QLatin1Char(']');
    return i + 1;
}

QString AsciiRegExp::pattern(const QString& p, bool caseSensitive, QVector<RequiredLiteral>* literals) {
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
    // Set by a '|' outside every group; one branch's runs are not required of every hit, so no
    // runs are reported.
    bool topLevelAlternation = false;
    QVector<RequiredLiteral> runs;
    const auto endRun = [&]() {
        // Empty runs, left when a quantifier takes a run's only literal, are dropped.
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
        // Only the outermost level extends a run, since a literal inside a group may sit in one
        // alternative or under a quantifier.
        if (quantified.size() != 1)
            return;
        if (!runOpen) {
            run = RequiredLiteral();
            // A run is anchored only when it begins at index 1 after a leading '^'; for an escaped
            // literal `at` is the backslash's index, so "^\." counts too.
            run.atStart = at == 1 && p[0] == QLatin1Char('^');
            runOpen = true;
        }
        // Bytes are folded here when case is ignored, so holdsAll must get the same flag.
        run.bytes.append(static_cast<char>(caseSensitive ? c : AsciiText::fold(static_cast<uchar>(c))));
    };
    const auto quantifier = [&]() {
        // A quantifier fails with nothing before it, right after another quantifier (so "a*?"
        // fails too), or on a group holding a quantifier.
        if (!canQuantify || atomQuantified)
            return false;
        quantified.back() = true;
        canQuantify = false;
        if (runOpen) { // the quantified atom is the run's last literal: it may repeat or vanish
            // "ab*cd" gives the runs "a" and "cd"; "a*" leaves an empty run that endRun drops.
            run.bytes.chop(1);
            endRun();
        }
        return true;
    };
    const int n = p.size();
    for (int i = 0; i < n; ++i) {
        const ushort c = p[i].unicode();
        // Control and non-ASCII characters reject the pattern.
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
            // copyClass returns the index past ']', and the loop's ++i lands on it.
            i = next - 1;
            atom(false);
            break;
        }
        case '(':
            // Only the "(?:" extension is taken; every other "(?" form fails.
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
            // A ')' with no open group, or one closing an empty alternative as in "()" or "(a|)",
            // fails.
            if (quantified.size() < 2 || !filled.back())
                return QString();
            const bool inner = quantified.back();
            quantified.pop_back();
            filled.pop_back();
            // A quantifier anywhere inside spreads to every enclosing group, so "((a+))+" fails as
            // "(a+)+" does.
            if (inner)
                quantified.back() = true;
            out += QLatin1Char(')');
            atom(inner);
            break;
        }
        case '|':
            // "|a" and "a||b" fail here.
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
            // The first '}' closes the bound. Bounds of more than two digits, a missing lower
            // bound as in "{,3}", or an upper bound below the lower one fail.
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
            // "{2,}" has nothing after its comma, so there is no upper bound to check.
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
            // '^' fills the alternative but cannot be quantified, and it ends any run.
            filled.back() = true;
            canQuantify = false;
            endRun();
            break;
        case '$':
            // PCRE's "$" also holds before a final line end; QRegExp's only at the very end.
            out += QLatin1String("\\z");
            filled.back() = true;
            canQuantify = false;
            // Only a '$' that ends the pattern marks the run; in "ab$c" the run ends unmarked.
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
    // An unclosed group, an empty pattern or a trailing '|' rejects the whole pattern.
    if (quantified.size() != 1 || !filled.back())
        return QString();
    if (literals)
        *literals = topLevelAlternation ? QVector<RequiredLiteral>() : runs;
    return out;
}

bool AsciiRegExp::holdsAll(const QVector<RequiredLiteral>& literals, const uchar* text, int size,
                           bool caseSensitive) {
    for (const RequiredLiteral& literal : literals) {
        const int m = literal.bytes.size();
        const uchar* needle = reinterpret_cast<const uchar*>(literal.bytes.constData());
        // A literal longer than the text cannot lie in it; this also keeps size - m from going
        // negative.
        if (m > size)
            return false;
        const auto sameAt = [&](int at) {
            for (int k = 0; k < m; ++k)
                if ((caseSensitive ? text[at + k] : AsciiText::fold(text[at + k])) != needle[k])
                    return false;
            return true;
        };
        // An anchored literal is compared only where it must lie; "^abc$" marks its run both ways,
        // so it must both open and close the text.
        if (literal.atStart || literal.atEnd) {
            if ((literal.atStart && !sameAt(0)) || (literal.atEnd && !sameAt(size - m)))
                return false;
        } else if (caseSensitive ? std::string_view(reinterpret_cast<const char*>(text), size)
                                           .find(std::string_view(literal.bytes.constData(), m)) ==
                                       std::string_view::npos
                                 : !AsciiText::containsFolded(text, size, literal.bytes)) {
            return false;
        }
    }
    // An empty list, as with top-level alternation, passes every text.
    return true;
}
