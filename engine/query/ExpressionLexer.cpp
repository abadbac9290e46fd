/*
 * Turns a query text into a token list plus the texts of its Term tokens, in order. Escapes are
 * first swapped for placeholder units that are absent from the text. The text is then cut on
 * blanks (boolean syntax) or on semicolons and then blanks (list syntax), and the placeholders are
 * turned back into their characters inside each term. List syntax is rewritten into the same
 * operator tokens, so one parser serves both syntaxes.
 */
#include "engine/query/ExpressionLexer.h"

#include <QVector>
#include <vector>

// Stand-ins for escaped characters while a text is cut: code units that the text itself does not
// hold, chosen per text (private-use ones first), so no character of a query is ever read as an
// escape. A text that leaves fewer than five units free cannot be cut.
struct ExpressionLexer::Placeholders {
    QChar leftParen, rightParen, semicolon, blank, bang;
    bool ok = true;

    explicit Placeholders(const QString& text) {
        std::vector<bool> used(0x10000, false);
        for (QChar c : text)
            used[c.unicode()] = true;
        QChar* targets[] = {&leftParen, &rightParen, &semicolon, &blank, &bang};
        // The search starts in the private-use area, so a text without such units gets U+E000 to
        // U+E004.
        int candidate = 0xE000;
        int tried = 0;
        for (QChar* slot : targets) {
            // Every unit but the surrogates, from the private-use area on and around.
            while (tried < 0x10000 && (used[std::size_t(candidate)] || QChar::isSurrogate(uint(candidate)))) {
                // The search wraps from 0xFFFF to 0. Because tried counts every unit passed over
                // across all five slots, it stops after one full circle.
                candidate = (candidate + 1) & 0xFFFF;
                ++tried;
            }
            if (tried >= 0x10000) {
                ok = false;
                return;
            }
            *slot = QChar(ushort(candidate));
            used[std::size_t(candidate)] = true;
        }
    }
};

namespace {

// Splits on one separator, trims each piece and drops empty ones, so repeated separators, or
// blanks around them, produce nothing.
QStringList piecesOf(const QString& text, QChar separator) {
    QStringList pieces;
    for (const QString& piece : text.split(separator)) {
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty())
            pieces.append(trimmed);
    }
    return pieces;
}

} // namespace

bool ExpressionLexer::tokenize(const QString& text, int booleanSyntax, TokenList& tokens,
                               QStringList& terms) const {
    tokens.clear();
    terms.clear();
    const Placeholders ph(text);
    if (!ph.ok)
        return false;
    // Only the value 1 selects boolean syntax; any other value means list syntax.
    if (booleanSyntax == 1)
        tokenizeBoolean(text, ph, tokens, terms);
    else
        tokenizeList(text, ph, tokens, terms);
    return true;
}

void ExpressionLexer::tokenizeBoolean(const QString& text, const Placeholders& ph, TokenList& tokens,
                                      QStringList& terms) {
    // The order matters: a doubled backslash right before a parenthesis becomes its escape.
    QString s = text;
    s.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    s.replace(QLatin1String("\\("), QString(ph.leftParen));
    s.replace(QLatin1String("\\)"), QString(ph.rightParen));
    // Padding parentheses with blanks cuts "(a" into separate pieces; escaped parentheses are
    // placeholders by now and stay inside their term.
    s.replace(QLatin1String("("), QLatin1String(" ( "));
    s.replace(QLatin1String(")"), QLatin1String(" ) "));

    for (QString piece : piecesOf(s, QLatin1Char(' '))) {
        // Operators are recognised only as whole lower-case pieces, so "AND" or "andy" become
        // terms. Example: "a and (b or \(c\))" gives Term a, And, LeftParen, Term b, Or, Term
        // "(c)", RightParen.
        if (piece == QLatin1String("and")) {
            tokens.append(TokenKind::And);
        } else if (piece == QLatin1String("or")) {
            tokens.append(TokenKind::Or);
        } else if (piece == QLatin1String("not")) {
            tokens.append(TokenKind::Not);
        } else if (piece == QLatin1String("(")) {
            tokens.append(TokenKind::LeftParen);
        } else if (piece == QLatin1String(")")) {
            tokens.append(TokenKind::RightParen);
        } else {
            piece.replace(ph.leftParen, QLatin1Char('('));
            piece.replace(ph.rightParen, QLatin1Char(')'));
            terms.append(piece);
            tokens.append(TokenKind::Term);
        }
    }
}

void ExpressionLexer::tokenizeList(const QString& text, const Placeholders& ph, TokenList& tokens,
                                   QStringList& terms) {
    QString s = text;
    s.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    s.replace(QLatin1String("\\;"), QString(ph.semicolon));
    s.replace(QLatin1String("\\ "), QString(ph.blank));

    QVector<QStringList> includeGroups;
    QVector<QStringList> excludeGroups;
    for (QString piece : piecesOf(s, QLatin1Char(';'))) {
        // Once the text is cut on semicolons, an escaped ";" is plain text; blanks stay as
        // placeholders until the piece is cut into words.
        piece.replace(ph.semicolon, QLatin1Char(';'));
        // Only a leading "\!" is an escape: it is hidden from the exclusion test and restored
        // afterwards, while "\!" elsewhere keeps its backslash.
        if (piece.startsWith(QLatin1String("\\!")))
            piece.replace(0, 2, ph.bang);
        const bool exclude = piece.startsWith(QLatin1Char('!'));
        if (exclude)
            piece.remove(0, 1);
        piece.replace(ph.bang, QLatin1Char('!'));
        QStringList words = piecesOf(piece, QLatin1Char(' '));
        if (words.isEmpty())
            continue;
        for (QString& word : words)
            word.replace(ph.blank, QLatin1Char(' '));
        (exclude ? excludeGroups : includeGroups).append(words);
    }

    // Example: "a b; c; !d e" gives ( a And b Or c ) And ( Not d Or Not e ), with terms a to e.
    // All words of an include group must hit and any include group suffices; an exclude group
    // rules out only texts that hold all of its words.
    const bool encloseIncludes = !includeGroups.isEmpty() && !excludeGroups.isEmpty();
    if (encloseIncludes)
        tokens.append(TokenKind::LeftParen);
    for (int g = 0; g < includeGroups.size(); ++g) {
        if (g > 0)
            tokens.append(TokenKind::Or);
        for (int w = 0; w < includeGroups[g].size(); ++w) {
            if (w > 0)
                tokens.append(TokenKind::And);
            tokens.append(TokenKind::Term);
            terms.append(includeGroups[g][w]);
        }
    }
    if (encloseIncludes)
        tokens.append(TokenKind::RightParen);

    for (int g = 0; g < excludeGroups.size(); ++g) {
        if (g > 0 || !includeGroups.isEmpty())
            tokens.append(TokenKind::And);
        tokens.append(TokenKind::LeftParen);
        for (int w = 0; w < excludeGroups[g].size(); ++w) {
            if (w > 0)
                tokens.append(TokenKind::Or);
            tokens.append(TokenKind::Not);
            tokens.append(TokenKind::Term);
            terms.append(excludeGroups[g][w]);
        }
        tokens.append(TokenKind::RightParen);
    }
}
