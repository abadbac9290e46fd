#pragma once

#include "engine/query/TokenKind.h"

#include <QString>

// Token lists written compactly: T term, & and, | or, ! not, ( and ).
inline QString tokenText(const TokenList& tokens) {
    QString s;
    for (TokenKind t : tokens)
        s += QLatin1Char("T&|!()"[static_cast<int>(t)]);
    return s;
}
