#pragma once

#include <cstdint>

// A boolean expression over the terms of a query.
class IExpressionParser {
public:
    virtual ~IExpressionParser() = default;
    // The truth of the expression when exactly the terms whose bits are set hit: term k (from 0)
    // owns bit k % 32 of `words[k / 32]`; `wordCount` words cover every term. Safe to call from
    // several threads at once.
    virtual bool evaluate(const std::uint32_t* words, int wordCount) const = 0;
    // The same for a query of at most 32 terms.
    bool evaluate(std::uint32_t mask) const { return evaluate(&mask, 1); }
};
