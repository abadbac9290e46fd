#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The rewrite of a regular expression of QRegExp's syntax for QRegularExpression (PCRE2), for the
// patterns where the rewrite hits exactly the ASCII texts QRegExp hits, and the literal runs every
// hit must hold, which a byte filter tests before either engine runs.
class AsciiRegExp {
public:
    // A run of bytes every hit holds, marked when it must open or close the text.
    struct RequiredLiteral {
        QByteArray bytes;
        bool atStart = false;
        bool atEnd = false;
    };

    // `p` (QRegExp syntax) rewritten for QRegularExpression when the rewrite hits exactly
    // the ASCII texts QRegExp hits, with the same case flag; else a null string. Accepts only a
    // conservative subset: ASCII literals, ".", anchors, \d \w \s and their negations, escaped
    // punctuation, simple classes, groups, alternation and greedy quantifiers, no quantifier
    // inside a quantified group (so no run can backtrack without bound).
    // With `literals`, also the literal runs every hit must hold: runs of unquantified literals in
    // the top-level sequence of an expression without top-level alternation, each marked when it
    // must open or close the text. Lower-cased unless `caseSensitive`.
    static QString pattern(const QString& p, bool caseSensitive = true,
                           QVector<RequiredLiteral>* literals = nullptr);

    // Whether the ASCII text of `size` bytes at `text` holds every one of `literals` (each where
    // it is marked to lie), comparing with ASCII case folding unless `caseSensitive`.
    static bool holdsAll(const QVector<RequiredLiteral>& literals, const uchar* text, int size,
                         bool caseSensitive);

private:
    static bool isAsciiAlnum(ushort c);
    // Punctuation that stands for itself once escaped, in both syntaxes.
    static bool isEscapablePunctuation(ushort c);
    static bool isClassEscape(ushort c);
    // Two ends of a class range of one kind (digits, lower-case or upper-case letters), in order.
    static bool isSimpleRange(ushort a, ushort b);
    // Reads the class opening at p[i] == '[' into `out`; returns the position after its "]", or
    // -1 when the class is outside the subset both syntaxes read alike.
    static int copyClass(const QString& p, int i, QString& out);
};
