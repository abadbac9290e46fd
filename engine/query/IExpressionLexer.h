#pragma once

#include "engine/query/TokenKind.h"

#include <QStringList>

// Cuts a query text into its terms and the token list over them.
class IExpressionLexer {
public:
    virtual ~IExpressionLexer() = default;
    // Fills `tokens` and `terms` (both replaced). `booleanSyntax` 1 reads "and", "or", "not" and
    // parentheses; any other value reads the list syntax (";" alternatives, blanks for words that
    // must all occur, a leading "!" for an exclusion). False, with both empty, when the text
    // cannot be read (it holds nearly every UTF-16 unit, leaving none to stand for an escape).
    virtual bool tokenize(const QString& text, int booleanSyntax, TokenList& tokens,
                          QStringList& terms) const = 0;
};
