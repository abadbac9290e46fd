#pragma once

#include <QList>

// The tokens of a query. Every Term stands for the next term of the term list that was built
// with the token list, so the n-th Term is term n - 1.
enum class TokenKind { Term = 0, And = 1, Or = 2, Not = 3, LeftParen = 4, RightParen = 5 };

using TokenList = QList<TokenKind>;
