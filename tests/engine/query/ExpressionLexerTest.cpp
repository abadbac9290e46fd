#include "engine/query/ExpressionLexer.h"

#include "engine/query/QueryTestUtils.h"

#include <gtest/gtest.h>

namespace {

struct LexCase {
    int booleanSyntax;
    QString text;
    QStringList terms;
    QString tokens;
};

void expectCases(const std::vector<LexCase>& cases) {
    ExpressionLexer lexer;
    for (const LexCase& c : cases) {
        TokenList tokens{TokenKind::Or}; // stale content must be replaced
        QStringList terms{QStringLiteral("stale")};
        lexer.tokenize(c.text, c.booleanSyntax, tokens, terms);
        EXPECT_EQ(terms, c.terms) << c.text.toStdString();
        EXPECT_EQ(tokenText(tokens), c.tokens) << c.text.toStdString();
    }
}

} // namespace

TEST(ExpressionLexerTest, BooleanSyntax) {
    expectCases({
        {1, "x and (y or z)", {"x", "y", "z"}, "T&(T|T)"},
        {1, "f\\(1\\)", {"f(1)"}, "T"},
        {1, "Not x", {"Not", "x"}, "TT"}, // operators are lower case only
        {1, "AND", {"AND"}, "T"},
        {1, "not(a)or b", {"a", "b"}, "!(T)|T"},
        {1, "a\\\\(b", {"a(b"}, "T"}, // a doubled backslash before a parenthesis escapes it
        {1, "a\\\\b", {"a\\b"}, "T"},
        {1, "  x   and\ty ", {"x", "and\ty"}, "TT"}, // only U+0020 separates
        {1, "x and", {"x"}, "T&"},                   // order is the parser's concern
        {1, "", {}, ""},
    });
}

TEST(ExpressionLexerTest, ListSyntax) {
    expectCases({
        {0, "a b;c;!d e;!f", {"a", "b", "c", "d", "e", "f"}, "(T&T|T)&(!T|!T)&(!T)"},
        {0, "*.txt;*.doc", {"*.txt", "*.doc"}, "T|T"},
        {0, "annual report", {"annual", "report"}, "T&T"},
        {0, "!tmp", {"tmp"}, "(!T)"},
        {0, "a;!b", {"a", "b"}, "(T)&(!T)"},
        {0, "!a b;!c", {"a", "b", "c"}, "(!T|!T)&(!T)"},
        {0, "!b;a", {"a", "b"}, "(T)&(!T)"}, // include groups come first
        {0, "x\\;y", {"x;y"}, "T"},
        {0, "new\\ file", {"new file"}, "T"},
        {0, "\\!important", {"!important"}, "T"},
        {0, "a\\!b", {"a\\!b"}, "T"}, // only at the start of an alternative
        {0, " a ; ;b ", {"a", "b"}, "T|T"},
        {0, ";;", {}, ""},
        {0, "!", {}, ""},
        {0, "! ;  ", {}, ""},
        // Regular expressions: a literal backslash is written as four.
        {0, "a\\\\\\\\b", {"a\\\\b"}, "T"},
        {2, "a\\\\d+", {"a\\d+"}, "T"}, // any value but 1 is the list syntax
    });
}

// The escape stand-ins used to be real characters (fullwidth forms), so a query holding one of them
// was silently rewritten: U+FF20 became a blank, U+FF21 a "!", U+FF3B a ";".
TEST(ExpressionLexerTest, PlaceholderCharactersInQueryAreKept) {
    const QString ff20(QChar(0xFF20)), ff21(QChar(0xFF21)), ff28(QChar(0xFF28)), ff29(QChar(0xFF29)),
        ff3b(QChar(0xFF3B)), pua(QChar(0xE000));
    expectCases({
        {0, "a" + ff20 + "b", {"a" + ff20 + "b"}, "T"},
        {0, ff21 + "x", {ff21 + "x"}, "T"},
        {0, "a" + ff3b + "b", {"a" + ff3b + "b"}, "T"},
        {1, ff28 + "x" + ff29, {ff28 + "x" + ff29}, "T"},
        // Private-use characters are kept as well, also next to escapes.
        {0, pua + "y\\ z\\;" + QChar(0xE001), {pua + "y z;" + QChar(0xE001)}, "T"},
        {1, pua + "\\(" + QChar(0xE001), {pua + "(" + QChar(0xE001)}, "T"},
    });
}

// Found by the fault "a query holding every UTF-16 unit loops forever in the lexer": no unit is
// left to stand for an escape, and the lexer says it cannot read the text instead of counting on.
TEST(ExpressionLexerTest, QueryHoldingEveryUnitIsRefused) {
    QString every(0x10000, QChar());
    for (int u = 0; u < 0x10000; ++u)
        every[u] = QChar(ushort(u));
    TokenList tokens;
    QStringList terms;
    for (int syntax : {0, 1}) {
        EXPECT_FALSE(ExpressionLexer().tokenize(every, syntax, tokens, terms));
        EXPECT_TRUE(tokens.isEmpty());
        EXPECT_TRUE(terms.isEmpty());
    }
    // With five units left free it is read as usual.
    QString nearly = every;
    for (ushort u : {ushort(0xE000), ushort(0xE001), ushort(0xE002), ushort(0xE003), ushort(0xE004)})
        nearly.remove(QChar(u));
    EXPECT_TRUE(ExpressionLexer().tokenize(nearly, 0, tokens, terms));
    EXPECT_FALSE(terms.isEmpty());
}
