#pragma once

#include "engine/query/IExpressionLexer.h"

// The query lexer of both syntaxes. Holds no data; any thread may use it.
//
// Escapes: "\\" is one backslash; in boolean syntax "\(" and "\)" are parentheses inside a term; in
// list syntax "\;" is a ";" and "\ " a blank inside a word, and "\!" at the start of an alternative
// is a literal "!". Every other character, whatever its code point, stands for itself.
class ExpressionLexer : public IExpressionLexer {
public:
    bool tokenize(const QString& text, int booleanSyntax, TokenList& tokens,
                  QStringList& terms) const override;

private:
    struct Placeholders;
    static void tokenizeBoolean(const QString& text, const Placeholders& ph, TokenList& tokens,
                                QStringList& terms);
    static void tokenizeList(const QString& text, const Placeholders& ph, TokenList& tokens,
                             QStringList& terms);
};
